/*
 * Checks how ButtonEx draws by grabbing its pixels and comparing them with SystemColors entries
 * and the plain colours the fixture uses. Frame-mode tests cover the edges for each appearance,
 * value and focus, and the caption's colour, offset, access-key underline and embossed disabled
 * look. Skin-mode tests cover which picture each state shows, see-through pixels and the mask, and
 * how the size follows SkinUp and no other drawing. Further tests check that QWidget's setEnabled
 * and setFont reach the button's own properties, and that substitute fonts and the Wingdings
 * symbol mapping resolve.
 */
#include "ButtonFixture.h"
#include "widgets/PropertyStore.h"

#include <QFocusEvent>
#include <QFontInfo>

namespace {

using SystemColors::ButtonHighlight;
using SystemColors::ButtonShadow;
using SystemColors::DarkShadow3D;
using SystemColors::Light3D;
using SystemColors::WindowFrame;

// The bounding box of the pixels of one colour.
QRect pixelsOf(const QImage& image, QRgb colour)
{
    // A union of one-pixel rectangles, so it stays an empty QRect when the colour is absent; alpha
    // is masked off both sides so grabbed pixels match a colour given without it.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

void focusIn(ButtonEx* b)
{
    // The event goes straight to the button's handlers without making it the window's focus
    // widget.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(b, &in);
}

}  // namespace

TEST_F(ButtonFixture, SetValueDrawsItsStateUntilTheNextDrawing)
{
    ButtonEx* b = frameButton();
    ASSERT_EQ(b->DrawnState(), ButtonEx::StateUp);
    // Value 0 draws the down state at once.
    b->setValue(0);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown);
    b->setCaption(QStringLiteral("x"));
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown) << "other setters repaint the drawn state";
    // The resize redraws the button up although the value was set to 0: setValue's drawing lasts
    // only until the next drawing.
    b->resize(50, 20);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
}

TEST_F(ButtonFixture, EnablingDrawsUp)
{
    ButtonEx* frame = frameButton();
    frame->setValue(0);
    // Disabling a frame button keeps its down drawing; enabling it redraws it up.
    frame->setEnabled(false);
    EXPECT_EQ(frame->DrawnState(), ButtonEx::StateDown);
    frame->setEnabled(true);
    EXPECT_EQ(frame->DrawnState(), ButtonEx::StateUp);

    ButtonEx* skinned = button();
    skinned->setEnabled(false);
    EXPECT_EQ(skinned->DrawnState(), ButtonEx::StateDisabled);
    // The window disables buttons through QWidget too; the property follows.
    static_cast<QWidget*>(skinned)->setEnabled(true);
    EXPECT_TRUE(skinned->Enabled());
    EXPECT_EQ(skinned->DrawnState(), ButtonEx::StateUp);
    static_cast<QWidget*>(skinned)->setEnabled(false);
    EXPECT_FALSE(skinned->Enabled());
}

