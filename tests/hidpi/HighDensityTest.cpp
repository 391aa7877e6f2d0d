// The window on a screen of two device pixels to a pixel. This program runs
// with QT_SCALE_FACTOR=2 (tests/CMakeLists.txt); it starts itself once more at
// ratio 1 to compare the layouts.

#include "assets/HighDensityPictures.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Every named control's frame and visibility and the window's frame, in the
// large viewer and after the small and the mini viewer buttons: one line each.
QStringList layoutLines()
{
    FakeWindow w;
    w.window->show();
    QStringList lines;
    const auto take = [&](const char* viewer) {
        QList<QWidget*> widgets = w.window->findChildren<QWidget*>();
        widgets.prepend(w.window);
        for (QWidget* c : widgets) {
            if (c->objectName().isEmpty())
                continue;
            const QRect r = c->geometry();
            lines << QStringLiteral("%1 %2: %3 %4 %5 %6 %7")
                         .arg(QLatin1String(viewer), c->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(c->isVisibleTo(w.window));
        }
    };
    take("large");
    emit w.control<ButtonEx>("SmallViewer")->Click();
    take("small");
    emit w.control<ButtonEx>("MiniViewer")->Click();
    take("mini");
    lines.sort();
    return lines;
}

// The device pixels of a line from `from` to `to` (in a row or a column)
// whose colour is neither that of the first pixel nor that of the last, within
// a small tolerance. An edge drawn at the density shown has none; a picture
// enlarged from half as many pixels turns an edge that falls inside one of its
// pixels into two (or, smoothly enlarged, more).
int pixelsBetween(const QImage& image, QPoint from, QPoint to)
{
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 6 && qAbs(qGreen(a) - qGreen(b)) <= 6 && qAbs(qBlue(a) - qBlue(b)) <= 6;
    };
    const QRgb first = image.pixel(from);
    const QRgb last = image.pixel(to);
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    int between = 0;
    for (QPoint p = from + step; p != to; p += step)
        between += !near(image.pixel(p), first) && !near(image.pixel(p), last);
    return between;
}

constexpr QRgb kSeeThrough = 0x0000FF;

// The pixels of a double-size `picture` (not of the see-through colour) that
// `shot` does not show at `at`. A skin keeps the shape of its picture at
// ratio 1 (`shape`): the device pixels of a see-through pixel there are not
// shown.
int notShown(const QImage& shot, QPoint at, const QImage& picture, const QImage& shape = QImage())
{
    int differ = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y) & 0xFFFFFF;
            if (want == kSeeThrough || (!shape.isNull() && (shape.pixel(x / 2, y / 2) & 0xFFFFFF) == kSeeThrough))
                continue;
            differ += (shot.pixel(at + QPoint(x, y)) & 0xFFFFFF) != want;
        }
    }
    return differ;
}

}  // namespace

// Run by the layout test in a second process of this program at ratio 1.
TEST(HighDensity, DISABLED_PrintLayout)
{
    for (const QString& line : layoutLines())
        std::printf("layout %s\n", qPrintable(line));
}

TEST(HighDensity, TheLayoutIsTheOneOfRatioOne)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    QProcess ratioOne;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    ratioOne.setProcessEnvironment(env);
    ratioOne.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_filter=HighDensity.DISABLED_PrintLayout")});
    ASSERT_TRUE(ratioOne.waitForFinished(120000));
    ASSERT_EQ(ratioOne.exitCode(), 0) << ratioOne.readAllStandardError().toStdString();
    QStringList expected;
    QTextStream out(ratioOne.readAllStandardOutput());
    for (QString line; out.readLineInto(&line);) {
        if (line.startsWith(QLatin1String("layout ")))
            expected << line.mid(7);
    }
    ASSERT_GT(expected.size(), 300);

    const QStringList lines = layoutLines();
    EXPECT_EQ(lines, expected);
}

