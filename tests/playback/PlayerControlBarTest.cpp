#include "playback/PlayerControlBar.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

QString spoken(const PlayerControlBar& bar, const char* part, QAccessible::Text text = QAccessible::Name)
{
    auto* widget = bar.findChild<QWidget*>(QLatin1String(part));
    if (!widget)
        return QStringLiteral("<no %1>").arg(QLatin1String(part));
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

}  // namespace

// A screen reader names every part of the bar, the play button by what it does now.
TEST(PlayerControlBarNames, EveryPartIsNamed)
{
    PlayerControlBar bar;
    const struct {
        const char* part;
        const char* name;
    } parts[] = {{"playPause", "Play"}, {"stop", "Stop"}, {"seek", "Seek"}, {"volume", "Volume"}, {"mute", "Mute"}};
    for (const auto& p : parts)
        EXPECT_EQ(spoken(bar, p.part), p.name) << p.part;
    bar.setPlaying(true);
    EXPECT_EQ(spoken(bar, "playPause"), "Pause");
    bar.setMuted(true);
    EXPECT_EQ(spoken(bar, "mute"), "Mute");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(bar.findChild<QWidget*>("mute"))->state().checked);
    // The time is read as it shows, and described as what it is.
    bar.setProgress(65000, 270000, true);
    EXPECT_EQ(spoken(bar, "time"), "1:05 / 4:30");
    EXPECT_EQ(spoken(bar, "time", QAccessible::Description), "Time played");
    // The status line is read as what it says now (its changes go out as name
    // changes, which the window's AT-SPI test hears).
    EXPECT_EQ(spoken(bar, "status", QAccessible::Description), "Player status");
    for (const char* line : {"Connecting…", "Stream not available: Daxmoor Live 1", ""}) {
        bar.setStatus(QString::fromUtf8(line));
        EXPECT_EQ(spoken(bar, "status"), QString::fromUtf8(line));
    }
}
