#pragma once

#include "playback/MediaPlayer.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

// The player in the notification area: the icon menu's Play/Pause and Mute,
// which act as Space and M do and are worded for the player's state each time
// the menu opens; and the icon's tip, which names what plays after the viewer's
// own name.
class TrayPlayerItems : public QObject {
    Q_OBJECT
public:
    struct Items {
        QMenu* menu;
        QAction* playPause;
        QAction* mute;
        // Sets the icon's tip.
        std::function<void(const QString&)> setTip;
    };

    TrayPlayerItems(QObject* parent, MediaPlayer& player, const Items& items, const QString& baseTip);

    // The tip for the player's state: what plays, where something plays.
    static QString tipFor(const QString& baseTip, MediaPlayer::PlayState playState, const QString& title);

private:
    void updateTip();

    MediaPlayer& m_player;
    Items m_items;
    QString m_baseTip;
    QString m_tip;
};
