/*
 * Checks the window as it stands right after a FakeWindow is built on the fake platform: its
 * frame, size and place, each named control's geometry and tip, the player and browser panes, the
 * stacking order, the topic loaded at start, the clock timer and the pictures read. Each test
 * builds its own FakeWindow, so no state passes from one test to the next. Controls are looked up
 * by their object names, and w.fakes holds the fake tray, player, browsers and window system,
 * which record what the window asks of them. The picture tests compare PictureDecoder's decoding
 * ahead of time with QImage reading the same resources.
 */
#include "assets/HighDensityPictures.h"
#include "assets/PictureDecoder.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/QuestionSeries.h"
#include "support/TestSupport.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(StartUp, WindowFrameAndPlace)
{
    FakeWindow w;
    MainWindow& win = *w.window;
    EXPECT_EQ(win.objectName(), "Vimora");
    EXPECT_TRUE(win.windowFlags() & Qt::FramelessWindowHint);
    // WindowType_Mask keeps only the window type bits, so Tool is compared alone;
    // FramelessWindowHint lies outside that mask and is tested on its own above.
    EXPECT_TRUE((win.windowFlags() & Qt::WindowType_Mask) == Qt::Tool) << "no taskbar entry";
    EXPECT_EQ(win.size(), QSize(795, 561));
    // Centred on a 1280-pixel screen: 19200 / 2 - 11930 / 2 = 3635 twips.
    EXPECT_EQ(win.pos(), QPoint(242, 0));
    EXPECT_EQ(win.LastState(), WindowState::Normal);
    // The icon is added before its tip is set, and the order of the recorded calls is part of the
    // check.
    EXPECT_EQ(w.fakes.tray.calls, QStringList({"add", "tip"}));
    EXPECT_EQ(w.fakes.tray.tip, "Elmstead webTV viewer");
}

// The viewer owns the state and the helpers; the window, a view, owns none of
// them: they go with the viewer.
TEST(StartUp, TheViewerOwnsTheHelpersNotTheWindow)
{
    FakeWindow w;
    // findChild searches the whole object tree, so a null result means no ViewerState hangs
    // anywhere under the window.
    EXPECT_EQ(w.window->findChild<ViewerState*>(), nullptr);
    EXPECT_EQ(w.window->findChild<QuestionSeries*>(), nullptr);
    QPointer<QuestionSeries> series = &w.viewer->questionSeries();
    QPointer<ViewerState> state = &w.viewer->state();
    QPointer<MainWindow> window = w.window;
    // A QPointer turns null once its QObject is deleted, so resetting the viewer alone must take
    // the series, the state and the window with it.
    w.viewer.reset();
    EXPECT_TRUE(series.isNull());
    EXPECT_TRUE(state.isNull());
    EXPECT_TRUE(window.isNull());
}

