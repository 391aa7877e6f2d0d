#include "widgets/ButtonEx.h"

#include "widgets/FontSubstitutes.h"
#include "widgets/PropertyStore.h"
#include "widgets/StoredValues.h"
#include "widgets/SystemColors.h"
#include "widgets/Units.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <cmath>

namespace {

// What a property is, for its new-instance value and its form in the store.
enum class Kind { Plain, Picture, Font };

struct PropertyRow {
    const char* name;
    Kind kind;
    QVariant absent;  // Plain only: also the new-instance value
};

constexpr quint32 ButtonFaceColour = SystemColors::system(SystemColors::ButtonFace);
constexpr quint32 ButtonTextColour = SystemColors::system(SystemColors::ButtonText);

// The properties in the order of the control's interface. A new instance gets
// the absent value, except that a picture gets an empty picture where a layout
// without the key gets none. Fonts are the container's font either way.
const PropertyRow kProperties[] = {
    {"Appearance", Kind::Plain, 2},
    {"BackColor", Kind::Plain, uint(ButtonFaceColour)},
    {"Caption", Kind::Plain, QStringLiteral("ButtonEx1")},
    {"CaptionOffsetX", Kind::Plain, 0},
    {"CaptionOffsetY", Kind::Plain, 0},
    {"Enabled", Kind::Plain, true},
    {"ForeColor", Kind::Plain, uint(ButtonTextColour)},
    {"Font", Kind::Font, {}},
    {"HighlightColor", Kind::Plain, uint(ButtonTextColour)},
    {"MouseIcon", Kind::Picture, {}},
    {"MousePointer", Kind::Plain, 0},
    {"RightToLeft", Kind::Plain, false},
    {"SkinDisabled", Kind::Picture, {}},
    {"SkinDown", Kind::Picture, {}},
    {"SkinFocus", Kind::Picture, {}},
    {"SkinOver", Kind::Picture, {}},
    {"SkinUp", Kind::Picture, {}},
    {"Style", Kind::Plain, 0},
    {"ToolTipText", Kind::Plain, QString()},
    {"TransparentColor", Kind::Plain, uint(0xFF0000)},
    {"Value", Kind::Plain, 1},
    {"WhatsThisHelpID", Kind::Plain, 0},
};

// The order the layout writes the keys in; TransparentColor comes twice.
const char* const kSaveOrder[] = {
    "Appearance", "Enabled", "BackColor", "Caption", "CaptionOffsetX", "CaptionOffsetY", "ForeColor",
    "Font", "HighlightColor", "RightToLeft", "TransparentColor", "MouseIcon", "MousePointer",
    "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp", "Style", "ToolTipText",
    "TransparentColor", "Value", "WhatsThisHelpID",
};

const PropertyRow& row(const char* name)
{
    for (const PropertyRow& r : kProperties) {
        if (qstrcmp(r.name, name) == 0)
            return r;
    }
    Q_UNREACHABLE();
}

QMetaProperty metaProperty(const char* name)
{
    const QMetaObject& mo = ButtonEx::staticMetaObject;
    return mo.property(mo.indexOfProperty(name));
}

// Width of the control's twips, as the skin picture's size gives them.
int skinPixels(int pixels)
{
    const double himetric = std::lround(pixels * 2540.0 / 96.0);
    return Units::twipsToPixels(himetric / 1.76);
}

qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    qint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

qint16 buttonMask(Qt::MouseButtons buttons)
{
    qint16 mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

// Virtual key codes as key handlers expect them (US layout for punctuation).
qint16 virtualKey(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return qint16(0x60 + key - Qt::Key_0);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return qint16(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(0x70 + key - Qt::Key_F1);
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk: return 0x6A;
        case Qt::Key_Plus: return 0x6B;
        case Qt::Key_Minus: return 0x6D;
        case Qt::Key_Period: return 0x6E;
        case Qt::Key_Slash: return 0x6F;
        default: break;
        }
    }
    static const QHash<int, qint16> table = {
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09}, {Qt::Key_Backtab, 0x09}, {Qt::Key_Clear, 0x0C},
        {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D}, {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12}, {Qt::Key_Pause, 0x13}, {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24}, {Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26}, {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28}, {Qt::Key_Print, 0x2C}, {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F}, {Qt::Key_Meta, 0x5B}, {Qt::Key_Menu, 0x5D}, {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91},
        // Shifted digits keep their key's code.
        {Qt::Key_Exclam, 0x31}, {Qt::Key_At, 0x32}, {Qt::Key_NumberSign, 0x33}, {Qt::Key_Dollar, 0x34},
        {Qt::Key_Percent, 0x35}, {Qt::Key_AsciiCircum, 0x36}, {Qt::Key_Ampersand, 0x37},
        {Qt::Key_Asterisk, 0x38}, {Qt::Key_ParenLeft, 0x39}, {Qt::Key_ParenRight, 0x30},
        {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Equal, 0xBB}, {Qt::Key_Plus, 0xBB},
        {Qt::Key_Comma, 0xBC}, {Qt::Key_Less, 0xBC}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Underscore, 0xBD},
        {Qt::Key_Period, 0xBE}, {Qt::Key_Greater, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
        {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
        {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC},
        {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
        {Qt::Key_QuoteDbl, 0xDE},
    };
    return table.value(key, 0);
}

Qt::CursorShape cursorShape(qint16 kind)
{
    switch (kind) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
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

// Classic 3-D edges on a rectangle whose right and bottom are exclusive.
namespace Edge {

constexpr int RaisedOuter = 0x1;
constexpr int SunkenOuter = 0x2;
constexpr int RaisedInner = 0x4;
constexpr int SunkenInner = 0x8;
constexpr int Outer = RaisedOuter | SunkenOuter;
constexpr int Raised = RaisedOuter | RaisedInner;
constexpr int Sunken = SunkenOuter | SunkenInner;

constexpr int Rect = 0x000F;
constexpr int Adjust = 0x2000;
constexpr int Flat = 0x4000;
constexpr int Mono = 0x8000;

QColor sys(quint32 index)
{
    return SystemColors::toColor(SystemColors::system(index));
}

// One line of each side: top and left in `topLeft`, then bottom and right in
// `bottomRight`, which so owns the top-right and bottom-left corners.
void drawFrame(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// Draws the edge kinds in `edge` (outer line first, then the inner one inside
// it) and, with Adjust, shrinks `r` by the lines drawn.
void draw(QPainter& p, QRect& r, int edge, int flags)
{
    using namespace SystemColors;
    QRect area = r;
    if (edge & Outer) {
        QColor tl, br;
        if (flags & Mono)
            tl = br = sys(WindowFrame);
        else if (flags & Flat)
            tl = br = sys(ButtonShadow);
        else if (edge & RaisedOuter)
            tl = sys(Light3D), br = sys(DarkShadow3D);
        else
            tl = sys(ButtonShadow), br = sys(ButtonHighlight);
        drawFrame(p, area, tl, br);
        area.adjust(1, 1, -1, -1);
    }
    if (edge & (RaisedInner | SunkenInner)) {
        QColor tl, br;
        if (flags & Mono)
            tl = br = sys(5);
        else if (flags & Flat)
            tl = br = sys(ButtonFace);
        else if (edge & RaisedInner)
            tl = sys(ButtonHighlight), br = sys(ButtonShadow);
        else
            tl = sys(DarkShadow3D), br = sys(Light3D);
        drawFrame(p, area, tl, br);
        area.adjust(1, 1, -1, -1);
    }
    if (flags & Adjust)
        r = area;
}

// The dotted focus rectangle: every other pixel of its outline inverted.
void drawFocusRect(QPainter& p, const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    const QColor white(Qt::white);
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            p.fillRect(QRect(x, y, 1, 1), white);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.bottom() != r.top())
            dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left())
            dot(r.right(), y);
    }
    p.restore();
}

}  // namespace Edge

const QString kMouseEnter = QStringLiteral("MouseEnter");
const QString kMouseExit = QStringLiteral("MouseExit");

}  // namespace

