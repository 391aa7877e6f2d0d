#pragma once

#include <QWidget>

// A window of its own that shows one widget over the whole screen. The widget
// is moved in as a child and moved out again before the frame goes, so the
// window manager only ever handles the frame: a child window that it managed
// as a top-level one could be taken back from it only by racing it.
//
// Each full screen uses a new frame. A window that the manager is still letting
// go of is never shown again, so a quick leave and enter cannot be mistaken
// for a window still on its way out.
class FullScreenFrame : public QWidget {
    Q_OBJECT
public:
    // Shows the frame over the screen that `origin` is on, with `content` in it.
    // The frame answers the keys of the origin's window (its actions).
    FullScreenFrame(QWidget& origin, QWidget& content);

    // Moves the content back into `home` and hides the frame; the frame is then
    // deleted on the next turn of the event loop.
    void release(QWidget& home);

signals:
    // The window manager asked to leave full screen by closing the frame. (Esc
    // reaches the video itself, or the window's own keys that the frame takes.)
    void leaveRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_content;
    QWidget* m_origin;
};
