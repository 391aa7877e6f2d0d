/*
 * Puts the viewer on the session bus as an MPRIS player. The two adaptors turn bus calls and
 * property reads into calls on MprisService, which acts on the attached player, live channels and
 * question series. Changes from the player's model are gathered by changeSoon into one queued
 * sendChanges. sendChanges compares a fresh Shown snapshot with the last one and emits a single
 * PropertiesChanged with only the properties that differ. Nothing is sent until registerOn
 * succeeds; before attach, every query answers as a player with nothing loaded, and a Raise is
 * held back.
 */
#include "app/MprisService.h"

#include "playback/LiveChannels.h"
#include "playback/MediaPlayer.h"
#include "playback/PlayerStatus.h"
#include "playback/QuestionSeries.h"

#include <QDBusMessage>
#include <cmath>

namespace {

// MPRIS counts time in microseconds while the player reports milliseconds; every conversion
// between the two goes through this.
constexpr qlonglong kMicrosecondsPerMs = 1000;

}  // namespace

MprisService::MprisService(QObject* parent)
    : QObject(parent)
{
    // Both adaptors are children of the service and are exported with it by ExportAdaptors in
    // registerOn.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    // The baseline is the unattached state (Stopped, volume 0, nothing playable), so the first
    // sendChanges after attach reports everything that differs from it.
    m_shown = shownNow();
}

MprisService::~MprisService()
{
    if (m_registered)
        m_connection.unregisterObject(QLatin1String(ObjectPath));
}

bool MprisService::registerOn(const QDBusConnection& connection)
{
    // Returns false, and changes nothing, when already registered or the connection is down.
    if (m_registered || !connection.isConnected())
        return false;
    m_connection = connection;
    m_registered = m_connection.registerObject(QLatin1String(ObjectPath), this, QDBusConnection::ExportAdaptors);
    return m_registered;
}

void MprisService::attach(const Served& served)
{
    m_served.emplace(served);
    const PlayerModel& model = served.player.model();
    connect(&model, &PlayerModel::changed, this, &MprisService::changeSoon);
    connect(&model, &PlayerModel::presentationChanged, this, &MprisService::changeSoon);
    connect(&model, &PlayerModel::volumeChanged, this, &MprisService::changeSoon);
    // Pushes the attached player's state at once, without waiting for the model's first change.
    changeSoon();
    // A Raise that came over the bus before attach is carried out now.
    if (m_raiseWanted) {
        m_raiseWanted = false;
        raise();
    }
}

void MprisService::raise()
{
    if (m_served)
        m_served->raise();
    else
        m_raiseWanted = true;
}

void MprisService::quit()
{
    if (!m_served)
        return;
    // Ends the process once the caller's answer, sent when this call returns,
    // has reached the bus: the bus answers this connection's calls in the order
    // they come, so its answer to one made after says the answer is there.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A blocking GetId round trip of up to 1000 ms. When its answer arrives, the reply to
            // Quit has already been sent ahead of it. With no connection the program quits
            // straight away.
            if (m_connection.isConnected()) {
                m_connection.call(QDBusMessage::createMethodCall(
                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
                                  QDBus::Block, 1000);
            }
            m_served->quit();
        },
        Qt::QueuedConnection);
}

QString MprisService::playbackStatus() const
{
    if (!m_served)
        return QStringLiteral("Stopped");
    switch (m_served->player.playState()) {
    case MediaPlayer::Playing:
    case MediaPlayer::Buffering:
    case MediaPlayer::Transitioning:  // connecting: it is about to play
        return QStringLiteral("Playing");
    case MediaPlayer::Paused: return QStringLiteral("Paused");
    // Any other play state, including an unknown one, reads as Stopped.
    default: return QStringLiteral("Stopped");
    }
}

QDBusObjectPath MprisService::trackId() const
{
    // The reserved NoTrack path when nothing is attached or no address is loaded; otherwise the
    // path changes with each new address or title.
    if (!m_served || m_served->player.URL().isEmpty())
        return QDBusObjectPath(QLatin1String(NoTrack));
    return QDBusObjectPath(QLatin1String(TrackPathPrefix) + QString::number(m_track));
}