// ---- creation and the layout store ----

ButtonEx::ButtonEx(QWidget* parent)
    : QWidget(parent)
{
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
    m_font = containerFont();
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1);
    connect(m_timer1, &QTimer::timeout, this, &ButtonEx::pollCursor);
    resize(Units::twipsToPixels(1200), Units::twipsToPixels(360));
}

QFont ButtonEx::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void ButtonEx::initProperties()
{
    for (const PropertyRow& r : kProperties) {
        QVariant value = r.absent;
        if (r.kind == Kind::Picture)
            value = QVariant::fromValue(Picture(QPixmap()));
        else if (r.kind == Kind::Font)
            value = containerFont();
        metaProperty(r.name).write(this, value);
    }
}

void ButtonEx::readProperties(const PropertyStore& store)
{
    const QFont font = containerFont();
    for (const PropertyRow& r : kProperties) {
        const QString key = QLatin1String(r.name);
        QVariant value;
        switch (r.kind) {
        case Kind::Plain:
            value = store.read(key, r.absent);
            break;
        case Kind::Picture:
            value = QVariant::fromValue(StoredValues::picture(store.read(key, QVariant())));
            break;
        case Kind::Font:
            value = StoredValues::font(store.read(key, StoredValues::fontValue(font)), font);
            break;
        }
        metaProperty(r.name).write(this, value);
    }
}