TEST_F(ButtonFixture, FrameModeEdges)
{
    struct Case {
        const char* name;
        int appearance;
        int state;
        bool focus;
        // Expected colours at (0,0), (1,1), (2,2), (w-1,h-1), (w-2,h-2); 0 is BackColor.
        quint32 corners[5];
        bool focusRect;
    };
    // 0 stands for BackColor, which these frame buttons show as red, so the checks below expect
    // rgbOf(kRed) for it.
    constexpr quint32 back = 0;
    // Fields are name, appearance, value and focus. With focus, a WindowFrame line takes the outer
    // pixel and the 3D edges move one pixel inward; appearances 0 and 2 draw no edges at value 1,
    // and then no focus rectangle either.
    const Case cases[] = {
        {"raised", 1, 1, false, {Light3D, ButtonHighlight, back, DarkShadow3D, ButtonShadow}, false},
        {"flat up has no edges", 0, 1, false, {back, back, back, back, back}, false},
        {"flat up hides the focus", 2, 1, true, {back, back, back, back, back}, false},
        {"over", 0, 2, false, {Light3D, ButtonHighlight, back, DarkShadow3D, ButtonShadow}, false},
        {"sunken", 2, 0, false, {ButtonShadow, DarkShadow3D, back, ButtonHighlight, Light3D}, false},
        {"raised, focused", 1, 1, true, {WindowFrame, Light3D, ButtonHighlight, WindowFrame, DarkShadow3D}, true},
        {"over, focused", 0, 2, true, {WindowFrame, Light3D, ButtonHighlight, WindowFrame, DarkShadow3D}, true},
        {"pressed, focused", 2, 0, true, {WindowFrame, ButtonShadow, back, WindowFrame, ButtonShadow}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh 40x20 button for each case, so focus and value do not carry over; it is deleted
        // at the end of the pass.
        ButtonEx* b = frameButton({40, 20});
        b->setAppearance(c.appearance);
        if (c.focus)
            focusIn(b);
        b->setValue(c.state);
        ASSERT_FALSE(b->isSkinMode());
        const QImage image = b->grab().toImage();
        // The outer corner and the pixels one and two in, at the top left and then the bottom
        // right of 40x20.
        const QPoint at[5] = {{0, 0}, {1, 1}, {2, 2}, {39, 19}, {38, 18}};
        for (int i = 0; i < 5; ++i) {
            const QRgb expected = c.corners[i] == back ? rgbOf(kRed) : systemRgb(c.corners[i]);
            EXPECT_EQ(image.pixel(at[i]), expected) << "at " << at[i].x() << "," << at[i].y();
        }
        // The dotted focus rectangle lies 4 pixels inside: every other pixel inverted.
        const QRgb inverted = qRgb(0, 255, 255);
        // (4,4) and (35,15) lie on the dotted rectangle, (5,4) is a gap between dots that keeps
        // the red ground, and (3,3) is just outside it.
        EXPECT_EQ(image.pixel(4, 4) == inverted, c.focusRect);
        EXPECT_EQ(image.pixel(35, 15) == inverted, c.focusRect);
        EXPECT_EQ(image.pixel(5, 4), rgbOf(kRed));
        EXPECT_EQ(image.pixel(3, 3) == inverted, false);
        delete b;
    }
}

// A flat frame-mode button on green with a large red "H" (yellow when highlighted).
static ButtonEx* captionButton(ButtonEx* b)
{
    b->resize(60, 30);
    b->setAppearance(0);
    b->setBackColor(kGreen);
    b->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    b->setForeColor(kRed);
    b->setHighlightColor(kYellow);
    b->setCaption(QStringLiteral("H"));
    return b;
}

TEST_F(ButtonFixture, CaptionColourOffsetAndMnemonic)
{
    ButtonEx* b = captionButton(frameButton());

    b->setValue(1);
    // At value 1 the red glyph's box sits near the middle of 60x30, about (30,15).
    const QRect up = pixelsOf(b->grab().toImage(), rgbOf(kRed));
    ASSERT_FALSE(up.isEmpty());
    EXPECT_NEAR(up.center().x(), 30, 2);
    EXPECT_NEAR(up.center().y(), 15, 3);
    b->setValue(2);
    EXPECT_EQ(pixelsOf(b->grab().toImage(), rgbOf(kYellow)), up) << "highlighted when over";
    b->setValue(0);
    // A press moves the same box one pixel right and down and keeps the highlight colour.
    EXPECT_EQ(pixelsOf(b->grab().toImage(), rgbOf(kYellow)), up.translated(1, 1))
        << "pressed: moved one pixel, highlighted until the mouse has left";
    // Hovering and then leaving ends the highlight, so the next press draws red at the moved
    // place.
    hover(b, {5, 5});
    ASSERT_TRUE(leave(b));
    b->setValue(0);
    EXPECT_EQ(pixelsOf(b->grab().toImage(), rgbOf(kRed)), up.translated(1, 1));

    b->setValue(1);
    // The offsets move the caption by exactly their pixels: (-5,3) from the up position.
    b->setCaptionOffsetX(-5);
    b->setCaptionOffsetY(3);
    EXPECT_EQ(pixelsOf(b->grab().toImage(), rgbOf(kRed)), up.translated(-5, 3));
    b->setCaptionOffsetX(0);
    b->setCaptionOffsetY(0);
    // The ampersand makes H the access key; its underline reaches lower than the plain glyph.
    b->setCaption(QStringLiteral("&H"));
    const QRect underlined = pixelsOf(b->grab().toImage(), rgbOf(kRed));
    EXPECT_GT(underlined.bottom(), up.bottom()) << "the access key is underlined";
}

TEST_F(ButtonFixture, DisabledCaptionIsEmbossed)
{
    ButtonEx* b = captionButton(frameButton());
    b->setEnabled(false);
    const QImage image = b->grab().toImage();
    // The disabled caption is drawn twice, in ButtonShadow and in ButtonHighlight, and not in
    // ForeColor.
    const QRect grey = pixelsOf(image, systemRgb(ButtonShadow));
    const QRect light = pixelsOf(image, systemRgb(ButtonHighlight));
    EXPECT_TRUE(pixelsOf(image, rgbOf(kRed)).isEmpty());
    ASSERT_FALSE(grey.isEmpty());
    EXPECT_EQ(light.bottomRight(), grey.bottomRight() + QPoint(1, 1)) << "a light copy one pixel down and right";
}

TEST_F(ButtonFixture, SkinStatesAndDisabledLook)
{
    ButtonEx* b = button();
    const QSize size(30, 12);
    // Each skin is one solid colour, so the centre pixel tells which picture is drawn.
    b->setSkinUp(skinPicture(size, kRed));
    b->setSkinOver(skinPicture(size, kGreen));
    b->setSkinDown(skinPicture(size, kYellow));
    b->setSkinFocus(skinPicture(size, kMagenta));
    b->setSkinDisabled(skinPicture(size, kGrey));
    b->setCaption(QString());
    const QPoint centre(15, 6);

    struct Step {
        const char* name;
        std::function<void()> act;
        quint32 colour;
        int drawn;
    };
    // Each step acts, then reads the centre pixel and DrawnState. Focus shows the focus skin at
    // up, and a state whose skin was cleared falls back to SkinUp's red while DrawnState still
    // names that state.
    const Step steps[] = {
        {"up", [&] { b->setValue(1); }, kRed, ButtonEx::StateUp},
        {"over", [&] { b->setValue(2); }, kGreen, ButtonEx::StateOver},
        {"down", [&] { b->setValue(0); }, kYellow, ButtonEx::StateDown},
        {"focused up",
         [&] {
             focusIn(b);
             b->setValue(1);
         },
         kMagenta, ButtonEx::StateUp},
        {"disabled", [&] { b->setEnabled(false); }, kGrey, ButtonEx::StateDisabled},
        {"disabled without its skin", [&] { b->setSkinDisabled(std::nullopt); }, kRed, ButtonEx::StateDisabled},
        {"enabled again",
         [&] {
             b->setEnabled(true);
             // The focus skin goes too, so the later steps show no magenta though the button still
             // has focus.
             b->setSkinFocus(std::nullopt);
         },
         kRed, ButtonEx::StateUp},
        {"no over skin",
         [&] {
             b->setSkinOver(std::nullopt);
             b->setValue(2);
         },
         kRed, ButtonEx::StateOver},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(pixel(b, centre), rgbOf(s.colour));
        EXPECT_EQ(b->DrawnState(), s.drawn);
    }
}

TEST_F(ButtonFixture, SkinSeeThroughPixelsAndSize)
{
    ButtonEx* b = button();
    b->setCaption(QString());
    // Left third in the see-through colour.
    b->setSkinUp(skinPicture({30, 12}, kRed, QRect(0, 0, 10, 12), kBlue));
    EXPECT_EQ(b->size(), QSize(30, 12)) << "size from the skin";
    QImage image = onScreen(b);
    EXPECT_EQ(image.pixel(5, 6), kGround);
    EXPECT_EQ(image.pixel(20, 6), rgbOf(kRed));
    EXPECT_FALSE(b->mask().contains(QPoint(5, 6))) << "the mouse over see-through pixels reaches what lies beneath";
    EXPECT_TRUE(b->mask().contains(QPoint(20, 6)));
    // The mask's hole means the window finds no child under a see-through pixel.
    EXPECT_EQ(window.childAt(b->geometry().topLeft() + QPoint(5, 6)), nullptr);
    EXPECT_EQ(window.childAt(b->geometry().topLeft() + QPoint(20, 6)), b);

    // A system colour names the see-through colour too.
    const quint32 light = SystemColors::fromColor(QColor::fromRgb(systemRgb(ButtonHighlight)));
    QPixmap twoPatches = skinPicture({30, 12}, kRed, QRect(0, 0, 10, 12), kBlue);
    QPainter(&twoPatches).fillRect(QRect(20, 0, 10, 12), QColor::fromRgb(systemRgb(ButtonHighlight)));
    // The see-through colour given as a system colour matches the skin pixels painted in that
    // system colour's RGB.
    b->setTransparentColor(SystemColors::system(ButtonHighlight));
    b->setSkinUp(twoPatches);
    image = onScreen(b);
    EXPECT_EQ(image.pixel(5, 6), rgbOf(kBlue)) << "blue is no longer see-through";
    EXPECT_EQ(image.pixel(25, 6), kGround) << "the system colour " << light << " is";

    // A skin without the colour is opaque all over.
    b->setSkinUp(skinPicture({24, 10}, kRed));
    EXPECT_EQ(b->size(), QSize(24, 10));
    image = onScreen(b);
    EXPECT_EQ(image.pixel(0, 0), rgbOf(kRed));
    EXPECT_EQ(image.pixel(23, 9), rgbOf(kRed));

    // An empty skin shows only the caption on a see-through ground and keeps the size.
    b->setSkinUp(QPixmap());
    b->resize(50, 30);
    b->setForeColor(kRed);
    b->setCaption(QStringLiteral("Go"));
    EXPECT_TRUE(b->isSkinMode());
    EXPECT_EQ(b->size(), QSize(50, 30));
    image = onScreen(b);
    EXPECT_EQ(image.pixel(0, 0), kGround);
    EXPECT_EQ(image.pixel(49, 29), kGround);
    EXPECT_FALSE(pixelsOf(image, rgbOf(kRed)).isEmpty());
    // The mask is empty here, so no part of the rectangle is cut out for the mouse, though the
    // ground shows through.
    EXPECT_TRUE(b->mask().isEmpty());

    // A wide skin: the size arithmetic adds a pixel.
    b->setSkinUp(skinPicture({240, 12}, kRed));
    // 240 gives 241, as the size table below also shows.
    EXPECT_EQ(b->size(), QSize(241, 12));
}

TEST(ButtonExSkinSize, FromPictureSize)
{
    // Picture edge and control edge: 1, 16, 100, 221, 223, 225 and 230 stay equal; 222, 226, 231,
    // 439, 440, 670 and 679 gain one pixel; 671, 678 and 680 gain two.
    const std::pair<int, int> cases[] = {
        {1, 1},     {16, 16},   {100, 100}, {221, 221}, {222, 223}, {223, 223}, {225, 225}, {226, 227}, {230, 230},
        {231, 232}, {439, 440}, {440, 441}, {670, 671}, {671, 673}, {678, 680}, {679, 680}, {680, 682},
    };
    for (const auto& [picture, control] : cases)
        EXPECT_EQ(ButtonEx::skinSize(QSize(picture, picture)), QSize(control, control)) << picture;
}

// The size comes from SkinUp when it is set; drawing a state never resizes.
TEST_F(ButtonFixture, SkinSizeIsSetWithTheSkinNotByDrawing)
{
    ButtonEx* b = button();
    b->setCaption(QString());
    b->setSkinOver(skinPicture({40, 20}, kGreen));
    b->setSkinDisabled(skinPicture({16, 8}, kGrey));
    b->setValue(0);
    // The log and the change list start after the setup, so they hold only what setSkinUp causes:
    // one resize and one SkinUp change.
    EventLog log(b);
    QStringList changes;
    QObject::connect(b, &ButtonEx::propertyChanged, b, [&](const QString& name) { changes.append(name); });

    b->setSkinUp(skinPicture({30, 12}, kRed));
    EXPECT_EQ(b->size(), QSize(30, 12));
    EXPECT_EQ(log, QStringList({"Resize"}));
    EXPECT_EQ(changes, QStringList({"SkinUp"}));
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown) << "the drawing it had is drawn again at the new size";

    log.clear();
    // Drawing each state, Over with its larger 40x20 skin included, must not change the size or
    // raise events.
    for (int state : {ButtonEx::StateOver, ButtonEx::StateUp, ButtonEx::StateDown, ButtonEx::StateOver}) {
        b->setValue(state);
        EXPECT_EQ(b->size(), QSize(30, 12)) << state;
    }
    // The 40x20 over skin is drawn from the top left, so (5,5) inside 30x12 is green.
    EXPECT_EQ(pixel(b, {5, 5}), rgbOf(kGreen)) << "a state's skin is drawn at the top left";
    b->setEnabled(false);
    b->setEnabled(true);
    EXPECT_EQ(b->size(), QSize(30, 12));
    EXPECT_TRUE(log.isEmpty()) << "drawing raised " << log.join(' ').toStdString();

    // Resized from outside, a skinned button goes back to its skin's size.
    b->resize(50, 30);
    EXPECT_EQ(b->size(), QSize(30, 12));
    // Two resizes: the one to 50x30 from outside and the one back to the skin's size.
    EXPECT_EQ(log, QStringList({"Resize", "Resize"}));

    // In frame mode the size is free; back in skin mode it is the skin's again.
    b->setAppearance(1);
    b->resize(50, 30);
    EXPECT_EQ(b->size(), QSize(50, 30));
    // With SkinUp set, appearance 2 gives skin mode again and the skin's size with it, while
    // appearance 1 gave frame mode.
    b->setAppearance(2);
    EXPECT_EQ(b->size(), QSize(30, 12));
}

