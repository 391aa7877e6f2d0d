/*
 * Builds a styled plain-text label that tell() shows for ShownMs by restarting a single-shot timer
 * whose timeout hides it, while place() pins it to its parent's top right.
 */
#include "playback/FullScreenSign.h"

#include <QTimer>

FullScreenSign::FullScreenSign(QWidget* parent)
    : QLabel(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("fullScreenSign"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QLabel { background: #202226; color: #f0f0f0; padding: 8px 16px;"
                                 " border: 1px solid #3a3c42; font-size: 16pt; }"));
    hide();
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShownMs);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void FullScreenSign::tell(const QString& text)
{
    setText(text);
    setAttribute(Qt::WA_NativeWindow);
    place();
    show();
    raise();
    m_timer->start();
}

void FullScreenSign::place()
{
    constexpr int margin = 32;
    const QWidget* area = parentWidget();
    if (!area)
        return;
    const QSize size = sizeHint();
    // Sized to its sizeHint, 32 pixels in from the top and right edges; a hint 200 wide in a
    // parent 1920 wide goes at x 1688.
    setGeometry(area->width() - size.width() - margin, margin, size.width(), size.height());
}