void ButtonEx::writeProperties(PropertyStore& store) const
{
    const QString font = StoredValues::fontValue(containerFont());
    for (const char* name : kSaveOrder) {
        const PropertyRow& r = row(name);
        const QVariant value = metaProperty(name).read(this);
        const QString key = QLatin1String(name);
        switch (r.kind) {
        case Kind::Plain:
            store.write(key, value, r.absent);
            break;
        case Kind::Picture:
            store.write(key, StoredValues::pictureValue(value.value<Picture>()), QVariant());
            break;
        case Kind::Font:
            store.write(key, StoredValues::fontValue(value.value<QFont>()), font);
            break;
        }
    }
}

QStringList ButtonEx::propertyNames()
{
    QStringList names;
    for (const PropertyRow& r : kProperties)
        names.append(QLatin1String(r.name));
    return names;
}

namespace {

QString classInfo(const QString& key)
{
    const QMetaObject& mo = ButtonEx::staticMetaObject;
    const int i = mo.indexOfClassInfo(key.toLatin1().constData());
    return i < 0 ? QString() : QString::fromLatin1(mo.classInfo(i).value());
}

}  // namespace

QString ButtonEx::propertyDescription(const QString& name)
{
    return classInfo(QLatin1String("Property:") + name);
}

QString ButtonEx::eventDescription(const QString& name)
{
    return classInfo(QLatin1String("Event:") + name);
}

// ---- properties ----

void ButtonEx::changed(const char* name)
{
    emit propertyChanged(QLatin1String(name));
}

void ButtonEx::setAppearance(int NewValue)
{
    storeAndRepaint(m_appearance, NewValue, "Appearance");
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
        if (!m_accessKey) {
            m_accessKey = new QShortcut(this);
            connect(m_accessKey, &QShortcut::activated, this, [this] {
                if (m_enabled)
                    RaiseButtonEvent(QStringLiteral("Click"));
            });
        }
        const char32_t key = QChar::toUpper(m_accessKeys.toUcs4().value(0));
        m_accessKey->setKey(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    }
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
        if (caption[i + 1] != amp) {
            const bool pair = caption[i + 1].isHighSurrogate() && i + 2 < caption.size();
            return caption.mid(i + 1, pair ? 2 : 1);
        }
        i = caption.indexOf(amp, i + 2);
    }
    return QString();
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
    m_settingEnabled = true;
    QWidget::setEnabled(NewValue);
    m_settingEnabled = false;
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
    m_font = NewValue;
    QWidget::setFont(NewValue);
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

