/*
 * Holds the picture button's property setters and its sizing to the skin. Nearly every setter
 * stores its value, redraws with the state already drawn through DrawButton, and emits
 * propertyChanged through changed(). The constructors run construct() first, which creates the
 * exit-poll timer and the default size, and only then set the properties. Appearance and the skin
 * setters can resize the button to fit its SkinUp picture. The caption also produces the
 * access-key shortcut and the accessible name.
 */
#include "widgets/ButtonEx.h"

#include "widgets/StoredValues.h"
#include "widgets/SystemColors.h"
#include "widgets/Units.h"

#include <QApplication>
#include <QShortcut>
#include <QTimer>
#include <cmath>

namespace {

// A length of a skin picture as the button takes it: the picture's pixels in
// hundredths of a millimetre (96 dots per inch), divided by 1.76 and taken as
// twips.
int skinPixels(int pixels)
{
    // A 100-pixel side gives 100 * 2540 / 96 = 2645.83, rounded to 2646 hundredths of a
    // millimetre; divided by 1.76 that is 1503.4 twips, which Units then turns into pixels.
    const double himetric = std::lround(pixels * 2540.0 / 96.0);
    return Units::twipsToPixels(himetric / 1.76);
}

Qt::CursorShape cursorShape(qint16 kind)
{
    // Kinds 0 and 99 are handled in applyCursor before this. Kinds 1, 4 and any unlisted value
    // fall through to the arrow.
    switch (kind) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

// ---- creation ----

ButtonEx::ButtonEx(QWidget* parent)
    : QWidget(parent)
{
    // construct() runs first so the default 80 x 24 size already exists when the setters call
    // fitToSkin and replace it.
    construct();
    initProperties();
}

ButtonEx::ButtonEx(const PropertyStore& store, QWidget* parent)
    : QWidget(parent)
{
    construct();
    readProperties(store);
}

ButtonEx::~ButtonEx() = default;

void ButtonEx::construct()
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The timer is parented to the button, so it is deleted with it. It is only created here;
    // starting it is left to the mouse handling.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(ExitPollInterval);
    m_timer1->setTimerType(Qt::CoarseTimer);
    connect(m_timer1, &QTimer::timeout, this, &ButtonEx::pollTick);
    resize(Units::twipsToPixels(1200), Units::twipsToPixels(360));
}

QFont ButtonEx::containerFont() const
{
    // A button without a parent falls back to the application font.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// ---- properties ----

void ButtonEx::changed(const char* name)
{
    emit propertyChanged(QLatin1String(name));
}

void ButtonEx::setAppearance(int NewValue)
{
    m_appearance = NewValue;
    // The drawn state is saved before fitToSkin, because a resize redraws the button in the up
    // state. The saved state is then drawn again.
    const int drawn = m_drawnState;
    fitToSkin();
    DrawButton(drawn);
    changed("Appearance");
}

void ButtonEx::setBackColor(quint32 NewValue)
{
    storeAndRepaint(m_backColor, NewValue, "BackColor");
}

void ButtonEx::setCaption(const QString& NewValue)
{
    m_caption = NewValue;
    m_accessKeys = accessKeyOf(NewValue);
    if (m_accessKeys.isEmpty()) {
        delete m_accessKey;
        m_accessKey = nullptr;
    } else {
        // The shortcut is made once and reused for later captions. It is deleted when a caption
        // has no access key.
        if (!m_accessKey) {
            m_accessKey = new QShortcut(this);
            connect(m_accessKey, &QShortcut::activated, this, [this] {
                // m_enabled is read when the key is pressed, not when the shortcut was made, so a
                // disabled button ignores Alt + key.
                if (m_enabled)
                    RaiseButtonEvent(Event::Click);
            });
        }
        // Only the first code point is used, in upper case: "&s" binds Alt+S. A surrogate pair
        // becomes one code point through toUcs4.
        const char32_t key = QChar::toUpper(m_accessKeys.toUcs4().value(0));
        m_accessKey->setKey(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    }
    updateAccessibleName();
    DrawButton(m_drawnState);
    changed("Caption");
}

QString ButtonEx::accessKeyOf(const QString& caption)
{
    const QChar amp(QLatin1Char('&'));
    qsizetype i = caption.indexOf(amp);
    while (i >= 0) {
        if (i + 1 >= caption.size())
            return QString();
        // For "A&&B&c" the "&" at 1 is followed by "&", so the search resumes at 3, finds the "&"
        // at 4 and returns "c". A "&" at the very end gives no key.
        if (caption[i + 1] != amp) {
            const bool pair = caption[i + 1].isHighSurrogate() && i + 2 < caption.size();
            return caption.mid(i + 1, pair ? 2 : 1);
        }
        i = caption.indexOf(amp, i + 2);
    }
    return QString();
}

QString ButtonEx::captionText(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" takes the character after it as literal, so "Save && &Quit" reads "Save & Quit".
        // A lone "&" at the end is dropped.
        if (caption[i] == QLatin1Char('&') && ++i >= caption.size())
            break;
        text += caption[i];
    }
    return text;
}

void ButtonEx::updateAccessibleName()
{
    // A non-empty tooltip wins over the caption.
    setAccessibleName(toolTip().isEmpty() ? captionText(m_caption) : toolTip());
}

void ButtonEx::setCaptionOffsetX(int NewValue)
{
    storeAndRepaint(m_captionOffsetX, NewValue, "CaptionOffsetX");
}

void ButtonEx::setCaptionOffsetY(int NewValue)
{
    storeAndRepaint(m_captionOffsetY, NewValue, "CaptionOffsetY");
}

void ButtonEx::setEnabled(bool NewValue)
{
    m_enabled = NewValue;
    // The flag is held only around the base call, so the enabled change that call raises can tell
    // it comes from this setter.
    m_settingEnabled = true;
    QWidget::setEnabled(NewValue);
    m_settingEnabled = false;
    // Enabling resets the look to up. Disabling redraws whatever state was last drawn.
    if (NewValue)
        m_drawnState = StateUp;
    DrawButton(m_drawnState);
    changed("Enabled");
}

void ButtonEx::setForeColor(quint32 NewValue)
{
    storeAndRepaint(m_foreColor, NewValue, "ForeColor");
}

void ButtonEx::setFont(const QFont& NewValue)
{
    // Every attribute is the button's own, so the container's font, whatever
    // it becomes, fills in none of them.
    QFont whole = NewValue;
    whole.setResolveMask(QFont::AllPropertiesResolved);
    m_settingFont = true;
    QWidget::setFont(whole);
    m_settingFont = false;
    DrawButton(m_drawnState);
    changed("Font");
}

void ButtonEx::setHighlightColor(quint32 NewValue)
{
    storeAndRepaint(m_highlightColor, NewValue, "HighlightColor");
}

void ButtonEx::setMouseIcon(const Picture& NewValue)
{
    m_mouseIcon = NewValue;
    applyCursor();
    changed("MouseIcon");
}

void ButtonEx::setMousePointer(int NewValue)
{
    m_mousePointer = NewValue;
    applyCursor();
    changed("MousePointer");
}

void ButtonEx::applyCursor()
{
    const qint16 kind = qint16(m_mousePointer);
    // Kind 99 with no icon object, or with an empty icon, acts like 0 and clears the cursor.
    if (kind == 0 || (kind == 99 && (!m_mouseIcon || m_mouseIcon->isNull()))) {
        unsetCursor();
    } else if (kind == 99) {
        setCursor(StoredValues::cursor(*m_mouseIcon));
    } else {
        setCursor(cursorShape(kind));
    }
}

void ButtonEx::setRightToLeft(bool NewValue)
{
    m_rightToLeft = NewValue;
    setLayoutDirection(NewValue ? Qt::RightToLeft : Qt::LeftToRight);
    DrawButton(m_drawnState);
    changed("RightToLeft");
}

void ButtonEx::setSkin(SkinRenderer::Skin skin, const Picture& picture, const char* name)
{
    m_skins.setPicture(skin, picture);
    // A new SkinUp may give a new size; a shown button gets that resize at
    // once, which draws it up. The drawing it had is drawn again after.
    const int drawn = m_drawnState;
    if (skin == SkinRenderer::Up)
        fitToSkin();
    DrawButton(drawn);
    changed(name);
}

void ButtonEx::setSkinDisabled(const Picture& NewValue)
{
    setSkin(SkinRenderer::Disabled, NewValue, "SkinDisabled");
}

void ButtonEx::setSkinDown(const Picture& NewValue)
{
    setSkin(SkinRenderer::Down, NewValue, "SkinDown");
}

void ButtonEx::setSkinFocus(const Picture& NewValue)
{
    setSkin(SkinRenderer::Focus, NewValue, "SkinFocus");
}

void ButtonEx::setSkinOver(const Picture& NewValue)
{
    setSkin(SkinRenderer::Over, NewValue, "SkinOver");
}

void ButtonEx::setSkinUp(const Picture& NewValue)
{
    setSkin(SkinRenderer::Up, NewValue, "SkinUp");
}

void ButtonEx::setStyle(int NewValue)
{
    storeAndRepaint(m_style, NewValue, "Style");
}

void ButtonEx::setToolTipText(const QString& NewValue)
{
    m_toolTipText = NewValue;
    changed("ToolTipText");
}

void ButtonEx::setTransparentColor(quint32 NewValue)
{
    // The see-through colour is given to the renderer before the redraw in storeAndRepaint, so
    // that redraw already uses it. System colours are resolved to RGB first.
    m_skins.setSeeThrough(SystemColors::toColor(NewValue).rgb());
    storeAndRepaint(m_transparentColor, NewValue, "TransparentColor");
}

void ButtonEx::setValue(int NewValue)
{
    m_value = NewValue;
    // Value is drawn as a state directly: 0 is StateDown and 1 is StateUp.
    DrawButton(NewValue);
    changed("Value");
}

void ButtonEx::setWhatsThisHelpID(int NewValue)
{
    m_whatsThisHelpID = NewValue;
    changed("WhatsThisHelpID");
}

bool ButtonEx::isSkinMode() const
{
    // A SkinUp object that holds an empty picture still counts as skin mode.
    return m_appearance == 2 && SkinUp().has_value();
}

void ButtonEx::setDisplayAsDefault(bool DisplayAsDefault)
{
    // This is not a property, so propertyChanged is not emitted.
    m_focusShown = DisplayAsDefault;
    DrawButton(m_drawnState);
}

// ---- size ----

QSize ButtonEx::skinSize(QSize pixels)
{
    return QSize(skinPixels(pixels.width()), skinPixels(pixels.height()));
}

void ButtonEx::fitToSkin()
{
    // An empty SkinUp picture leaves the current size as it is.
    if (!isSkinMode() || SkinUp()->isNull())
        return;
    const QSize target = skinSize(SkinUp()->size());
    // The button is resized only when the size differs, so an unchanged size raises no resize.
    if (target != size())
        resize(target);
}
