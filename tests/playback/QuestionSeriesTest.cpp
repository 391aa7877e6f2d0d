#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"
#include "playback/QuestionNumber.h"
#include "playback/QuestionSeries.h"
#include "widgets/ButtonEx.h"

#include <QLineEdit>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

TEST(QuestionNumber, TextOfTheBoxAsAWholeNumber)
{
    const QString thousandDigits(1000, u'9'), thousandLetters(1000, u'x');
    const QList<std::pair<QString, std::optional<qint32>>> cases = {
        {"12", 12},
        {" 7 ", 7},
        {"+8", 8},
        {"-2", -2},
        {"007", 7},
        {"12.5", 12},  // halves to the even neighbour
        {"13.5", 14},
        {"0.5", 0},
        {"1.5", 2},
        {"-2.5", -2},
        {"12.49", 12},
        {"12.51", 13},
        {"12.", 12},
        {".6", 1},
        {"1e3", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"12,5", std::nullopt},
        {"1 2", std::nullopt},
        {"--2", std::nullopt},
        {".", std::nullopt},
        {"e3", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"2147483648", std::nullopt},
        {"2147483647.5", std::nullopt},
        {"99999999999", std::nullopt},
        {"1e999999", std::nullopt},
        {QString::fromUtf8("\u0661\u0662"), std::nullopt},  // Arabic-Indic digits
        {QString::fromUtf8("\uff11\uff12"), std::nullopt},  // full-width digits
        {thousandDigits, std::nullopt},
        {thousandLetters, std::nullopt},
        {"9" + QString(1000, u' '), 9},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_EQ(parseQuestionNumber(text), expected);
    }
}

namespace {

// The window on fakes with a scripted player: every series question it is given
// is recorded, and ends (Stopped) on the next turn of the event loop unless the
// test's hook for that question says otherwise.
struct SeriesFixture : ::testing::Test {
    FakeWindow w;
    FakeMediaPlayer& player = *w.fakes.player;
    QLineEdit& box = *w.control<QLineEdit>("QANum");
    ButtonEx& contPlay = *w.control<ButtonEx>("QAContPlay");
    ButtonEx& stop = *w.control<ButtonEx>("QAStop");
    QuestionSeries& series = w.viewer->questionSeries();
    const QString base = "http://media.elmstead.example/vimora/q/";
    // Keys of the series questions, and every other address, in the order given.
    QStringList played;
    QStringList all;
    int maxDepth = 0;
    quint64 seen = 0;
    // Called (from inside the wait) for a question; returns false to keep it playing.
    std::function<bool(const QString& key)> hook = [](const QString&) { return true; };

    SeriesFixture()
    {
        QObject::connect(&player.model(), &PlayerModel::changed, &series, [this] {
            const quint64 generation = player.model().generation();
            if (generation == seen || player.playState() != MediaPlayer::Transitioning)
                return;
            seen = generation;
            const QString url = player.URL();
            all << url;
            maxDepth = std::max(maxDepth, series.depth());
            if (!url.startsWith(base))
                return;
            const QString key = url.mid(base.size()).section(u'/', 0, 0);
            EXPECT_EQ(url, base + key + "/" + key + "-" + w.control<QLineEdit>("speed")->text() + ".wmv");
            played << key;
            QTimer::singleShot(0, &series, [this, key, generation] {
                if (player.model().generation() == generation && hook(key))
                    endQuestion(generation);
            });
        });
    }

    void endQuestion(quint64 generation)
    {
        if (player.model().generation() == generation)
            player.setState(MediaPlayer::Stopped);
    }
    // The user's change of the box's text.
    void type(const QString& text) { box.setText(text); }
    // Lets queued runs start, and the series run until no run is left, or
    // until nothing more is played (a question the test keeps playing).
    void settle()
    {
        QElapsedTimer quiet;
        quiet.start();
        qsizetype seen = all.size();
        // A second without a new address: long enough for a slow (sanitized) build.
        while (quiet.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (all.size() != seen) {
                seen = all.size();
                quiet.restart();
            } else if (series.depth() == 0) {
                QCoreApplication::processEvents();
                if (series.depth() == 0 && all.size() == seen)
                    break;
            }
        }
    }

    static QStringList keys(int from, int to)
    {
        QStringList k;
        for (int n = from; n <= to; ++n)
            k << QStringLiteral("q%1").arg(n);
        return k;
    }
};

}  // namespace

