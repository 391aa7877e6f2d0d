/*
 * Rearranges the main window into one of three layouts, Large, Small or Mini, from fixed tables.
 * Each table holds a background photo number, the window's size in twips and an ordered list of
 * steps that move, resize or park controls. ViewerLayouts wires five buttons and three tray menu
 * items to apply(). apply() runs a table's steps, then sizes the window, centres it across its
 * screen at the top edge, and repaints or shows it.
 */
#include "app/ViewerLayouts.h"

#include "app/WindowControls.h"
#include "app/WindowSystem.h"
#include "assets/PhotoStore.h"
#include "widgets/AccessibleWidgets.h"
#include "widgets/ButtonEx.h"
#include "widgets/Units.h"
#include "widgets/VideoBox.h"

#include <QAction>
#include <QWidget>
#include <initializer_list>

namespace {

using namespace ControlName;

// A step whose top equals this parks the control out of view; applyStep then keeps its current
// left.
constexpr int Out = ViewerLayouts::OutOfViewTop;
// A width of PlaceOnly makes applyStep only move the control, and the height is then not read.
constexpr int PlaceOnly = -1;

// One change of a layout: the control's left and top in pixels of its parent
// (top Out: out of view, left unchanged), and its size where it is given.
struct Step {
    const char* control;
    int left;
    int top;
    int width = PlaceOnly;
    int height = PlaceOnly;
};

// Parks a control; the left of 0 is never used, since applyStep keeps the control's current x.
Step out(const char* control)
{
    return {control, 0, Out};
}
// A step that sets the whole rectangle; each table ends with these for the video box, both browser
// panes and the player.
Step frame(const char* control, const QRect& r)
{
    return {control, r.x(), r.y(), r.width(), r.height()};
}

// photo is the number passed to the photo store for the background; the width and height are in
// twips and converted to pixels in apply().
struct LayoutTable {
    int photo;
    int widthTwips;
    int heightTwips;
    std::initializer_list<Step> steps;
};

// The changes of each layout, in the order they are made.
const LayoutTable kLarge{29,
                         11930,
                         8415,
                         {
                             {AlwaysOnTop, 758, 36},
                             {SmallScrn, 456, 706},
                             {BigScrn, 456, 720},
                             {MiniViewerButtons, 360, 632},
                             {BibleButtonBox, 7, 9},
                             {OrlaTitle, 256, 14},
                             {WMPnBrowserBox, 260, 64},
                             {DisplayQuestion, 9, 56},
                             {Tanong, 28, 58},
                             {ButtonBox1, 20, 250},
                             {ClipTitle1, 22, 281},
                             {OrlaTitle1, 360, 598},
                             {MinimizeButton, 735, 15},
                             {ExitButton, 754, 15},
                             {ClipButton, 27, 304},
                             {LiveBcastBox, 26, 434},
                             {QAContPlayBox, 14, 520},
                             {LinkBox, 96, 512},
                             {MdemSpdBox, 253, 503},
                             {LargeViewer, 422, 706},
                             {MiniViewer, 752, 490},
                             frame(WMPnBrowserBox, VideoBox::LargeBox),
                             frame(WebBrowser1, VideoBox::LargePane1),
                             frame(WebBrowser2, VideoBox::LargePane2),
                             frame(WMP1, {0, 0, VideoBox::LargeBox.width(), VideoBox::ControlsInView}),
                         }};

// A control not named in a table keeps the place an earlier layout left it in. WMPnBrowserBox is
// parked early and framed again by a later step, so it ends at its frame.
const LayoutTable kSmall{30,
                         7400,
                         4560,
                         {
                             out(BibleButtonBox),
                             out(OrlaTitle),
                             out(WMPnBrowserBox),
                             out(OrlaTitle2),
                             out(AlwaysOnTop),
                             out(SmallScrn),
                             out(BigScrn),
                             out(MiniViewerButtons),
                             {DisplayQuestion, 8, 16},
                             {Tanong, 29, 20},
                             {ButtonBox1, 20, 212},
                             {ClipTitle1, 254, 29},
                             {OrlaTitle1, 250, 10},
                             {MinimizeButton, 438, 12},
                             {ExitButton, 458, 12},
                             {ClipButton, 256, 50},
                             {LiveBcastBox, 255, 182},
                             {QAContPlayBox, 172, 264},
                             {LinkBox, 253, 256},
                             {MdemSpdBox, 25, 247},
                             {LargeViewer, 407, 259},
                             {MiniViewer, 451, 260},
                             frame(WMPnBrowserBox, VideoBox::SmallBox),
                             frame(WebBrowser1, VideoBox::SmallPane1),
                             frame(WebBrowser2, VideoBox::SmallPane2),
                             frame(WMP1, VideoBox::SmallPlayer),
                         }};

// Mini frames WMPnBrowserBox at VideoBox::MiniBox, while the browser panes and the player keep the
// same rectangles as in Small.
const LayoutTable kMini{31,
                        3950,
                        4100,
                        {
                            out(BibleButtonBox),
                            out(OrlaTitle),
                            out(OrlaTitle1),
                            out(WMPnBrowserBox),
                            out(ButtonBox1),
                            out(LiveBcastBox),
                            out(MdemSpdBox),
                            out(LinkBox),
                            {OrlaTitle2, 16, 10},
                            {MinimizeButton, 208, 13},
                            {ExitButton, 228, 13},
                            {DisplayQuestion, 9, 33},
                            {Tanong, 28, 35},
                            {AlwaysOnTop, 10, 174},
                            {SmallScrn, 8, 193},
                            {BigScrn, 8, 208},
                            {QAContPlayBox, 24, 232},
                            {MiniViewerButtons, 105, 225},
                            frame(WMPnBrowserBox, VideoBox::MiniBox),
                            frame(WebBrowser1, VideoBox::SmallPane1),
                            frame(WebBrowser2, VideoBox::SmallPane2),
                            frame(WMP1, VideoBox::SmallPlayer),
                        }};

// Any value that is neither Large nor Small, Mini included, gets the Mini table.
const LayoutTable& tableOf(ViewerLayouts::Layout layout)
{
    switch (layout) {
    case ViewerLayouts::Large: return kLarge;
    case ViewerLayouts::Small: return kSmall;
    case ViewerLayouts::Mini: break;
    }
    return kMini;
}

void applyStep(const WindowControls& controls, const Step& step)
{
    QWidget* control = &controls.widget(step.control);
    // A parked control keeps its x: a control at (40, 300) parked ends at (40, Out).
    const int left = step.top == Out ? control->x() : step.left;
    // move keeps the control's size; setGeometry sets its place and size together.
    if (step.width == PlaceOnly)
        control->move(left, step.top);
    else
        control->setGeometry(left, step.top, step.width, step.height);
}

}  // namespace

