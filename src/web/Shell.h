#pragma once

#include <QString>

// The desktop's "open this address" service (the user's default browser).
class Shell {
public:
    virtual ~Shell() = default;
    virtual void openUrl(const QString& url) = 0;
};
