// ButtonEx: drawing. A drawing settles what the surface shows and records it;
// the record becomes the surface image when the button is next painted.

#include "widgets/ButtonEx.h"

#include "widgets/EdgePainter.h"
#include "widgets/FontSubstitutes.h"
#include "widgets/SystemColors.h"

#include <QPainter>

void ButtonEx::DrawButton(int state)
{
    const bool focus = m_focusShown;
    m_surfaceMask = QRegion();
    m_drawing = Drawing();
    m_drawing.size = size();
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

    // The keyboard's focus ring lies over see-through skin pixels too.
    if (!m_surfaceMask.isEmpty() && showsFocusRing())
        m_surfaceMask += focusRingRegion(size());
    if (m_surfaceMask.isEmpty()) {
        if (!mask().isEmpty())
            clearMask();
    } else if (mask() != m_surfaceMask) {
        setMask(m_surfaceMask);
    }
    m_surfaceStale = true;
    update();
}

void ButtonEx::DrawSkin(int state, bool focus)
{
    m_drawing.skinMode = true;
    m_drawnState = state;
    if (!m_enabled) {
        state = StateDisabled;
        m_drawnState = StateDisabled;
    } else if (focus && state == StateUp) {
        state = StateFocus;
    }
    // The state's own skin, or SkinUp; the button's size is SkinUp's (fitToSkin).
    m_drawing.skinState = state;
    m_drawing.ratio = devicePixelRatioF();
    const SkinRenderer::Decoded* skin = m_skins.shown(state, m_drawing.ratio);
    if (!skin)
        return;
    m_drawing.skin = skin->image;
    m_surfaceMask = skin->region;
}

void ButtonEx::DrawEdges(int state, bool focus)
{
    // Up with Appearance 0 or 2 shows no edges and clears the focus; states
    // other than up, over and pressed show neither.
    if ((state == StateUp && m_appearance != 1) || (state != StateUp && state != StateOver && state != StateDown))
        focus = false;
    m_drawing.backColor = m_backColor;
    m_drawing.edgeState = state;
    m_drawing.appearance = m_appearance;
    m_drawing.focus = focus;
    m_drawnState = state;
}

void ButtonEx::DrawCaption(int state)
{
    const bool highlighted = state == StateOver || (state == StateDown && m_lastMouseEvent != Event::MouseExit);
    const int pressed = state == StateDown ? 1 : 0;
    m_drawing.caption = m_caption;
    m_drawing.font = font();
    m_drawing.colour = SystemColors::toColor(highlighted ? m_highlightColor : m_foreColor);
    m_drawing.captionOffset = QPoint(m_captionOffsetX + pressed, m_captionOffsetY + pressed);
    m_drawing.enabled = m_enabled;
    m_drawing.rightToLeft = m_rightToLeft;
}

void ButtonEx::paintDrawing(QImage& surface, const Drawing& drawing)
{
    QPainter p(&surface);
    if (drawing.skinMode) {
        // Between ratios (1.5) a double-size skin is scaled down smoothly.
        if (drawing.skin.devicePixelRatio() > surface.devicePixelRatio())
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!drawing.skin.isNull())
            p.drawImage(0, 0, drawing.skin);
    } else {
        paintEdges(p, drawing);
    }
    paintCaption(p, drawing);
}

void ButtonEx::paintEdges(QPainter& p, const Drawing& drawing)
{
    using namespace EdgePainter;
    const int w = drawing.size.width();
    const int h = drawing.size.height();
    p.fillRect(QRect(0, 0, w, h), SystemColors::toColor(drawing.backColor));
    QRect r(0, 0, w, h);
    const bool focus = drawing.focus;
    switch (drawing.edgeState) {
    case StateUp:
        if (drawing.appearance == 1) {
            if (focus)
                drawEdge(p, r, Outer, Rect | Adjust | Mono);
            drawEdge(p, r, Raised, Rect);
        }
        break;
    case StateOver:
        if (focus)
            drawEdge(p, r, Outer, Rect | Adjust | Mono);
        drawEdge(p, r, Raised, Rect);
        break;
    case StateDown:
        if (focus) {
            drawEdge(p, r, Outer, Rect | Adjust | Mono);
            drawEdge(p, r, SunkenOuter, Rect | Flat);
        } else {
            drawEdge(p, r, Sunken, Rect);
        }
        break;
    default: break;
    }
    if (focus)
        drawFocusRect(p, QRect(QPoint(4, 4), QPoint(w - 5, h - 5)));
}

void ButtonEx::paintCaption(QPainter& p, const Drawing& drawing)
{
    if (drawing.caption.isEmpty())
        return;
    const QFont& captionFont = drawing.font;
    const QString text = symbolText(captionFont, drawing.caption);
    const QFontMetrics metrics(captionFont, p.device());
    const int x = drawing.size.width() / 2 - metrics.horizontalAdvance(text) / 2 + drawing.captionOffset.x();
    const int y = drawing.size.height() / 2 - metrics.height() / 2 + drawing.captionOffset.y();

    p.setFont(captionFont);
    p.setLayoutDirection(drawing.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
    const QRect shown = metrics.boundingRect(QRect(), flags, text);
    const QRect box(x, y, qMax(1, shown.width()), metrics.height());
    if (drawing.enabled) {
        p.setPen(drawing.colour);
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
    const qreal ratio = devicePixelRatioF();
    if (m_drawing.skinMode && m_drawing.ratio != ratio) {
        // The button is now on a screen of another density than at the
        // drawing (or was drawn before it was shown): the skin for this one.
        m_drawing.ratio = ratio;
        const SkinRenderer::Decoded* skin = m_skins.shown(m_drawing.skinState, ratio);
        m_drawing.skin = skin ? skin->image : QImage();
    }
    if (m_surfaceStale || m_surface.devicePixelRatio() != ratio) {
        m_surfaceStale = false;
        m_surface = QImage(m_drawing.size * ratio, QImage::Format_ARGB32_Premultiplied);
        m_surface.setDevicePixelRatio(ratio);
        m_surface.fill(Qt::transparent);
        paintDrawing(m_surface, m_drawing);
    }
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
    if (showsFocusRing())
        paintFocusRing(p, rect());
}

bool ButtonEx::showsFocusRing() const
{
    // Only the keyboard's real focus, not one a click gave: the skins and the frame's dotted
    // rectangle show FocusShown as the control always has, and many skins have
    // no focus picture, or one that differs from SkinUp by a few pixels.
    return m_running && hasFocus() && !m_focusByMouse;
}

QRegion ButtonEx::focusRingRegion(QSize size)
{
    const QRect outer(QPoint(0, 0), size);
    return QRegion(outer).subtracted(
        QRegion(outer.adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth)));
}

void ButtonEx::paintFocusRing(QPainter& p, const QRect& rect)
{
    // White under black dashes: seen on a dark skin as on a light one, and
    // as wide in device pixels as the screen's density makes a pixel.
    const qreal half = FocusRingWidth / 2.0;
    const QRectF ring = QRectF(rect).adjusted(half, half, -half, -half);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, FocusRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(ring);
    p.setPen(QPen(Qt::black, FocusRingWidth, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawRect(ring);
}