ViewerLayouts::ViewerLayouts(QObject* parent, Window window)
    : QObject(parent)
    , m_window(std::move(window))
{
    // Layout buttons and tray items both lead to apply(): BigScrn acts as LargeViewer, SmallScrn
    // as SmallViewer, mnuTrayMedium gives Small and mnuTraySmall gives Mini.
    const struct {
        const char* name;
        Layout layout;
    } buttons[] = {{LargeViewer, Large},
                   {BigScrn, Large},
                   {SmallViewer, Small},
                   {SmallScrn, Small},
                   {MiniViewer, Mini}},
      items[] = {{mnuTrayLarge, Large}, {mnuTrayMedium, Small}, {mnuTraySmall, Mini}};
    const WindowControls& controls = *m_window.controls;
    for (const auto& b : buttons)
        connect(&controls.button(b.name), &ButtonEx::Click, this, [this, layout = b.layout] { apply(layout); });
    for (const auto& i : items)
        connect(&controls.action(i.name), &QAction::triggered, this, [this, layout = i.layout] { apply(layout); });
}

void ViewerLayouts::apply(Layout layout)
{
    const LayoutTable& table = tableOf(layout);
    QWidget* window = m_window.widget;
    // The picture is fetched once, then set both before the steps and again after the window has
    // its new size.
    const QPixmap picture = m_window.photos->Photo(table.photo);
    // A screen reader hears of the controls that come into view and go out.
    const AccessibleWidgets::ReachChanges reach(window->findChildren<QWidget*>());

    // A shown window is rearranged with its drawing held back, so that nobody
    // sees the controls on their way; a hidden one is rearranged as it is and
    // shown at the end.
    const bool shown = window->isVisible();
    if (shown)
        window->setUpdatesEnabled(false);

    m_window.setBackgroundPicture(picture);
    for (const Step& step : table.steps)
        applyStep(*m_window.controls, step);

    // Centres across the screen in twips: with a screen of 28800 twips and Large's 11930, the left
    // is 14400 - 5965 = 8435 twips. The top is always 0.
    const double screenTwips = Units::pixelsToTwips(m_window.windows->screenWidth(window));
    const double leftTwips = screenTwips / 2 - table.widthTwips / 2.0;
    window->setGeometry(Units::twipsToPixels(leftTwips), 0, Units::twipsToPixels(table.widthTwips),
                        Units::twipsToPixels(table.heightTwips));
    m_window.setBackgroundPicture(picture);

    // Drawing is turned back on only after the new geometry and background are in place, and a
    // single repaint then shows the finished layout.
    if (shown) {
        window->setUpdatesEnabled(true);
        window->repaint();
    } else {
        window->show();
    }
    // A window that was hidden to the notification area while minimised comes
    // back as a window, not as a minimised one.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}