TEST(HighDensity, SkinsContainersAndBackgroundStaySharp)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    FakeWindow w;
    w.window->show();
    const QImage shot = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), w.window->size() * 2);
    if (qEnvironmentVariableIsSet("VIMORA_SHOT_DIR"))
        shot.save(qEnvironmentVariable("VIMORA_SHOT_DIR") + QStringLiteral("/window-ratio2.png"));
    const auto devicePoint = [&](const char* control, QPoint inControl) {
        return (w.control(control)->mapTo(w.window, QPoint(0, 0)) + inControl) * 2;
    };

    // A skin: the channel stripe of a live button ends half way down its sixth
    // row of pixels, so at ratio 1 that row is a mix of stripe and face.
    const QImage live(QStringLiteral(":/skins/VimoraLive1_up.png"));
    ASSERT_EQ(pixelsBetween(live, {12, 4}, {12, 6}), 1) << "the edge falls inside a pixel at ratio 1";
    const QPoint stripe = devicePoint("VimoraLive1", {12, 4});
    EXPECT_EQ(pixelsBetween(shot, stripe, stripe + QPoint(0, 5)), 0) << "a step of one device pixel";
    EXPECT_EQ(notShown(shot, devicePoint("VimoraLive1", {0, 0}),
                       QImage(QStringLiteral(":/skins/VimoraLive1_up@2x.png")), live),
              0);

    // A container: the recess around a link button begins half way through a
    // pixel, 1.5 pixels left of the button.
    const QImage links(QStringLiteral(":/skins/LinkBox.png"));
    ASSERT_EQ(pixelsBetween(links, {5, 15}, {7, 15}), 1);
    const QPoint recess = devicePoint("LinkBox", {5, 15});
    EXPECT_EQ(pixelsBetween(shot, recess, recess + QPoint(5, 0)), 0);
    const QImage links2(QStringLiteral(":/skins/LinkBox@2x.png"));
    EXPECT_EQ(notShown(shot, devicePoint("LinkBox", {2, 10}), links2.copy(4, 20, 12, 20)), 0);

    // The background: a bare stretch of the large viewer's, across the line
    // under the Bible strip (at ratio 1 two rows half lit; here two rows lit).
    const QImage background2(QStringLiteral(":/photos/photo29@2x.png"));
    const QRect bare(60 * 2, 49 * 2, 60 * 2, 7 * 2);
    EXPECT_EQ(notShown(shot, bare.topLeft(), background2.copy(bare)), 0);
    const QImage background(QStringLiteral(":/photos/photo29.png"));
    const QImage enlarged = background.scaled(background.size() * 2).copy(bare);
    EXPECT_GT(notShown(enlarged, {0, 0}, background2.copy(bare)), 100) << "the versions differ here";
}

// The focused button's ring is as wide in device pixels as the density makes
// its pixels, black dashes on white along every edge, over a light skin and a
// dark one alike.
TEST(HighDensity, TheFocusRingIsWholeAtRatioTwo)
{
    FakeWindow w;
    w.window->show();
    QApplication::setActiveWindow(w.window);
    for (const char* name : {"VimoraLive1", "ExitButton"}) {
        auto* button = w.control<ButtonEx>(name);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus()) << name;
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), button->size() * 2) << name;
        const int ring = ButtonEx::FocusRingWidth * 2;
        QSet<QRgb> seen;
        for (int x = 0; x < shot.width(); ++x) {
            for (int y = 0; y < ring; ++y) {
                const QRgb top = shot.pixel(x, y) & 0xFFFFFF;
                const QRgb bottom = shot.pixel(x, shot.height() - 1 - y) & 0xFFFFFF;
                EXPECT_TRUE(top == 0 || top == 0xFFFFFF) << name << " at " << x << "," << y;
                EXPECT_TRUE(bottom == 0 || bottom == 0xFFFFFF) << name << " at " << x << "," << y;
                seen << top;
            }
        }
        EXPECT_EQ(seen.size(), 2) << name;
        button->clearFocus();
    }
}
