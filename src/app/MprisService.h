#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class LiveChannels;
class MediaPlayer;
class QuestionSeries;

// The viewer as a media player on the session bus (MPRIS 2.2), as VLC, mpv and
// most players are, so that the desktop's media controls, its lock screen and
// the keyboard's media keys reach it: the object ObjectPath with the root
// interface (Raise, Quit, what the player is called) and the player interface
// (play state, the title the status line shows, play, pause, stop, the volume;
// Next and Previous step through the seven live channels as Page Down and Page
// Up do; the position and seeking where a recorded clip plays). Every change of
// a property is sent as PropertiesChanged, several in one turn of the event
// loop as one.
//
// The object is put on a connection first (registerOn), then the caller claims
// ServiceName for it; until the viewer is attached it answers as a player with
// nothing loaded, and a Raise waits for the viewer. The calls come through the
// event loop, on the window's thread.
// (The bus's context of a call to an adaptor is its object's: the service's.)
class MprisService : public QObject, public QDBusContext {
    Q_OBJECT
public:
    static constexpr const char* ServiceName = "org.mpris.MediaPlayer2.vimora";
    static constexpr const char* ObjectPath = "/org/mpris/MediaPlayer2";
    static constexpr const char* RootInterface = "org.mpris.MediaPlayer2";
    static constexpr const char* PlayerInterface = "org.mpris.MediaPlayer2.Player";
    static constexpr const char* Identity = "Vimora";
    // The installed desktop entry, dist/org.example.Vimora.desktop, without ".desktop".
    static constexpr const char* DesktopEntry = "org.example.Vimora";
    // The track id of nothing loaded, as the MPRIS interface reserves it.
    static constexpr const char* NoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
    // Track ids are this followed by a number that changes with each new
    // address or title.
    static constexpr const char* TrackPathPrefix = "/org/example/Vimora/Track/";

    // What the service serves; they outlive it, or it is destroyed first.
    struct Served {
        MediaPlayer& player;
        // Next and Previous step through them.
        LiveChannels& channels;
        // Stop ends a running series.
        QuestionSeries& series;
        // Brings the window back and in front.
        std::function<void()> raise;
        // Ends the program, as Sarado does.
        std::function<void()> quit;
    };

    explicit MprisService(QObject* parent = nullptr);
    ~MprisService() override;

    // Puts the object on the connection at ObjectPath; false where it cannot.
    bool registerOn(const QDBusConnection& connection);
    // Serves these from now on. A Raise asked for before is done now.
    void attach(const Served& served);

    // The root interface.
    void raise();
    // The program's exit, as Sarado's, once the caller has had its answer.
    void quit();

    // The player interface; the play state and the metadata as MPRIS words them.
    QString playbackStatus() const;
    QVariantMap metadata() const;
    QDBusObjectPath trackId() const;
    double volume() const;
    void setVolume(double volume);
    // In microseconds, where a recorded clip plays; 0 otherwise.
    qlonglong position() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    bool canGoNext() const;

    void play();
    void pause();
    void playPause();
    // Stops the player (and the question series, where one runs, as QAStop does).
    void stop();
    void next();
    void previous();
    // By an offset, in microseconds; past the end it moves on as next() does.
    // Returns where it went, or -1 where nothing moved.
    qlonglong seek(qlonglong offsetUs);
    // To a position of the track, in microseconds; -1 where nothing moved.
    qlonglong setPosition(const QDBusObjectPath& track, qlonglong positionUs);
    // The viewer opens no address it is handed: the caller is told so.
    void openUri(const QString& uri);

private:
    // What PropertiesChanged reports, as last sent.
    struct Shown {
        QString status;
        QString address;
        QString title;
        qlonglong lengthUs = 0;
        double volume = 0;
        bool canPlay = false;
        bool canPause = false;
        bool canSeek = false;
    };
    Shown shownNow() const;
    void changeSoon();
    void sendChanges();
    qlonglong lengthUs() const;

    std::optional<Served> m_served;
    QDBusConnection m_connection{QString()};
    bool m_registered = false;
    bool m_raiseWanted = false;
    bool m_changePending = false;
    Shown m_shown;
    // Counts the addresses and titles the player has had: the track id.
    quint64 m_track = 0;
};

// org.mpris.MediaPlayer2, on the service's object.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    explicit MprisRootAdaptor(MprisService* service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QLatin1String(MprisService::Identity); }
    QString desktopEntry() const { return QLatin1String(MprisService::DesktopEntry); }
    // The viewer opens no address it is handed.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public slots:
    void Raise();
    void Quit();

private:
    MprisService& m_service;
};

// org.mpris.MediaPlayer2.Player, on the service's object.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoNext)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    explicit MprisPlayerAdaptor(MprisService* service);

    QString playbackStatus() const { return m_service.playbackStatus(); }
    // Plays at its own speed only.
    double rate() const { return 1.0; }
    void setRate(double) { }
    QVariantMap metadata() const { return m_service.metadata(); }
    double volume() const { return m_service.volume(); }
    void setVolume(double volume) { m_service.setVolume(volume); }
    qlonglong position() const { return m_service.position(); }
    bool canGoNext() const { return m_service.canGoNext(); }
    bool canPlay() const { return m_service.canPlay(); }
    bool canPause() const { return m_service.canPause(); }
    bool canSeek() const { return m_service.canSeek(); }
    bool canControl() const { return true; }

public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
    void OpenUri(const QString& Uri);

signals:
    void Seeked(qlonglong Position);

private:
    MprisService& m_service;
};
