/*
 * Keeps a picture and an optional background colour and repaints whenever either is set.
 * paintEvent fills with the colour only when it is valid, then draws the picture at the top-left
 * corner.
 */
#include "widgets/PictureBox.h"

#include "assets/HighDensityPictures.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_backColor.isValid())
        p.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        HighDensityPictures::draw(p, QPoint(0, 0), m_picture);
}
