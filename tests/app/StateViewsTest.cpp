/*
 * Tests ViewerState on its own and its binding to the window's line edits. ViewerState maps clip
 * modes to and from their names, emits its change signals only when a value really changes, and
 * keeps the speed chosen along with the fastest one ever chosen. The window's four state boxes
 * mirror their fields in both directions, and a speed code typed into its box reaches the URL of
 * the next question clip played.
 */
#include "catalogue/ClipActivation.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ViewerState, ModesByTheirNames)
{
    const std::pair<const char*, ClipMode> modes[] = {
        {"Paksa", ClipMode::Paksa}, {"Ask", ClipMode::Ask},     {"Radyo", ClipMode::Radyo}, {"Awit", ClipMode::Awit},
        {"Bible", ClipMode::Bible}, {"Photo", ClipMode::Photo}, {"Link", ClipMode::Link},
    };
    for (const auto& [name, mode] : modes) {
        EXPECT_EQ(clipModeNamed(QLatin1String(name)), mode) << name;
        EXPECT_EQ(clipModeName(mode), QLatin1String(name));
    }
    // Names must match exactly, so case, an empty string or a trailing space each give None, and
    // None maps back to a null QString.
    for (const char* other : {"", "paksa", "Unknown", "Paksa "})
        EXPECT_EQ(clipModeNamed(QLatin1String(other)), ClipMode::None) << other;
    EXPECT_EQ(clipModeName(ClipMode::None), QString());
}

TEST(ViewerState, SignalsAChangeAndOnlyAChange)
{
    ViewerState state;
    QSignalSpy speed(&state, &ViewerState::speedCodeChanged);
    QSignalSpy mode(&state, &ViewerState::clipModeChanged);
    QSignalSpy clip(&state, &ViewerState::currentClipChanged);
    state.setSpeedCode(QStringLiteral("128"));
    state.setSpeedCode(QStringLiteral("128"));
    state.setClipMode(ClipMode::Ask);
    state.setClipMode(ClipMode::Ask);
    state.setCurrentPath(QStringLiteral("q/q1/q1-"));
    state.setQuestionText(QStringLiteral("1. Why?"));
    state.setQuestionText(QStringLiteral("1. Why?"));
    EXPECT_EQ(speed.count(), 1);
    EXPECT_EQ(mode.count(), 1);
    // currentClipChanged fires twice, once for the path and once for the first question text. The
    // repeated question text adds no third signal.
    EXPECT_EQ(clip.count(), 2);
}

TEST(ViewerState, KeepsTheSpeedChosenAndTheFastestEverChosen)
{
    ViewerState state;
    EXPECT_EQ(state.speed(), Speed::Kbps64);
    EXPECT_FALSE(state.fastestSpeed().has_value()) << "nothing chosen at start";
    QSignalSpy changed(&state, &ViewerState::speedChanged);
    for (Speed speed : {Speed::Kbps56, Speed::Kbps128, Speed::Kbps28, Speed::Kbps28})
        state.setSpeed(speed);
    EXPECT_EQ(state.speed(), Speed::Kbps28);
    // The fastest stays 128 after the slower 28 is chosen. Four calls give three signals because
    // the last one repeats 28.
    EXPECT_EQ(state.fastestSpeed(), Speed::Kbps128);
    EXPECT_EQ(changed.count(), 3);
    const std::pair<Speed, const char*> codes[] = {
        {Speed::Kbps28, "28"}, {Speed::Kbps56, "56"}, {Speed::Kbps64, "64"}, {Speed::Kbps128, "128"}};
    for (const auto& [speed, code] : codes)
        EXPECT_EQ(speedCode(speed), QLatin1String(code));
}

// Each of the window's four state boxes shows its field as the logic changes
// it, and what the user types into the box becomes the field.
TEST(StateViews, EachBoxShowsItsFieldAndTakesWhatIsTyped)
{
    FakeWindow w;
    ViewerState& state = w.viewer->state();
    const struct {
        const char* box;
        // Member pointers to each getter and setter let one loop check all four boxes alike.
        QString (ViewerState::*get)() const;
        void (ViewerState::*set)(const QString&);
        const char* start;
    } boxes[] = {
        {"speed", &ViewerState::speedCode, &ViewerState::setSpeedCode, "64"},
        {"Loc", &ViewerState::mediaBase, &ViewerState::setMediaBase, "http://media.elmstead.example/vimora/"},
        {"ClipUrl", &ViewerState::clipUrl, &ViewerState::setClipUrl, "Text1"},
        {"QANum", &ViewerState::questionNumber, &ViewerState::setQuestionNumber, "0"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        QLineEdit& box = *w.control<QLineEdit>(b.box);
        EXPECT_EQ(box.text(), QLatin1String(b.start));
        EXPECT_EQ((state.*b.get)(), QLatin1String(b.start));
        (state.*b.set)(QStringLiteral("from the logic"));
        EXPECT_EQ(box.text(), "from the logic");
        box.setText(QStringLiteral("typed"));
        EXPECT_EQ((state.*b.get)(), "typed");
    }
}

TEST(StateViews, ASpeedCodeTypedIntoItsBoxGoesIntoTheNextQuestionClip)
{
    FakeWindow w;
    // Topic 39 is loaded so that clip 1 is a question clip whose URL carries the speed code.
    w.viewer->loadTopic(39);
    w.control<QLineEdit>("speed")->setText(QStringLiteral("56"));
    w.viewer->clipActivation().click(1);
    // The 56 typed into the box, not the starting 64, ends the URL, and ClipUrl shows the very URL
    // the player was given.
    EXPECT_TRUE(w.fakes.player->URL().endsWith("-56.wmv")) << w.fakes.player->URL().toStdString();
    EXPECT_EQ(w.control<QLineEdit>("ClipUrl")->text(), w.fakes.player->URL());
}
