#pragma once

#include <QString>

// The desktop's "open this address" service (the user's default browser).
class Shell {
public:
    virtual ~Shell() = default;
    // False when no program could be started for the address.
    virtual bool openUrl(const QString& url) = 0;
};
