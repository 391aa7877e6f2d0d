#pragma once

#include <QList>
#include <QObject>
#include <QRect>

#include "search/SearchItem.h"

class MediaPlayer;
class QAbstractButton;
class SearchBox;
class SearchIndexBuilder;
class QWidget;

// Opens the search box: Ctrl+F or "/" anywhere in the window, or the
// magnifier button. Not in full screen, and not while a text box or a key
// keeper (a browser pane, the question box) has the keys: they keep theirs.
// The box lies over the clip panel and its title where the layout shows them
// (the large and small viewers), else over the video (the mini viewer).
//
// Nothing of the box is made before it first opens, so the window's start
// pays only for the magnifier. The index is built once the window has been
// shown, after the start-up's first round of events; a box opened before that
// asks for it at once and fills as soon as it comes.
class SearchOpening : public QObject {
    Q_OBJECT
public:
    struct Window {
        QWidget& window;
        QWidget& clipTitle;  // ClipTitle1
        QWidget& clipPanel;  // ClipButton
        QWidget& videoBox;   // WMPnBrowserBox
        // DisplayQuestion: the magnifier lies beneath it, where every layout
        // leaves the margin free.
        QWidget& questionButton;
    };

    SearchOpening(QObject* parent, const Window& window, SearchIndexBuilder& builder, MediaPlayer& player,
                  const QList<QWidget*>& keyKeepers);

    // Opens the box where the layout wants it, unless the player is in full screen.
    void open();
    // Where the box lies in the layout the window has now, in its coordinates.
    QRect area() const;
    QAbstractButton* button() const { return m_button; }
    // The box, made now if it has not been yet.
    SearchBox& box();

signals:
    // A result was chosen in the box.
    void activated(const SearchItem& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeButton();

    Window m_w;
    SearchBox* m_box = nullptr;
    SearchIndexBuilder& m_builder;
    MediaPlayer& m_player;
    QAbstractButton* m_button = nullptr;
    bool m_shown = false;
};
