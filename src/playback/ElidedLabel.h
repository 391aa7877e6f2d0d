#pragma once

#include <QLabel>

// A one-line label that shortens its text with an ellipsis where it does not
// fit, instead of growing; its text (and so what a screen reader reads) stays whole.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
