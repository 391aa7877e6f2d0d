// Thousands of random clicks and key presses over every visible control of the
// window on the fakes, with a fixed seed: nothing crashes, and what must always
// hold of the window holds after every step.
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/QuestionSeries.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The controls a person could click now: shown on screen, enabled, not
// covered by nothing (some part of them lies inside their parents).
QList<QWidget*> clickable(QWidget* window)
{
    QList<QWidget*> result;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty())
            continue;
        if (qobject_cast<ButtonEx*>(w) || qobject_cast<ClipButton*>(w) || qobject_cast<QLineEdit*>(w)
            || w->objectName() == QLatin1String("Tanong"))
            result << w;
    }
    return result;
}

// The failures of the window's standing rules, or an empty text. `typed`: the
// numbers the question box has held.
QString broken(const FakeWindow& w, const QSet<qint64>& typed)
{
    QStringList faults;
    const auto enabled = [&](const char* name) {
        ButtonEx* b = w.control<ButtonEx>(name);
        return b && b->isEnabled();
    };
    if (enabled("videoFitToSize") == enabled("videoDefaultSize"))
        faults << QStringLiteral("not exactly one of the two stretch buttons is enabled");
    static const QStringList modes{QStringLiteral("Paksa"), QStringLiteral("Ask"),   QStringLiteral("Radyo"),
                                   QStringLiteral("Awit"),  QStringLiteral("Bible"), QStringLiteral("Photo"),
                                   QStringLiteral("Link")};
    const ClipPanel* panel = w.window->clipPanel();
    if (!modes.contains(clipModeName(w.viewer->state().clipMode())))
        faults << QStringLiteral("ClipMode is \"%1\"").arg(clipModeName(w.viewer->state().clipMode()));
    for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
        const bool parked = panel->button(k)->unitsRect().top() == ClipPanel::ParkedTop;
        if (parked && !panel->slot(k).Path.isEmpty())
            faults << QStringLiteral("slot %1 beyond the load holds \"%2\"").arg(k).arg(panel->slot(k).Path);
    }
    // The series' number stays between 0 and 646, or is a number typed (from a
    // typed negative one it counts up). Runs that waited while an inner run
    // passed the last question, or took a number above it, each add their one as
    // they end, as the series is written: past either by at most the depth of
    // nesting.
    const qint32 number = w.viewer->questionSeries().QuestionNumber;
    const qint64 lowest = typed.isEmpty() ? 0 : qMin<qint64>(0, *std::min_element(typed.begin(), typed.end()));
    const int nesting = w.viewer->questionSeries().deepestNesting();
    const qint32 highest = QuestionSeries::LastQuestion + 1 + nesting;
    const auto nearTyped = [&] {
        for (int k = 0; k <= nesting + 1; ++k) {
            if (typed.contains(qint64(number) - k))
                return true;
        }
        return false;
    };
    if ((number < lowest || number > highest) && !nearTyped())
        faults << QStringLiteral("QuestionNumber is %1 (the box reads \"%2\")")
                      .arg(number)
                      .arg(w.control<QLineEdit>("QANum")->text());
    if (w.window->y() < 0)
        faults << QStringLiteral("the window lies above the screen's top edge");
    return faults.join(QStringLiteral("; "));
}

}  // namespace

TEST(Soak, RandomClicksAndKeysKeepTheWindowSound)
{
    FakeWindow w;
    w.window->show();
    QRandomGenerator random(20261212);
    QSet<qint64> typed;
    QObject::connect(w.control<QLineEdit>("QANum"), &QLineEdit::textChanged, [&](const QString& text) {
        bool ok = false;
        const double n = text.trimmed().toDouble(&ok);
        if (ok && std::abs(n) < 1e12) {
            typed.insert(qint64(std::floor(n)));
            typed.insert(qint64(std::ceil(n)));
        }
    });
    // Whatever the player is given ends at the next turn of the event loop, as
    // a very short clip would, so that a question series waiting for it goes on.
    FakeMediaPlayer* player = w.fakes.player;
    QObject::connect(&player->model(), &PlayerModel::changed, player, [player] {
        if (player->playState() != MediaPlayer::Stopped)
            QTimer::singleShot(0, player, [player] { player->setState(MediaPlayer::Stopped); });
    });

    const Qt::Key keys[] = {Qt::Key_Tab,       Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                            Qt::Key_Backspace, Qt::Key_1,     Qt::Key_2,      Qt::Key_5,
                            Qt::Key_0,         Qt::Key_A,     Qt::Key_Minus,  Qt::Key_Period};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    // Bounded by steps and, on a slow machine, by time; not a measurement.
    const QDeadlineTimer enough(60000);
    int steps = 0;
    for (; steps < 10000 && !enough.hasExpired(); ++steps) {
        if (!w.window->isVisible()) {
            emit w.fakes.tray.leftButtonUp();  // the icon brings the window back
            if (!w.window->isVisible())
                w.window->showNormal();
        }
        const QList<QWidget*> targets = clickable(w.window);
        ASSERT_FALSE(targets.isEmpty()) << "step " << steps;
        const int what = random.bounded(10);
        if (what < 7) {
            QWidget* target = targets.at(random.bounded(int(targets.size())));
            const QPoint at(random.bounded(qMax(1, target->width())), random.bounded(qMax(1, target->height())));
            QTest::mouseClick(target, buttons[random.bounded(int(std::size(buttons)))], Qt::NoModifier, at);
        } else {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.window;
            QTest::keyClick(focus, keys[random.bounded(int(std::size(keys)))]);
        }
        QCoreApplication::processEvents();
        const QString fault = broken(w, typed);
        ASSERT_TRUE(fault.isEmpty()) << "step " << steps << ": " << fault.toStdString();
    }
    EXPECT_GT(steps, 100);
    EXPECT_GT(w.fakes.player->urls.size(), steps / 50) << "the clicks reached the controls";
}