QVariantMap MprisService::metadata() const
{
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId()));
    // With nothing loaded, the map holds only the track id.
    if (!m_served || m_served->player.URL().isEmpty())
        return map;
    const PlayerModel& model = m_served->player.model();
    map.insert(QStringLiteral("xesam:title"), PlayerStatus::nameFor(model.title(), model.address()));
    map.insert(QStringLiteral("xesam:url"), model.address());
    // Length is left out when unknown, as for a live stream whose length is 0.
    if (const qlonglong length = lengthUs(); length > 0)
        map.insert(QStringLiteral("mpris:length"), length);
    return map;
}

double MprisService::volume() const
{
    // The player's volume of 0 to 100 becomes 0.0 to 1.0; for example, 75 gives 0.75.
    return m_served ? m_served->player.volume() / 100.0 : 0.0;
}

void MprisService::setVolume(double volume)
{
    // NaN and infinity are ignored; other values are clamped and rounded, so 0.334 sets 33 and 1.7
    // sets 100.
    if (m_served && std::isfinite(volume))
        m_served->player.setVolume(int(std::lround(qBound(0.0, volume, 1.0) * 100)));
}

qlonglong MprisService::lengthUs() const
{
    if (!m_served)
        return 0;
    return m_served->player.clipProgress().lengthMs * kMicrosecondsPerMs;
}

qlonglong MprisService::position() const
{
    if (!m_served)
        return 0;
    const MediaPlayer::Progress progress = m_served->player.clipProgress();
    // A clip with no length reports position 0, whatever time the player shows.
    return progress.lengthMs > 0 ? progress.timeMs * kMicrosecondsPerMs : 0;
}

bool MprisService::canPlay() const
{
    return m_served && !m_served->player.URL().isEmpty();
}

bool MprisService::canPause() const
{
    return canPlay();
}

bool MprisService::canSeek() const
{
    return m_served && m_served->player.clipProgress().seekable;
}

bool MprisService::canGoNext() const
{
    return m_served.has_value();
}

void MprisService::play()
{
    if (!canPlay())
        return;
    // Paused, it resumes; stopped, the address plays again from its start.
    MediaPlayer& player = m_served->player;
    const MediaPlayer::PlayState state = player.playState();
    // Playing, Buffering and Transitioning are left alone; togglePause resumes from Paused or
    // restarts from Stopped.
    if (state == MediaPlayer::Paused || state == MediaPlayer::Stopped)
        player.togglePause();
}

void MprisService::pause()
{
    if (!canPause())
        return;
    MediaPlayer& player = m_served->player;
    const MediaPlayer::PlayState state = player.playState();
    // Transitioning is not paused; only a clip that is actually playing or buffering toggles.
    if (state == MediaPlayer::Playing || state == MediaPlayer::Buffering)
        player.togglePause();
}

void MprisService::playPause()
{
    if (!m_served)
        return;
    const MediaPlayer::PlayState state = m_served->player.playState();
    // A Transitioning player goes to play(), which leaves it as it is.
    if (state == MediaPlayer::Playing || state == MediaPlayer::Buffering)
        pause();
    else
        play();
}

void MprisService::stop()
{
    if (!m_served)
        return;
    // A question series would only go on to its next question: it ends.
    QuestionSeries& series = m_served->series;
    // With a series running, only the series is stopped; the player is not stopped here.
    if (series.running()) {
        series.QAStop();
        return;
    }
    MediaPlayer& player = m_served->player;
    if (!player.URL().isEmpty() && player.playState() != MediaPlayer::Stopped)
        player.stop();
}

void MprisService::next()
{
    if (m_served)
        m_served->channels.step(1);
}

void MprisService::previous()
{
    if (m_served)
        m_served->channels.step(-1);
}

qlonglong MprisService::seek(qlonglong offsetUs)
{
    if (!canSeek())
        return -1;
    MediaPlayer& player = m_served->player;
    const MediaPlayer::Progress progress = player.clipProgress();
    // Clamped at the start: at 10,000 ms with an offset of -15,000,000 µs, the target is 0.
    const qlonglong target = qMax<qlonglong>(0, progress.timeMs * kMicrosecondsPerMs + offsetUs);
    // Past the end, the viewer steps to the next channel, and -1 keeps the adaptor from emitting
    // Seeked.
    if (target > progress.lengthMs * kMicrosecondsPerMs) {
        next();
        return -1;
    }
    // The target is truncated to whole milliseconds (1,234,567 µs seeks to 1234 ms), but the exact
    // microsecond target is returned.
    player.seekTo(target / kMicrosecondsPerMs);
    return target;
}