TEST_F(ButtonFixture, FontSetThroughQWidgetIsTheFontProperty)
{
    ButtonEx* b = captionButton(frameButton());
    const QFont big(QStringLiteral("DejaVu Sans"), 18, QFont::Bold);
    // The reference drawing is made after ButtonEx's own font setter; the QWidget path below must
    // give the same pixels.
    const QImage drawnBig = [&] {
        b->setFont(big);
        return b->grab().toImage();
    }();
    b->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    QStringList changes;
    QObject::connect(b, &ButtonEx::propertyChanged, b, [&](const QString& name) { changes.append(name); });

    static_cast<QWidget*>(b)->setFont(big);
    EXPECT_EQ(b->Font(), big);
    EXPECT_EQ(changes, QStringList({"Font"}));
    EXPECT_EQ(b->grab().toImage(), drawnBig) << "drawn in the new font";
    MemoryPropertyStore store;
    b->writeProperties(store);
    // Stored as one comma-separated string that starts with the family and the point size.
    EXPECT_EQ(store.value("Font"), "DejaVu Sans,18,1");

    // The container's font does not reach a button's Font.
    changes.clear();
    QFont italic = window.font();
    italic.setItalic(true);
    italic.setPointSize(30);
    // A font set on the parent window, which Qt passes on to child widgets, leaves Font and the
    // change signal untouched.
    window.setFont(italic);
    EXPECT_EQ(b->Font(), big);
    EXPECT_TRUE(changes.isEmpty());
}

