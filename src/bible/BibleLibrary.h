#pragma once

#include <QList>
#include <QObject>

class ButtonEx;
class ClipPanel;
class PhotoStore;
class ViewerState;
class QWidget;
class WebPane;

// The Bible strip: nine collection buttons (songs and others, and the New
// Testament in eight languages) that load their collection into the clip panel,
// and two arrow buttons that move the strip between its two positions. A
// collection's clips open pages in the page pane, so a load also gives that pane
// the frame the pages are shown in. The player is left alone.
class BibleLibrary : public QObject {
    Q_OBJECT
public:
    static constexpr int ScrollStep = 120;

    struct Controls {
        QWidget& strip;                // BibleButBoxIn
        QList<ButtonEx*> collections;  // the collections' buttons, collection 1 first
        ButtonEx& scrollLeft;          // BibleScrollLeft
        ButtonEx& scrollRight;         // BibleScrollRight
    };

    BibleLibrary(QObject* parent, const Controls& controls, ClipPanel& panel, ViewerState& state, WebPane& webBrowser1,
                 WebPane& webBrowser2, const PhotoStore& photos);

    // Loads collection n (1 to 9), as a click on its button does; any other
    // number changes nothing.
    void load(int n);
    void BibleScrollLeft();
    void BibleScrollRight();
    // The strip's left edge inside its window, in pixels: 0 at start, or -ScrollStep.
    int stripLeft() const { return m_left; }

private:
    void moveStrip(int left);

    QWidget* m_strip;
    int m_left = 0;
    ClipPanel& m_panel;
    ViewerState& m_state;
    WebPane& m_webBrowser1;
    WebPane& m_webBrowser2;
    const PhotoStore& m_photos;
};
