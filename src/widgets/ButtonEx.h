#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The window's own picture button. This is the plain stand-in: it shows its up
// skin (or a flat face with its caption) and raises Click on a press and release
// over it.
class ButtonEx : public QWidget {
    Q_OBJECT
public:
    explicit ButtonEx(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& NewValue);
    int Value() const { return m_value; }
    void setValue(int NewValue);
    QPixmap SkinUp() const { return m_skinUp; }
    void setSkinUp(const QPixmap& NewValue);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QString m_caption;
    int m_value = 1;
    QPixmap m_skinUp;
    bool m_pressed = false;
};
