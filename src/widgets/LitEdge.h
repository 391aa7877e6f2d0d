#pragma once

#include <QColor>
#include <QWidget>

// A thin lit edge drawn over the whole of another widget (a skinned button),
// on top of whatever that widget draws; it takes no mouse or keyboard input,
// so the widget beneath works as before. It follows its widget's size.
class LitEdge : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 2;
    static constexpr qreal CornerRadius = 4;
    static inline const QColor Colour{0x6f, 0xe3, 0xff};

    explicit LitEdge(QWidget& marked);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