TEST(StartUp, ControlsAtTheirPlaces)
{
    struct Expect {
        const char* name;
        QRect rect;
        const char* tip;
    };
    // Rects are in pixels relative to the window, and an empty tip means the control must have no
    // tool tip at all.
    const Expect table[] = {
        {"OrlaTitle", {256, 14, 440, 34}, ""},
        {"OrlaTitle1", {360, 598, 176, 12}, ""},
        {"OrlaTitle2", {360, 614, 181, 14}, ""},
        {"MinimizeButton", {735, 15, 15, 11}, "Minimise"},
        {"ExitButton", {754, 15, 17, 11}, "Exit"},
        {"videoDefaultSize", {704, 36, 10, 10}, "WMP Video Default Size"},
        {"videoFitToSize", {722, 36, 10, 10}, "WMP Video Fit to Size"},
        {"VideoFull", {740, 36, 10, 10}, "WMP Full Screen (press ESC to return)"},
        {"AlwaysOnTop", {758, 36, 10, 10}, "Always On Top"},
        {"BibleButtonBox", {7, 9, 239, 40}, ""},
        {"DisplayQuestion", {9, 56, 10, 10}, "Hide and Show Question Box"},
        {"Tanong", {28, 58, 210, 184}, "Click to hide the question..."},
        {"WMPnBrowserBox", {260, 64, 496, 412}, ""},
        {"ButtonBox1", {20, 250, 226, 29}, ""},
        {"ClipTitle1", {22, 281, 216, 15}, ""},
        {"ClipButton", {27, 304, 212, 117}, ""},
        {"LiveBcastBox", {26, 434, 213, 63}, ""},
        {"MdemSpdBox", {253, 503, 105, 38}, ""},
        {"LinkBox", {96, 512, 146, 36}, ""},
        {"QAContPlayBox", {14, 520, 75, 23}, ""},
        {"Clock", {368, 504, 261, 37}, "Current Day Date and Time"},
        {"Sarado", {640, 515, 75, 23}, "Exit"},
        {"MiniViewer", {752, 490, 23, 19}, "Mini Viewer"},
        {"SmallViewer", {728, 518, 46, 23}, "Small Viewer"},
        {"ControlsShow", {769, 426, 12, 12}, "Show Media Player Controls"},
        {"ControlsHide", {769, 426, 12, 12}, "Hide Media Player Controls"},
        {"LargeViewer", {422, 706, 30, 25}, "Large Viewer"},
        {"SmallScrn", {456, 706, 12, 8}, "Small Viewer"},
        {"BigScrn", {456, 720, 10, 12}, "Large Viewer"},
        {"MiniViewerButtons", {360, 632, 141, 32}, ""},
        {"speed", {478, 724, 59, 17}, ""},
        {"Loc", {540, 722, 59, 19}, ""},
        {"ClipUrl", {478, 704, 59, 19}, ""},
        {"List1", {360, 706, 59, 30}, ""},
        {"Label1", {430, 756, 55, 17}, ""},
    };
    FakeWindow w;
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        QWidget* c = w.control(e.name);
        ASSERT_NE(c, nullptr);
        // Every control is a direct child of the window. Rects such as LargeViewer's at y 706
        // therefore lie below the 561-pixel window height.
        EXPECT_EQ(c->parentWidget(), w.window);
        EXPECT_EQ(c->geometry(), e.rect);
        EXPECT_EQ(c->toolTip(), QString::fromUtf8(e.tip));
    }
    EXPECT_EQ(w.control<ButtonEx>("MinimizeButton")->Caption(), "_");
    EXPECT_EQ(w.control<ButtonEx>("ExitButton")->Caption(), "x");
    EXPECT_EQ(w.control<ButtonEx>("Sarado")->Caption(), "Vimora v4.5");
    // Only the default-size stretch button starts enabled, which is the same one-of-two rule the
    // soak test checks after every step.
    EXPECT_FALSE(w.control("videoFitToSize")->isEnabled());
    EXPECT_TRUE(w.control("videoDefaultSize")->isEnabled());
    EXPECT_TRUE(w.control("Loc")->isHidden());
    EXPECT_TRUE(w.control("ClipUrl")->isHidden());
    EXPECT_TRUE(w.control("Label1")->isHidden());
    EXPECT_EQ(w.control<QLineEdit>("speed")->text(), "64");
    EXPECT_TRUE(w.control<QLineEdit>("Loc")->text().endsWith("/vimora/"));
    EXPECT_EQ(w.control<QLineEdit>("ClipUrl")->text(), "Text1");
}

