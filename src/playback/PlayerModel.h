#pragma once

#include <QObject>
#include <QString>

// What the player is doing, in one place: its play state, the address it was
// last given and the generation of that address. Every set-URL, stop and close
// starts a new generation, so a watcher can tell "stopped again" from "still stopped".
// Changes happen on the GUI thread only, and each one is signalled, so whatever
// waits for the player goes on as soon as it changes. Beside them
// it holds what the player may tell the user: the title its caller gave the
// address, and whether a picture is on show; and the volume.
class PlayerModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int state() const { return m_state; }
    QString address() const { return m_address; }
    quint64 generation() const { return m_generation; }
    // The channel's or the clip's name, as the caller knows it; empty when not given.
    QString title() const { return m_title; }
    // Whether the engine shows a picture (a sound-only station shows none).
    bool showsVideo() const { return m_showsVideo; }
    // The player's volume, 0 to 100 (50 at start), whoever set it: the window's
    // keys, the control bar, the desktop's media controls.
    int volume() const { return m_volume; }

    // A new address (empty for a close) in the given state, as a new generation,
    // under the given title (none by default); it shows no picture yet.
    void startLoad(const QString& address, int state, const QString& title = QString());
    void setState(int state);
    void setTitle(const QString& title);
    void setShowsVideo(bool on);
    // Kept within 0 to 100.
    void setVolume(int volume);

signals:
    // After every change of the state, the address or the generation.
    void changed();
    void stateChanged(int state);
    // The title or the picture flag changed; neither is a change of state.
    void presentationChanged();
    void volumeChanged(int volume);

private:
    int m_state = 0;
    QString m_address;
    quint64 m_generation = 0;
    QString m_title;
    bool m_showsVideo = false;
    int m_volume = 50;
};