TEST_F(SeriesFixture, StartsIdle)
{
    EXPECT_EQ(box.text(), "0");
    EXPECT_TRUE(contPlay.Enabled());
    EXPECT_FALSE(stop.Enabled()) << "no run to stop";
    EXPECT_EQ(box.toolTip(), "Enter Question Number you want to start watching (1-645 only)");
    settle();
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(SeriesFixture, ContinuousPlayRunsOneTwoThreeToTheEnd)
{
    QStringList boxAtQuestion;
    hook = [&](const QString&) {
        boxAtQuestion << box.text();
        return true;
    };
    emit contPlay.Click();
    EXPECT_FALSE(contPlay.Enabled());
    EXPECT_TRUE(stop.Enabled());
    settle();
    // The run from "1" plays to 645 with the box following; the button's own
    // loop then reads the box (645) and plays it once more without writing it.
    EXPECT_EQ(played.mid(0, 3), QStringList({"q1", "q2", "q3"}));
    EXPECT_EQ(boxAtQuestion.mid(0, 3), QStringList({"1", "2", "3"}));
    EXPECT_EQ(played, keys(1, 645) << "q645");
    EXPECT_EQ(box.text(), "645");
    EXPECT_EQ(series.QuestionNumber, 646);
    EXPECT_EQ(maxDepth, 1) << "the passes' own writes start no nested run";
    EXPECT_EQ(series.depth(), 0);
    // Past the last question no run is left: Stop goes grey, and the series
    // can be started again.
    EXPECT_FALSE(stop.Enabled());
    EXPECT_TRUE(contPlay.Enabled());
}

// Stop is offered whenever a run goes, however it started, and one click ends
// them all, the second time as the first.
TEST_F(SeriesFixture, StopIsOfferedForEveryRunAndStopsEachTime)
{
    hook = [](const QString& key) { return key != "q6" && key != "q21" && key != "q2"; };
    for (const QString& start : {QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("QAContPlay")}) {
        SCOPED_TRACE(start.toStdString());
        played.clear();
        if (start == "QAContPlay")
            emit contPlay.Click();
        else
            type(start);
        settle();
        ASSERT_FALSE(played.isEmpty());
        EXPECT_TRUE(series.running());
        EXPECT_TRUE(stop.Enabled());
        EXPECT_EQ(contPlay.Enabled(), start != "QAContPlay");
        emit stop.Click();
        settle();
        EXPECT_FALSE(series.running());
        EXPECT_FALSE(stop.Enabled());
        EXPECT_TRUE(contPlay.Enabled());
        EXPECT_EQ(box.text(), "0");
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    }
    // A number past the last question starts no run: nothing to stop.
    type("700");
    settle();
    EXPECT_FALSE(stop.Enabled());
}

TEST_F(SeriesFixture, TypingDuringAWaitJumpsKeystrokeByKeystroke)
{
    hook = [&](const QString& key) {
        if (key == "q1" || key == "q12")
            return false;  // replaced by the next keystroke
        if (key != "q3")
            return true;
        // The user types 1, 2, 3 over the box's text while q3 plays.
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_1);
        QTimer::singleShot(0, [&] {
            QTest::keyClick(&box, Qt::Key_2);
            QTimer::singleShot(0, [&] { QTest::keyClick(&box, Qt::Key_3); });
        });
        return false;
    };
    type("2");
    settle();
    EXPECT_EQ(played.mid(0, 5), QStringList({"q2", "q3", "q1", "q12", "q123"}));
    EXPECT_EQ(played.mid(4), keys(123, 645));
    EXPECT_EQ(maxDepth, 4);
    EXPECT_EQ(series.depth(), 0);
}

TEST_F(SeriesFixture, StopEndsEveryRunAndStopsThePlayer)
{
    // Stop clicked while q3 plays, with runs waiting at two depths: one
    // started by QAContPlay, and the jump typed into the box inside it.
    hook = [&](const QString& key) {
        if (key == "q2" && played.count("q2") == 1) {
            type("3");
            return false;
        }
        if (key == "q3") {
            EXPECT_EQ(series.waiting(), 2);
            emit stop.Click();
            return false;
        }
        return true;
    };
    emit contPlay.Click();
    settle();
    EXPECT_EQ(played, QStringList({"q1", "q2", "q3"})) << "nothing after the click: neither q0 nor q4";
    EXPECT_EQ(box.text(), "0");
    EXPECT_TRUE(contPlay.Enabled());
    EXPECT_FALSE(stop.Enabled());
    EXPECT_EQ(player.closeCount, 1);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(series.depth(), 0);
    EXPECT_EQ(series.waiting(), 0);

    // The series plays again from a typed number, and from QAContPlay.
    played.clear();
    hook = [](const QString&) { return true; };
    type("644");
    settle();
    EXPECT_EQ(played, QStringList({"q644", "q645"}));
    played.clear();
    emit contPlay.Click();
    settle();
    EXPECT_EQ(played.mid(0, 2), QStringList({"q1", "q2"}));
    EXPECT_EQ(played.last(), "q645");

    // At "0" already, with no run, QAStop only swaps the buttons.
    played.clear();
    box.blockSignals(true);
    box.setText("0");
    box.blockSignals(false);
    const int closes = player.closeCount;
    emit stop.Click();
    settle();
    EXPECT_TRUE(played.isEmpty());
    EXPECT_EQ(player.closeCount, closes);
    EXPECT_TRUE(contPlay.Enabled());
    EXPECT_FALSE(stop.Enabled());
}

