#pragma once

#include "app/TrayIcon.h"

#include <QMenu>
#include <QStringList>
#include <functional>

// Records the icon's calls; a test "clicks" it by emitting its signals and picks
// a menu item through `onPopUp`.
class FakeTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    using TrayIcon::TrayIcon;

    void add(const QIcon&) override
    {
        calls << QStringLiteral("add");
        shown = true;
    }
    void setTip(const QString& text) override
    {
        calls << QStringLiteral("tip");
        tip = text;
    }
    void remove() override
    {
        calls << QStringLiteral("remove");
        shown = false;
    }
    void popUp(QMenu* menu) override
    {
        calls << QStringLiteral("popUp");
        if (onPopUp)
            onPopUp(menu);
    }

    bool isAvailable() const override { return available; }
    // Test side: the desktop's notification area goes or comes.
    void setAvailable(bool on)
    {
        available = on;
        emit availabilityChanged(on);
    }

    QStringList calls;
    bool available = true;
    QString tip;
    bool shown = false;
    std::function<void(QMenu*)> onPopUp;
};
