#pragma once

#include "web/Shell.h"

// Opens addresses in the user's default web browser.
class DesktopShell : public Shell {
public:
    bool openUrl(const QString& url) override;
};
