#include "widgets/ButtonEx.h"

#include <QMouseEvent>
#include <QPainter>

ButtonEx::ButtonEx(QWidget* parent)
    : QWidget(parent)
{
}

void ButtonEx::setCaption(const QString& NewValue)
{
    m_caption = NewValue;
    update();
}

void ButtonEx::setValue(int NewValue)
{
    m_value = NewValue;
    update();
}

void ButtonEx::setSkinUp(const QPixmap& NewValue)
{
    m_skinUp = NewValue;
    update();
}

void ButtonEx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_skinUp.isNull()) {
        p.drawPixmap(0, 0, m_skinUp);
    } else {
        p.fillRect(rect(), isEnabled() ? QColor(0x30, 0x40, 0x60) : QColor(0x50, 0x50, 0x50));
    }
    p.setPen(Qt::white);
    p.drawText(rect().translated(m_pressed ? 1 : 0, m_pressed ? 1 : 0), Qt::AlignCenter, m_caption);
}

void ButtonEx::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    if (rect().contains(e->position().toPoint()))
        emit Click();
}
