#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <gtest/gtest.h>

// Docks and task switchers match the window to its menu entry: by the desktop
// file name (Wayland's app_id) and by the entry's StartupWMClass, which must be
// the class of the window's WM_CLASS, the application's name.
TEST(WindowIdentity, NamesItsMenuEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Vimora");
    const QString entry = QStringLiteral(VIMORA_DIST_DIR "/org.example.Vimora.desktop");
    ASSERT_TRUE(QFile::exists(entry));
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("StartupWMClass")).toString(), QCoreApplication::applicationName());
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), QGuiApplication::desktopFileName());
}