TEST(StartUp, PlayerAndPanes)
{
    FakeWindow w;
    FakeMediaPlayer* player = w.fakes.player;
    QWidget* box = w.control("WMPnBrowserBox");
    QWidget* wmp1 = player->view();
    EXPECT_EQ(wmp1->objectName(), "WMP1");
    EXPECT_EQ(wmp1->parentWidget(), box);
    EXPECT_EQ(wmp1->geometry(), QRect(0, 0, 496, 457)) << "the control bar lies below the 412-pixel box";
    EXPECT_EQ(player->parent(), w.window) << "the window owns the player";
    EXPECT_EQ(player->urls, QStringList({"http://live.daxmoor.example/live1.asx"}));
    EXPECT_TRUE(player->stretchToFit());
    EXPECT_FALSE(player->enableContextMenu());

    EXPECT_EQ(w.fakes.webBrowser1->objectName(), "WebBrowser1");
    // WebBrowser1 starts 12 pixels left of the box and 10 above it, at 520 by 446. That is larger
    // than the 496 by 412 box, so the box clips its edges.
    EXPECT_EQ(w.fakes.webBrowser1->geometry(), QRect(-12, -10, 520, 446));
    EXPECT_EQ(w.fakes.webBrowser2->geometry(), QRect(0, 0, 520, 446));
    EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
    EXPECT_TRUE(w.fakes.webBrowser2->isHidden());
    // Stacking inside the box, top first: WebBrowser2, WebBrowser1, WMP1.
    const QObjectList kids = box->children();
    // Qt paints later children over earlier ones, so a smaller index here means lower in the
    // stack.
    EXPECT_LT(kids.indexOf(wmp1), kids.indexOf(w.fakes.webBrowser1));
    EXPECT_LT(kids.indexOf(w.fakes.webBrowser1), kids.indexOf(w.fakes.webBrowser2));
}

TEST(StartUp, StackingFollowsCreationOrder)
{
    FakeWindow w;
    const QObjectList kids = w.window->children();
    const auto at = [&](const char* name) { return kids.indexOf(w.control(name)); };
    // Later in the child list is drawn on top.
    EXPECT_GT(at("ControlsShow"), at("ControlsHide"));
    EXPECT_GT(at("Tanong"), at("WMPnBrowserBox"));
    EXPECT_GT(at("BibleButtonBox"), at("OrlaTitle2"));
    EXPECT_LT(at("Clock"), at("QAContPlayBox")) << "labels lie beneath every other control";
    EXPECT_LT(at("ClipTitle1"), at("BigScrn"));
}

TEST(StartUp, TopicOneIsLoaded)
{
    FakeWindow w;
    ClipPanel* panel = w.window->clipPanel();
    EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), "Paksa");
    // The title begins with the topic's number "1. ", and a size above 3 proves some title text
    // follows it.
    EXPECT_TRUE(w.control<QLabel>("ClipTitle1")->text().startsWith("1. "));
    EXPECT_GT(w.control<QLabel>("ClipTitle1")->text().size(), 3);
    EXPECT_TRUE(w.control("Tanong")->isHidden());
    EXPECT_TRUE(w.viewer->state().currentPath().isEmpty());
    EXPECT_TRUE(w.viewer->state().questionText().isEmpty());
    // All 40 buttons stay shown. Slots 1 to 12 hold topic one at their laid-out places, while
    // slots past 12 are parked at a units top of 5000.
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(panel->button(k)->isHidden());
        EXPECT_EQ(panel->button(k)->unitsRect().top() == 5000, k > 12);
    }
    // Slot paths end in a dash; a played URL such as q12-64.wmv shows the speed code and extension
    // added after it.
    EXPECT_EQ(panel->slot(4).Path, "vu/vu5/vu5-");
    EXPECT_EQ(panel->slot(7).Path, "vu/vu4/vu4-");
    EXPECT_TRUE(panel->slot(13).Path.isEmpty());
}

TEST(StartUp, ClockReadsClockUntilTheFirstTick)
{
    FakeWindow w;
    auto* clock = w.control<QLabel>("Clock");
    EXPECT_EQ(clock->text(), "Clock");
    auto* timer = w.control<QTimer>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    // invokeMethod emits timeout at once instead of waiting out the 1000 ms interval, and the
    // first tick writes a 12-hour time ending in AM or PM.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_NE(clock->text(), "Clock");
    EXPECT_TRUE(clock->text().endsWith("AM") || clock->text().endsWith("PM"));
}