qlonglong MprisService::setPosition(const QDBusObjectPath& track, qlonglong positionUs)
{
    // A track id from before the last address or title change no longer matches, so the call is
    // refused.
    if (!canSeek() || track != trackId())
        return -1;
    MediaPlayer& player = m_served->player;
    if (positionUs < 0 || positionUs > player.clipProgress().lengthMs * kMicrosecondsPerMs)
        return -1;
    player.seekTo(positionUs / kMicrosecondsPerMs);
    return positionUs;
}

void MprisService::openUri(const QString&)
{
    // Only a bus caller gets the NotSupported error; a direct call does nothing.
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Vimora opens no address it is handed"));
}

MprisService::Shown MprisService::shownNow() const
{
    Shown shown;
    shown.status = playbackStatus();
    if (m_served) {
        const PlayerModel& model = m_served->player.model();
        shown.address = model.address();
        shown.title = model.title();
    }
    shown.lengthUs = lengthUs();
    shown.volume = volume();
    shown.canPlay = canPlay();
    shown.canPause = canPause();
    shown.canSeek = canSeek();
    return shown;
}

void MprisService::changeSoon()
{
    // Further changes in the same turn of the event loop join the send already queued.
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(this, &MprisService::sendChanges, Qt::QueuedConnection);
}

void MprisService::sendChanges()
{
    // Cleared first, so a change that arrives while sending queues a new send.
    m_changePending = false;
    const Shown now = shownNow();
    // A new address or title bumps m_track; the track id then changes, and Metadata is resent.
    const bool newTrack = now.address != m_shown.address || now.title != m_shown.title;
    if (newTrack)
        ++m_track;
    QVariantMap changed;
    if (now.status != m_shown.status)
        changed.insert(QStringLiteral("PlaybackStatus"), now.status);
    if (newTrack || now.lengthUs != m_shown.lengthUs)
        changed.insert(QStringLiteral("Metadata"), metadata());
    // An exact comparison holds, because the volume always comes from an integer divided by 100.
    if (now.volume != m_shown.volume)
        changed.insert(QStringLiteral("Volume"), now.volume);
    if (now.canPlay != m_shown.canPlay)
        changed.insert(QStringLiteral("CanPlay"), now.canPlay);
    if (now.canPause != m_shown.canPause)
        changed.insert(QStringLiteral("CanPause"), now.canPause);
    if (now.canSeek != m_shown.canSeek)
        changed.insert(QStringLiteral("CanSeek"), now.canSeek);
    // The snapshot moves on even when unregistered, so changes made before registration are never
    // sent later.
    m_shown = now;
    if (changed.isEmpty() || !m_registered)
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // PropertiesChanged takes the interface name, the changed values and an empty list of
    // invalidated names.
    signal << QLatin1String(PlayerInterface) << changed << QStringList();
    m_connection.send(signal);
}

MprisRootAdaptor::MprisRootAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service)
    , m_service(*service)
{
}

void MprisRootAdaptor::Raise()
{
    m_service.raise();
}

void MprisRootAdaptor::Quit()
{
    m_service.quit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service)
    , m_service(*service)
{
}

void MprisPlayerAdaptor::Next()
{
    m_service.next();
}

void MprisPlayerAdaptor::Previous()
{
    m_service.previous();
}

void MprisPlayerAdaptor::Pause()
{
    m_service.pause();
}

void MprisPlayerAdaptor::PlayPause()
{
    m_service.playPause();
}

void MprisPlayerAdaptor::Stop()
{
    m_service.stop();
}

void MprisPlayerAdaptor::Play()
{
    m_service.play();
}

void MprisPlayerAdaptor::Seek(qlonglong Offset)
{
    // Seeked is emitted only when the position actually moved; -1 means it stayed put.
    if (const qlonglong at = m_service.seek(Offset); at >= 0)
        emit Seeked(at);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position)
{
    if (const qlonglong at = m_service.setPosition(TrackId, Position); at >= 0)
        emit Seeked(at);
}

void MprisPlayerAdaptor::OpenUri(const QString& Uri)
{
    m_service.openUri(Uri);
}