void ButtonEx::setSkinDisabled(const Picture& NewValue)
{
    m_skinImages.clear();
    storeAndRepaint(m_skinDisabled, NewValue, "SkinDisabled");
}

void ButtonEx::setSkinDown(const Picture& NewValue)
{
    m_skinImages.clear();
    storeAndRepaint(m_skinDown, NewValue, "SkinDown");
}

void ButtonEx::setSkinFocus(const Picture& NewValue)
{
    m_skinImages.clear();
    storeAndRepaint(m_skinFocus, NewValue, "SkinFocus");
}

void ButtonEx::setSkinOver(const Picture& NewValue)
{
    m_skinImages.clear();
    storeAndRepaint(m_skinOver, NewValue, "SkinOver");
}

void ButtonEx::setSkinUp(const Picture& NewValue)
{
    m_skinImages.clear();
    storeAndRepaint(m_skinUp, NewValue, "SkinUp");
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
    m_skinImages.clear();
    storeAndRepaint(m_transparentColor, NewValue, "TransparentColor");
}

void ButtonEx::setValue(int NewValue)
{
    m_value = NewValue;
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
    return m_appearance == 2 && m_skinUp.has_value();
}

void ButtonEx::setDisplayAsDefault(bool DisplayAsDefault)
{
    m_focusShown = DisplayAsDefault;
    DrawButton(m_drawnState);
}

QSize ButtonEx::skinSize(QSize pixels)
{
    return QSize(skinPixels(pixels.width()), skinPixels(pixels.height()));
}

// ---- drawing ----

void ButtonEx::beginSurface()
{
    const qreal ratio = devicePixelRatioF();
    m_surface = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_surface.setDevicePixelRatio(ratio);
    m_surface.fill(Qt::transparent);
}

void ButtonEx::DrawButton(int state)
{
    const bool focus = m_focusShown;
    m_surfaceMask = QRegion();
    beginSurface();
    if (m_style == 1) {
        if (m_value == 0)
            state = StateDown;
        else if (state != StateOver)
            state = StateUp;
    }
    if (isSkinMode())
        DrawSkin(state, focus && m_running);
    else
        DrawEdges(state, focus && m_running);
    DrawCaption(state);

    if (m_surfaceMask.isEmpty()) {
        if (!mask().isEmpty())
            clearMask();
    } else if (mask() != m_surfaceMask) {
        setMask(m_surfaceMask);
    }
    update();
}

const ButtonEx::SkinImage& ButtonEx::skinImage(const QPixmap& picture)
{
    auto it = m_skinImages.find(picture.cacheKey());
    if (it != m_skinImages.end())
        return *it;
    SkinImage skin;
    skin.image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb seeThrough = SystemColors::toColor(m_transparentColor).rgb() & 0xFFFFFF;
    for (int y = 0; y < skin.image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(skin.image.scanLine(y));
        for (int x = 0; x < skin.image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == seeThrough)
                line[x] = 0;
        }
    }
    skin.region = QRegion(QBitmap::fromImage(skin.image.createAlphaMask()));
    return *m_skinImages.insert(picture.cacheKey(), skin);
}

void ButtonEx::DrawSkin(int state, bool focus)
{
    m_drawnState = state;
    if (!m_enabled) {
        state = StateDisabled;
        m_drawnState = StateDisabled;
    } else if (focus && state == StateUp) {
        state = StateFocus;
    }

    Picture picture = m_skinUp;
    const Picture* replacement = nullptr;
    switch (state) {
    case StateDown: replacement = &m_skinDown; break;
    case StateOver: replacement = &m_skinOver; break;
    case StateDisabled: replacement = &m_skinDisabled; break;
    case StateFocus: replacement = &m_skinFocus; break;
    default: break;
    }
    if (replacement && replacement->has_value())
        picture = *replacement;
    if (!picture || picture->isNull())
        return;

    const SkinImage skin = skinImage(*picture);
    const QSize target = skinSize(picture->size());
    if (target != size()) {
        // A shown button gets its resize at once, and that draws it up; this
        // drawing then goes on over a fresh surface of the new size.
        const int drawn = m_drawnState;
        resize(target);
        m_drawnState = drawn;
        beginSurface();
    }
    QPainter p(&m_surface);
    p.drawImage(0, 0, skin.image);
    m_surfaceMask = skin.region;
}

