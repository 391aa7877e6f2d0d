#pragma once

#include <QLabel>

// A one-line label that shortens its text with an ellipsis where it does not
// fit, instead of growing; its text (and so what a screen reader reads) stays whole.
// The text is always plain: it may hold an address or a title from a server.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