TEST(FontSubstitutes, WindowFontsResolveToInstalledOnes)
{
    // Maps font names that are not installed to installed families before any font is resolved.
    installFontSubstitutes();
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Wingdings", "DejaVu Sans"},
    };
    for (const auto& [asked, installed] : cases)
        EXPECT_EQ(QFontInfo(QFont(QLatin1String(asked), 10)).family(), QLatin1String(installed)) << asked;

    const QFont wingdings(QStringLiteral("Wingdings"), 10);
    // symbolText maps Wingdings codes 215 and 216 to the Unicode left and right triangles U+25C0
    // and U+25B6 and leaves 'a' as it is; for another family the text is unchanged.
    EXPECT_EQ(symbolText(wingdings, QString(QChar(215)) + QChar(216) + QLatin1Char('a')),
              QString(QChar(0x25C0)) + QChar(0x25B6) + QLatin1Char('a'));
    EXPECT_EQ(symbolText(QFont(QStringLiteral("Arial")), QString(QChar(215))), QString(QChar(215)));
    // The substitute family has glyphs for both triangles.
    EXPECT_TRUE(QFontMetrics(wingdings).inFontUcs4(0x25C0));
    EXPECT_TRUE(QFontMetrics(wingdings).inFontUcs4(0x25B6));
}

