#pragma once

#include <QLabel>

class QTimer;

// A short sign over the full-screen video ("Paused", "Muted", "Volume 55 %")
// that goes again after a moment, as desktop players show what a key did when
// there is no control bar to see it in. Over the engine's native window it is a
// native window of its own, in the top right corner of the window it lies in.
class FullScreenSign : public QLabel {
    Q_OBJECT
public:
    static constexpr int ShownMs = 1500;

    explicit FullScreenSign(QWidget* parent);

    // Shows the text for ShownMs; a new text starts the time again.
    void tell(const QString& text);
    // Places it again in its window's corner (after the window's resize).
    void place();

private:
    QTimer* m_timer;
};
