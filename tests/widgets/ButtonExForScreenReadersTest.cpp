/*
 * Checks how ButtonEx presents itself to assistive technology through QAccessible: its role, name,
 * states and press action, and which buttons drop out of the accessibility tree. The helpers in
 * the anonymous namespace fetch a widget's accessible interface, list its actions, trigger its
 * press action and collect the objects behind its accessible children. Each test builds buttons
 * through ButtonFixture, changes one property or position, and reads the interface again. EventLog
 * records whether Click fired, so each test checks the accessible state and the click together.
 * The last test reads rendered pixels to check the focus ring.
 */
#include "widgets/ButtonFixture.h"
#include "widgets/OutOfView.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

// Every helper below starts from this lookup. The first test asserts a non-null result with
// ASSERT_NE before it relies on the interface.
QAccessibleInterface* face(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Returns an empty list when there is no action interface. This is how a button that nothing
// handles is expected to report that it has no actions.
QStringList actionsOf(QObject* o)
{
    QAccessibleActionInterface* actions = face(o)->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// Triggers the standard press action by name, which is the path a screen reader takes. The tests
// then see what it causes without any mouse or key event.
void pressAction(QObject* o)
{
    face(o)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Collects the QObject behind each accessible child, in index order. The out-of-view and covered
// tests use this list to see which buttons were left out of the tree.
QList<QObject*> accessibleChildren(QWidget* w)
{
    QList<QObject*> list;
    QAccessibleInterface* f = face(w);
    for (int i = 0; i < f->childCount(); ++i)
        list << f->child(i)->object();
    return list;
}

}  // namespace

using ButtonExForScreenReaders = ButtonFixture;

// The caption "&Go" gives the access key G, so the press binding is expected to be Alt+G. The
// tooltip serves as the accessible name, and the description stays empty until
// setAccessibleDescription supplies one.
TEST_F(ButtonExForScreenReaders, IsAPushButtonNamedByItsTooltipThatAPressClicks)
{
    ButtonEx* b = button();
    b->setCaption(QStringLiteral("&Go"));
    b->setToolTip(QStringLiteral("Daxmoor Live 1"));
    EventLog events(b);

    QAccessibleInterface* f = face(b);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->role(), QAccessible::Button);
    EXPECT_EQ(f->text(QAccessible::Name), "Daxmoor Live 1");
    EXPECT_EQ(f->text(QAccessible::Description), "");  // the tooltip is already its name
    EXPECT_TRUE(f->state().focusable);
    EXPECT_FALSE(f->state().disabled);
    EXPECT_FALSE(f->state().invisible);
    EXPECT_FALSE(f->state().checkable);
    // Press must be the first action. QList::value returns an empty string when the list is empty,
    // so an empty list fails this comparison instead of reading out of range.
    EXPECT_EQ(actionsOf(b).value(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList({"Alt+G"}));

    // After an accessible press, Click fires once and the drawn state is back to StateUp, so the
    // button is not left looking held down.
    pressAction(b);
    EXPECT_EQ(events, QStringList({"Click"}));
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);

    b->setAccessibleDescription(QStringLiteral("Watch the first channel"));
    EXPECT_EQ(f->text(QAccessible::Description), "Watch the first channel");
}

// A disabled button reports the disabled state and its press fires nothing. Enabling it again
// through the QWidget base pointer must update the accessible state and the clicking just as
// ButtonEx's own setEnabled does.
TEST_F(ButtonExForScreenReaders, APressOnADisabledButtonDoesNothing)
{
    ButtonEx* b = button();
    b->setToolTip(QStringLiteral("Exit"));
    EventLog events(b);
    b->setEnabled(false);
    EXPECT_TRUE(face(b)->state().disabled);
    pressAction(b);
    EXPECT_TRUE(events.isEmpty());
    // Enabled again (also through QWidget), it clicks.
    static_cast<QWidget*>(b)->setEnabled(true);
    EXPECT_FALSE(face(b)->state().disabled);
    pressAction(b);
    EXPECT_EQ(events, QStringList({"Click"}));
}

// Two latching buttons (Style 1, Value 1) are driven side by side: one by a real mouse press and
// release, the other by the accessible press. This shows that both paths flip Value the same way.
TEST_F(ButtonExForScreenReaders, APressFlipsALatchingButtonAsAMouseClickDoes)
{
    ButtonEx* byMouse = button();
    ButtonEx* byPress = button();
    byPress->move(20, 60);
    for (ButtonEx* b : {byMouse, byPress}) {
        b->setStyle(1);
        b->setValue(1);
        // An empty handler is connected because a button with no Click handler has no actions and
        // reports the Graphic role, as a later test shows.
        QObject::connect(b, &ButtonEx::Click, b, [] {});
    }
    EXPECT_TRUE(face(byPress)->state().checkable);
    for (int round = 0; round < 2; ++round) {
        const QPoint at(5, 5);
        mouse(byMouse, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(byMouse, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        pressAction(byPress);
        EXPECT_EQ(byPress->Value(), byMouse->Value()) << round;
        // Checked means Value == 0. After round 0 both values are 0 and the button reads as
        // checked. After round 1 both are back to 1 and it reads as unchecked.
        EXPECT_EQ(face(byPress)->state().checked, byPress->Value() == 0) << round;
        EXPECT_EQ(face(byPress)->state().checked, round == 0) << round;
    }
}

// The Click handler disables the button while it runs. The checks after the press show that the
// checked state is kept and reported even though the button is now disabled.
TEST_F(ButtonExForScreenReaders, AButtonThatKeepsAStateIsAToggleOnWhileItIsDisabled)
{
    ButtonEx* b = button();
    b->setToolTip(QStringLiteral("Always On Top"));
    b->setKeepsState(true);
    QObject::connect(b, &ButtonEx::Click, b, [b] { b->setEnabled(false); });
    EXPECT_TRUE(face(b)->state().checkable);
    EXPECT_FALSE(face(b)->state().checked);
    pressAction(b);
    EXPECT_TRUE(face(b)->state().checked);
    EXPECT_TRUE(face(b)->state().disabled);
}

// With no Click connection, the button reports the Graphic role, is not focusable and offers no
// actions, but it still exposes its accessible name.
TEST_F(ButtonExForScreenReaders, AButtonNothingHandlesIsAPictureWithoutActions)
{
    ButtonEx* background = button();
    background->setAccessibleName(QStringLiteral("Live channels"));
    EXPECT_EQ(face(background)->role(), QAccessible::Graphic);
    EXPECT_EQ(face(background)->text(QAccessible::Name), "Live channels");
    EXPECT_FALSE(face(background)->state().focusable);
    EXPECT_TRUE(actionsOf(background).isEmpty());
    // Once something handles its click, it is a button.
    QObject::connect(background, &ButtonEx::Click, background, [] {});
    EXPECT_EQ(face(background)->role(), QAccessible::Button);
}

// The table implies a threshold. The panel is 100 rows tall and each button 20. A top of 95 leaves
// 5 rows showing and counts as in view, while 96 leaves 4 and counts as out. At the top edge, -15
// leaves 5 rows and is in view, while -20 leaves none.
TEST_F(ButtonExForScreenReaders, ControlsOutOfViewAreNeitherShowingNorAmongTheChildren)
{
    auto* panel = new QWidget(&window);
    panel->setGeometry(10, 10, 200, 100);
    panel->show();
    auto* inView = new ButtonEx(panel);
    inView->move(5, 5);
    auto* parked = new ButtonEx(panel);
    auto* edge = new ButtonEx(panel);  // one pixel row inside the panel
    for (ButtonEx* b : {inView, parked, edge}) {
        b->resize(40, 20);
        b->setToolTip(b == inView ? "in view" : "parked");
        QObject::connect(b, &ButtonEx::Click, b, [] {});
        b->show();
    }
    EventLog events(parked);
    // Each entry is a top coordinate for the parked button, paired with whether that position must
    // count as out of view.
    const struct {
        int top;
        bool outOfView;
    } tops[] = {{1500, true}, {100, true}, {99, true}, {96, true}, {95, false}, {-20, true}, {-15, false}};
    for (const auto& t : tops) {
        parked->move(5, t.top);
        EXPECT_EQ(OutOfView::isOutOfView(parked), t.outOfView) << t.top;
        // Each position must agree in four places: OutOfView's own test, the invisible and
        // focusable states, and both ways of asking the panel for its children.
        EXPECT_EQ(face(parked)->state().invisible, t.outOfView) << t.top;
        EXPECT_EQ(face(parked)->state().focusable, !t.outOfView) << t.top;
        EXPECT_EQ(accessibleChildren(panel).contains(parked), !t.outOfView) << t.top;
        EXPECT_EQ(face(panel)->indexOfChild(face(parked)) >= 0, !t.outOfView) << t.top;
    }
    // A parked button's press does nothing.
    parked->move(5, 1500);
    // At top 1500 the parked button is out of view, so its press fires no Click even though a
    // handler is connected.
    pressAction(parked);
    EXPECT_TRUE(events.isEmpty());
    // A panel out of view takes its whole contents out with it.
    edge->move(60, 5);
    // Moving the panel itself below the window removes the panel from the window's children. It
    // also makes inView out of view, although inView has not moved relative to the panel.
    panel->move(10, 1500);
    EXPECT_FALSE(accessibleChildren(&window).contains(panel));
    EXPECT_TRUE(OutOfView::isOutOfView(inView));
    panel->move(10, 10);
    EXPECT_TRUE(accessibleChildren(&window).contains(panel));
    // Back in place, the panel lists inView and edge in creation order. Parked is not listed
    // because it is still at top 1500.
    EXPECT_EQ(accessibleChildren(panel), QList<QObject*>({inView, edge}));
}

TEST_F(ButtonExForScreenReaders, AButtonCoveredByAnotherIsOutOfReach)
{
    // Two that share one spot: the one created later lies above.
    ButtonEx* below = button();
    ButtonEx* above = button();
    for (ButtonEx* b : {below, above}) {
        b->setSkinUp(skinPicture({30, 20}, kRed));
        QObject::connect(b, &ButtonEx::Click, b, [] {});
    }
    // Both buttons get the same opaque 30 by 20 skin at the same spot. The later one hides the
    // earlier one completely, so only the earlier one counts as covered.
    EXPECT_TRUE(OutOfView::isCovered(below));
    EXPECT_FALSE(OutOfView::isCovered(above));
    EXPECT_FALSE(accessibleChildren(&window).contains(below));
    EXPECT_TRUE(accessibleChildren(&window).contains(above));
    // The one above hidden, the one below is there again.
    above->hide();
    EXPECT_FALSE(OutOfView::isCovered(below));
    above->show();
    // Partly uncovered, it is there.
    above->move(above->x() + 1, above->y());
    EXPECT_FALSE(OutOfView::isCovered(below));
    above->move(below->pos());
    // What lets the mouse through covers nothing.
    above->setAttribute(Qt::WA_TransparentForMouseEvents);
    EXPECT_FALSE(OutOfView::isCovered(below));
}

TEST_F(ButtonExForScreenReaders, TheFocusRingShowsOverEverySkinAtTheEdges)
{
    // The window is activated first so that setFocus can succeed; hasFocus is asserted right after
    // each call.
    QApplication::setActiveWindow(&window);
    // A white skin and a black one, both with see-through corners.
    for (quint32 colour : {0xFFFFFFu, 0x000000u}) {
        ButtonEx* b = button();
        b->setCaption(QString());
        // The 6 by 6 see-through square at the top-left lets the test read pixel (1, 1). Only the
        // ring or the background kGround can show there.
        b->setSkinUp(skinPicture({40, 20}, colour, QRect(0, 0, 6, 6)));
        b->setSkinFocus(std::nullopt);  // as most of the window's buttons: SkinUp while focused
        QObject::connect(b, &ButtonEx::Click, b, [] {});
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasFocus());
        const QImage shown = onScreen(b);
        // Along the top edge the ring is both black and white, over the skin
        // and over the see-through corner alike.
        QSet<QRgb> top;
        // Collects the distinct colours of the top row, with alpha masked off. Both pure white and
        // pure black must appear whatever the skin, so the ring stays visible on light and dark
        // skins alike.
        for (int x = 0; x < 40; ++x)
            top << (shown.pixel(x, 0) & 0xFFFFFF);
        EXPECT_TRUE(top.contains(0xFFFFFF) && top.contains(0x000000)) << colour;
        // Pixel (1, 1) lies inside the see-through corner, so without a ring it would show
        // kGround.
        EXPECT_NE(shown.pixel(1, 1) & 0xFFFFFF, kGround & 0xFFFFFF) << colour;
        // Inside, the skin as it is; unfocused, no ring.
        EXPECT_EQ(shown.pixel(20, 10) & 0xFFFFFF, rgbOf(colour) & 0xFFFFFF) << colour;
        b->clearFocus();
        EXPECT_EQ(onScreen(b).pixel(1, 1), kGround) << colour;
        // Focused by a click, it shows no ring until a key moves the focus.
        b->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(b->hasFocus());
        EXPECT_EQ(onScreen(b).pixel(1, 1), kGround) << colour;
        b->clearFocus();
        // After focus is cleared, the top row at x 20 shows the plain skin colour, so no ring is
        // left behind.
        EXPECT_EQ(onScreen(b).pixel(20, 0) & 0xFFFFFF, rgbOf(colour) & 0xFFFFFF) << colour;
        delete b;
    }
}
