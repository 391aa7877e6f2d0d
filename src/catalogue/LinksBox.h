#pragma once

#include "model/ViewerState.h"

#include <QObject>

class ButtonEx;
class ClipPanel;
class MediaPlayer;
class PhotoStore;
class Shell;
class ViewerState;
class WebPane;
class QWidget;

// The links box: three buttons that turn the clip panel into a list of outside
// sources (radio stations, weather pictures, web sites) without touching what is
// playing, and one that opens the homepage in the user's default browser (or
// says in the player's status line that no browser could be opened).
class LinksBox : public QObject {
    Q_OBJECT
public:
    struct Controls {
        ClipPanel& panel;
        ViewerState& state;
        MediaPlayer& player;
        QWidget& wmp1;  // the player's view as the window placed it
        WebPane& webBrowser1;
        WebPane& webBrowser2;
        Shell& shell;
        const PhotoStore& photos;
        QWidget& displayQuestion;  // DisplayQuestion, which the radio list hides
        // The box's buttons.
        ButtonEx& supportedLinks;
        ButtonEx& iRadio;
        ButtonEx& satPic;
        ButtonEx& homepage;
    };

    // One entry of a list: its picture in the Photo store, its tooltip, its address.
    struct Entry {
        int picture;
        const char* tooltip;
        const char* address;
    };
    static const Entry RadioList[6];
    static const Entry PictureList[6];

    LinksBox(QObject* parent, const Controls& controls);

    void iRadio();
    void SatPic();
    void SupportedLinks();
    void Homepage();

private:
    // The reset before a list: every slot emptied, every clip button parked.
    void clearPanel(ClipMode mode, const char* title);
    void fillSlot(int k, int picture, const QString& tooltip);

    Controls m_c;
};
