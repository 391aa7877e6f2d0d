#pragma once

#include <QPixmap>
#include <QWidget>

// A borderless container that draws a picture, or a plain colour, behind its
// children.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
    QColor m_backColor;
};
