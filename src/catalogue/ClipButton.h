#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QRect>

// One clip button of the clip panel: a graphical push button with a picture and
// no caption. Its place and size are kept in the panel's own units; the pixel
// geometry follows from them. Focused, Space and Enter click it; a screen reader
// names it by its tooltip (the clip's title, or a question's number).
class ClipButton : public QAbstractButton {
    Q_OBJECT
public:
    // A button with this top lies far below the panel: out of view, out of reach.
    static constexpr int ParkedTop = 5000;

    ClipButton(int index, QWidget* parent);

    int index() const { return m_index; }

    QRect unitsRect() const { return m_units; }
    void setLeft(int units);
    void setTop(int units);
    void setWidth(int units);
    void setHeight(int units);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void place();

    int m_index;
    QRect m_units;
    QPixmap m_picture;
};