void ButtonEx::DrawEdges(int state, bool focus)
{
    QPainter p(&m_surface);
    const int w = width();
    const int h = height();
    p.fillRect(QRect(0, 0, w, h), SystemColors::toColor(m_backColor));
    QRect r(0, 0, w, h);
    switch (state) {
    case StateUp:
        if (m_appearance == 1) {
            if (focus)
                Edge::draw(p, r, Edge::Outer, Edge::Rect | Edge::Adjust | Edge::Mono);
            Edge::draw(p, r, Edge::Raised, Edge::Rect);
        } else {
            focus = false;
        }
        break;
    case StateOver:
        if (focus)
            Edge::draw(p, r, Edge::Outer, Edge::Rect | Edge::Adjust | Edge::Mono);
        Edge::draw(p, r, Edge::Raised, Edge::Rect);
        break;
    case StateDown:
        if (focus) {
            Edge::draw(p, r, Edge::Outer, Edge::Rect | Edge::Adjust | Edge::Mono);
            Edge::draw(p, r, Edge::SunkenOuter, Edge::Rect | Edge::Flat);
        } else {
            Edge::draw(p, r, Edge::Sunken, Edge::Rect);
        }
        break;
    default:
        focus = false;
        break;
    }
    if (focus)
        Edge::drawFocusRect(p, QRect(QPoint(4, 4), QPoint(w - 5, h - 5)));
    m_drawnState = state;
}

void ButtonEx::DrawCaption(int state)
{
    const bool highlighted = state == StateOver || (state == StateDown && m_lastMouseEvent != kMouseExit);
    const QColor colour = SystemColors::toColor(highlighted ? m_highlightColor : m_foreColor);

    const QString text = symbolText(m_font, m_caption);
    const QFontMetrics metrics(m_font, &m_surface);
    const int pressed = state == StateDown ? 1 : 0;
    const int x = width() / 2 - metrics.horizontalAdvance(text) / 2 + m_captionOffsetX + pressed;
    const int y = height() / 2 - metrics.height() / 2 + m_captionOffsetY + pressed;

    QPainter p(&m_surface);
    p.setFont(m_font);
    p.setLayoutDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
    const QRect shown = metrics.boundingRect(QRect(), flags, text);
    const QRect box(x, y, qMax(1, shown.width()), metrics.height());
    if (m_enabled) {
        p.setPen(colour);
        p.drawText(box, flags, text);
    } else {
        // Embossed: a highlight one pixel down and right, the grey text above it.
        p.setPen(SystemColors::toColor(SystemColors::system(SystemColors::ButtonHighlight)));
        p.drawText(box.translated(1, 1), flags, text);
        p.setPen(SystemColors::toColor(SystemColors::system(SystemColors::ButtonShadow)));
        p.drawText(box, flags, text);
    }
}

void ButtonEx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}

// ---- events ----

void ButtonEx::RaiseButtonEvent(const QString& name)
{
    RaiseButtonEvent(name, EventArgs());
}