TEST_F(SeriesFixture, ANumberAboveTheLastEndsEveryWaitingRun)
{
    hook = [&](const QString& key) {
        if (key == "q5") {
            type("700");
            QTimer::singleShot(0, [&] { endQuestion(player.model().generation()); });
            return false;
        }
        return true;
    };
    type("4");
    settle();
    EXPECT_EQ(played, QStringList({"q4", "q5"}));
    EXPECT_EQ(series.QuestionNumber, 701);
    EXPECT_EQ(box.text(), "700");
    // Text that is no number now replays question 701 once, past the bound.
    type("x");
    settle();
    EXPECT_EQ(played, QStringList({"q4", "q5", "q701"}));
    EXPECT_EQ(series.depth(), 0);
}

TEST_F(SeriesFixture, BadTextReplaysTheCurrentNumberAndGoodTextStartsThere)
{
    struct Case {
        QString text;
        QStringList first;  // the questions it starts with
    };
    const QList<Case> cases = {
        {"", {"q5"}},
        {"   ", {"q5"}},
        {"abc", {"q5"}},
        {"12,5", {"q5"}},
        {"99999999999", {"q5"}},
        {QString::fromUtf8("\u0663"), {"q5"}},
        {QString(1000, u'7'), {"q5"}},
        {QString(1000, u'z'), {"q5"}},
        {"12.5", {"q12"}},
        {"13.5", {"q14"}},
        {" 9 ", {"q9"}},
        {"-2", {"q-2", "q-1", "q0", "q1"}},
        {"1e3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        series.QuestionNumber = 5;
        played.clear();
        type(c.text);
        settle();
        EXPECT_EQ(played.mid(0, c.first.size()), c.first);
        if (!c.first.isEmpty()) {
            EXPECT_EQ(played.last(), "q645");
        }
        EXPECT_EQ(series.depth(), 0);
    }
}

TEST_F(SeriesFixture, AClipClickedDuringAWaitPlaysAndTheSeriesGoesOnAfterIt)
{
    hook = [&](const QString& key) {
        if (key != "q2")
            return true;
        QTest::mouseClick(w.window->clipPanel()->button(1), Qt::LeftButton);
        const quint64 clip = player.model().generation();
        QTimer::singleShot(0, [this, clip] { endQuestion(clip); });
        return false;
    };
    type("1");
    settle();
    ASSERT_GE(all.size(), 4);
    EXPECT_EQ(all[0], base + "q1/q1-64.wmv");
    EXPECT_EQ(all[1], base + "q2/q2-64.wmv");
    EXPECT_TRUE(all[2].endsWith("vu/vu1/vu1-64.wmv")) << all[2].toStdString();
    EXPECT_EQ(all[3], base + "q3/q3-64.wmv");
}

TEST_F(SeriesFixture, SpeedChosenDuringTheSeriesReachesTheNextQuestion)
{
    hook = [&](const QString& key) {
        if (key == "q1")
            emit w.control<ButtonEx>("Option4")->Click();
        return true;
    };
    type("1");
    settle();
    EXPECT_EQ(all[0], base + "q1/q1-64.wmv");
    EXPECT_EQ(all[1], base + "q2/q2-128.wmv");
}

TEST_F(SeriesFixture, RunsStackAsDeepAsTheChangesGoAndTheLastNumberTakesOver)
{
    // Thousands of changes, each during the wait of the one before: as nested
    // event loops these would need more stack than a thread has.
    constexpr int Changes = 5000;
    int changes = 0;
    hook = [&](const QString&) {
        if (changes >= Changes)
            return true;
        ++changes;
        type(QString::number(changes % 2 ? 7 : 9));
        return false;
    };
    type("1");
    settle();
    EXPECT_EQ(maxDepth, Changes + 1);
    EXPECT_EQ(series.deepestNesting(), Changes + 1);
    EXPECT_EQ(played.size(), Changes + (QuestionSeries::LastQuestion - 9 + 1));
    EXPECT_EQ(played.mid(played.size() - 637), keys(9, 645));
    // Every run beneath ended with the player stopped and the number past the end.
    EXPECT_EQ(series.depth(), 0);
    EXPECT_EQ(series.QuestionNumber, 646 + Changes);
}

TEST_F(SeriesFixture, ClosingTheWindowEndsEveryWaitWithoutAnotherQuestion)
{
    hook = [&](const QString& key) {
        if (key != "q3")
            return true;
        w.window->close();
        return false;
    };
    w.window->show();
    emit contPlay.Click();
    settle();
    EXPECT_EQ(played, QStringList({"q1", "q2", "q3"}));
    EXPECT_EQ(series.depth(), 0);
    EXPECT_EQ(series.waiting(), 0);
    EXPECT_FALSE(w.window->isVisible());
    type("5");
    settle();
    EXPECT_EQ(played.size(), 3) << "nothing more plays once the window is closed";
}
