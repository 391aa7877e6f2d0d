// ButtonEx: drawing into the surface image, which paint events show.

#include "widgets/ButtonEx.h"

#include "widgets/EdgePainter.h"
#include "widgets/FontSubstitutes.h"
#include "widgets/SystemColors.h"

#include <QPainter>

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

void ButtonEx::DrawSkin(int state, bool focus)
{
    m_drawnState = state;
    if (!m_enabled) {
        state = StateDisabled;
        m_drawnState = StateDisabled;
    } else if (focus && state == StateUp) {
        state = StateFocus;
    }
    // The state's own skin, or SkinUp; the button's size is SkinUp's (fitToSkin).
    const SkinRenderer::Decoded* skin = m_skins.shown(state);
    if (!skin)
        return;
    QPainter p(&m_surface);
    p.drawImage(0, 0, skin->image);
    m_surfaceMask = skin->region;
}

void ButtonEx::DrawEdges(int state, bool focus)
{
    using namespace EdgePainter;
    QPainter p(&m_surface);
    const int w = width();
    const int h = height();
    p.fillRect(QRect(0, 0, w, h), SystemColors::toColor(m_backColor));
    QRect r(0, 0, w, h);
    switch (state) {
    case StateUp:
        if (m_appearance == 1) {
            if (focus)
                drawEdge(p, r, Outer, Rect | Adjust | Mono);
            drawEdge(p, r, Raised, Rect);
        } else {
            focus = false;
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
    default:
        focus = false;
        break;
    }
    if (focus)
        drawFocusRect(p, QRect(QPoint(4, 4), QPoint(w - 5, h - 5)));
    m_drawnState = state;
}

void ButtonEx::DrawCaption(int state)
{
    const bool highlighted = state == StateOver || (state == StateDown && m_lastMouseEvent != Event::MouseExit);
    const QColor colour = SystemColors::toColor(highlighted ? m_highlightColor : m_foreColor);

    const QFont& captionFont = font();
    const QString text = symbolText(captionFont, m_caption);
    const QFontMetrics metrics(captionFont, &m_surface);
    const int pressed = state == StateDown ? 1 : 0;
    const int x = width() / 2 - metrics.horizontalAdvance(text) / 2 + m_captionOffsetX + pressed;
    const int y = height() / 2 - metrics.height() / 2 + m_captionOffsetY + pressed;

    QPainter p(&m_surface);
    p.setFont(captionFont);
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