void ButtonEx::RaiseButtonEvent(const QString& name, const EventArgs& args)
{
    if (name == QLatin1String("Click"))
        emit Click();
    else if (name == QLatin1String("KeyDown"))
        emit KeyDown(args.code, args.shift);
    else if (name == QLatin1String("KeyPress"))
        emit KeyPress(args.code);
    else if (name == QLatin1String("KeyUp"))
        emit KeyUp(args.code, args.shift);
    else if (name == QLatin1String("MouseDown"))
        emit MouseDown(args.code, args.shift, args.x, args.y);
    else if (name == QLatin1String("MouseMove"))
        emit MouseMove(args.code, args.shift, args.x, args.y);
    else if (name == QLatin1String("MouseUp"))
        emit MouseUp(args.code, args.shift, args.x, args.y);
    else if (name == QLatin1String("Resize"))
        emit Resize();
    else if (name == kMouseEnter || name == kMouseExit) {
        const bool repeated = m_lastMouseEvent == name;
        m_lastMouseEvent = name;
        if (!repeated) {
            if (name == kMouseEnter)
                emit MouseEnter();
            else
                emit MouseExit();
        }
    }
}

ButtonEx::EventArgs ButtonEx::mouseArgs(const QMouseEvent* event, qint16 button) const
{
    const QPoint pos = event->position().toPoint();
    EventArgs args;
    args.code = button;
    args.shift = shiftMask(event->modifiers());
    args.x = float(Units::pixelsToTwips(pos.x()));
    args.y = float(Units::pixelsToTwips(pos.y()));
    return args;
}

void ButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_running && !m_timer1->isActive()) {
        m_timer1->start();
    } else if (event->buttons() == Qt::NoButton) {
        if (m_drawnState != StateOver)
            DrawButton(StateOver);
    } else if (event->buttons() == Qt::LeftButton) {
        if (m_drawnState != StateDown)
            DrawButton(StateDown);
    }
    const QPoint pos = event->position().toPoint();
    if (pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height()) {
        RaiseButtonEvent(kMouseEnter);
        RaiseButtonEvent(QStringLiteral("MouseMove"), mouseArgs(event, buttonMask(event->buttons())));
    }
}

void ButtonEx::pollCursor()
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    if (pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height()) {
        m_timer1->stop();
        RaiseButtonEvent(kMouseExit);
        if (m_drawnState != StateUp)
            DrawButton(StateUp);
    }
}

void ButtonEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        m_value = m_drawnState == StateDown ? 1 : 0;
        DrawButton(StateDown);
    }
    RaiseButtonEvent(QStringLiteral("MouseDown"), mouseArgs(event, buttonMask(event->button())));
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        DrawButton(StateUp);
    RaiseButtonEvent(QStringLiteral("MouseUp"), mouseArgs(event, buttonMask(event->button())));
    // The click: a left press and release, both over the button.
    const bool click = left && m_leftPressed && rect().contains(event->position().toPoint());
    if (left)
        m_leftPressed = false;
    if (click)
        RaiseButtonEvent(QStringLiteral("Click"));
}

void ButtonEx::keyPressEvent(QKeyEvent* event)
{
    EventArgs args;
    args.code = virtualKey(event);
    args.shift = shiftMask(event->modifiers());
    RaiseButtonEvent(QStringLiteral("KeyDown"), args);
    const QString text = event->text();
    if (!text.isEmpty()) {
        EventArgs ascii;
        ascii.code = qint16(text.front().unicode());
        RaiseButtonEvent(QStringLiteral("KeyPress"), ascii);
    }
}

void ButtonEx::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    EventArgs args;
    args.code = virtualKey(event);
    args.shift = shiftMask(event->modifiers());
    RaiseButtonEvent(QStringLiteral("KeyUp"), args);
}

void ButtonEx::focusInEvent(QFocusEvent*)
{
    m_focusShown = true;
    DrawButton(m_drawnState);
}

void ButtonEx::focusOutEvent(QFocusEvent*)
{
    m_focusShown = false;
    DrawButton(m_drawnState);
}

void ButtonEx::resizeEvent(QResizeEvent*)
{
    DrawButton(StateUp);
    RaiseButtonEvent(QStringLiteral("Resize"));
}

void ButtonEx::changeEvent(QEvent* event)
{
    // setEnabled through a QWidget pointer lands here: keep the property in step.
    if (event->type() == QEvent::EnabledChange && !m_settingEnabled) {
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_enabled)
            setEnabled(own);
    }
    QWidget::changeEvent(event);
}
