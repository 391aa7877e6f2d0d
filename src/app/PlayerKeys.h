#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>

class LiveChannels;
class MediaPlayer;
class QWidget;
class VideoCommands;

// The player's keys: Space pauses and resumes, F switches full screen on and
// off, Esc leaves it, M mutes and unmutes, Up and Down change the volume,
// Page Down and Page Up step through the seven live channels, and Left and Right
// seek 10 s back and forth in a recorded clip. They are actions
// of the window, so they work whichever control has the focus, and the
// player's full-screen window takes them over from the window.
//
// A key stays with the focused control that uses it: a text box keeps the keys
// it types and edits with (Qt asks it first), a clip button its Space and Enter,
// and a key keeper (a browser pane, the question box) keeps all of these keys,
// for its page or its scrolling. An open menu keeps its keys. The skinned
// buttons turn no key into a click, so the player's keys go past them.
class PlayerKeys : public QObject {
    Q_OBJECT
public:
    static constexpr int VolumeStep = 5;
    static constexpr qint64 SeekStepMs = 10000;

    struct Binding {
        QKeySequence key;
        const char* action;  // the objectName of the window's action
    };
    static const QList<Binding>& bindings();

    PlayerKeys(QObject* parent, QWidget& window, MediaPlayer& player, VideoCommands& video, LiveChannels& live,
               const QList<QWidget*>& keyKeepers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addAction(const char* name, bool autoRepeat, std::function<void()> run);

    QWidget& m_window;
};