TEST_F(ButtonFixture, WingdingsArrowheadsPointLeftAndRight)
{
    ButtonEx* b = frameButton({30, 30});
    b->setAppearance(0);
    b->setBackColor(kGreen);
    b->setForeColor(kRed);
    b->setFont(QFont(QStringLiteral("Wingdings"), 16));
    // Returns the counts of red pixels in the leftmost and in the rightmost column of the glyph's
    // box.
    auto inkAt = [&](const QString& caption) {
        b->setCaption(caption);
        const QImage image = b->grab().toImage();
        const QRect box = pixelsOf(image, rgbOf(kRed));
        // The blunt side of an arrowhead has the longer column of ink.
        int left = 0, right = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            left += (image.pixel(box.left(), y) & 0xFFFFFF) == (rgbOf(kRed) & 0xFFFFFF);
            right += (image.pixel(box.right(), y) & 0xFFFFFF) == (rgbOf(kRed) & 0xFFFFFF);
        }
        return std::pair(left, right);
    };
    // For a left-pointing head the tip is on the left, so its column holds less ink than the base
    // on the right.
    const auto [leftTip, leftBase] = inkAt(QString(QChar(215)));
    EXPECT_LT(leftTip, leftBase) << "215 points left";
    const auto [rightBase, rightTip] = inkAt(QString(QChar(216)));
    EXPECT_GT(rightBase, rightTip) << "216 points right";
}
