#pragma once

#include <QObject>
#include <functional>

class PhotoStore;
class QPixmap;
class QWidget;
class WindowControls;
class WindowSystem;

// The window's three arrangements: the large viewer with every panel, the small
// viewer with the video, the clip panel and the main buttons, and the mini
// viewer with little more than the video and the live buttons.
//
// A layout is a set of changes, not a picture of the window: it gives the window
// its background, moves the controls it names (those it does not want go to top
// 1500, out of view), sizes the window and centres it at the top of the screen,
// and ends with the window shown. Controls it does not name keep their places.
class ViewerLayouts : public QObject {
    Q_OBJECT
public:
    enum Layout { Large, Small, Mini };

    // Top at which a control lies below every window size.
    static constexpr int OutOfViewTop = 1500;

    struct Window {
        QWidget* widget = nullptr;
        // The window's controls that the layouts move and the buttons that choose them.
        const WindowControls* controls = nullptr;
        const PhotoStore* photos = nullptr;
        WindowSystem* windows = nullptr;
        std::function<void(const QPixmap&)> setBackgroundPicture;
    };

    // Wires the window's layout buttons (LargeViewer, BigScrn, SmallViewer,
    // SmallScrn, MiniViewer) and the icon menu's items to the layouts.
    ViewerLayouts(QObject* parent, Window window);

    void apply(Layout layout);

private:
    Window m_window;
};