TEST(StartUp, ClockRestsWhileTheWindowIsHiddenAndReadsTheTimeWhenShown)
{
    FakeWindow w;
    auto* clock = w.control<QLabel>("Clock");
    auto* timer = w.control<QTimer>("Timer1");
    w.window->show();
    // Hidden before the first tick: shown again, the clock keeps its design text.
    w.window->hide();
    // Hiding stops Timer1, so a hidden window makes no ticks.
    EXPECT_FALSE(timer->isActive());
    w.window->show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(clock->text(), "Clock");

    QMetaObject::invokeMethod(timer, "timeout");
    // "stale" marks the label so the test can see whether showing rewrites it. It stays while
    // hidden, and because a tick has already happened, showing replaces it with the time.
    clock->setText(QStringLiteral("stale"));
    w.window->hide();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(clock->text(), "stale");
    w.window->show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(clock->text().endsWith("AM") || clock->text().endsWith("PM")) << clock->text().toStdString();
}

TEST(StartUp, AtRatioOneNoDoubleSizePictureIsRead)
{
    // At device pixel ratio 1 no @2x picture is wanted, and the loop checks that none is among
    // those decoded ahead.
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    for (const QString& path : PictureDecoder::picturesIn(QStringLiteral(":/skins")))
        EXPECT_FALSE(path.contains(QLatin1String("@2x"))) << qPrintable(path) << " is read ahead";
    FakeWindow w;
    w.window->show();
    // grab paints the window offscreen, and each viewer layout is painted in turn so that its
    // pictures are drawn too.
    w.window->grab();
    for (const char* viewer : {"SmallViewer", "MiniViewer", "BigScrn"}) {
        emit w.control<ButtonEx>(viewer)->Click();
        w.window->grab();
    }
    // A count of zero means painting at ratio 1 never reached a high-density picture.
    EXPECT_EQ(HighDensityPictures::readCount(), 0);
}

// Pictures decoded ahead (by the PNG library, on another thread) must be the
// pictures Qt itself reads: every built-in one, palette, grey, opaque or not.
TEST(StartUp, PicturesDecodedAheadAreThePicturesQtReads)
{
    QStringList paths;
    for (const char* folder : {":/skins", ":/photos", ":/cursors", ":/icons"}) {
        QDirIterator it(QString::fromLatin1(folder), {QStringLiteral("*.png")}, QDir::Files);
        while (it.hasNext())
            paths << it.next();
    }
    // Requiring more than 300 PNGs keeps an empty directory walk from letting the loop pass with
    // nothing checked.
    ASSERT_GT(paths.size(), 300);
    for (const QString& path : std::as_const(paths)) {
        const QImage ahead = PictureDecoder::decodePng(path);
        const QImage qt(path);
        ASSERT_FALSE(ahead.isNull()) << qPrintable(path);
        // Qt's image is converted to the decoder's format first, so pixels must match even where
        // formats differ. The alpha check then catches an opaque picture decoded with alpha, or
        // the reverse.
        EXPECT_EQ(ahead, qt.convertToFormat(ahead.format())) << qPrintable(path);
        EXPECT_EQ(ahead.hasAlphaChannel(), qt.hasAlphaChannel()) << qPrintable(path);
    }
    const QString notPng = QDir(TestSupport::tempDir()).filePath(QStringLiteral("not-a-picture.png"));
    QFile file(notPng);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The standard PNG signature followed by junk: a cut-off file must decode to a null image, as
    // a missing resource does below.
    file.write("\x89PNG\r\n\x1a\n but cut off");
    file.close();
    EXPECT_TRUE(PictureDecoder::decodePng(notPng).isNull());
    EXPECT_TRUE(PictureDecoder::decodePng(QStringLiteral(":/nowhere.png")).isNull());
}
