/*
 * Sorts each entry handed to the engine: an HTTP entry of a playlist is fetched by the viewer and,
 * if the fetch says so, played through the cut. sort() starts the fetch under a new ticket, and
 * sorted() takes only the latest ticket's answer. playing() arms a 250 ms timer at the first play
 * of a cut feed. watch() samples the guard until it passes or fails; a failure cancels the fetch
 * and marks the entry uncut for the session.
 */
#include "playback/VlcLiveFeed.h"

#include "playback/VlcEngine.h"

#include <QRegularExpression>

VlcLiveFeed::VlcLiveFeed(VlcEngine& engine, std::function<void(bool cut)> sorted, std::function<void()> cutFailed,
                         std::function<bool()> playing)
    : m_engine(engine)
    , m_sorted(std::move(sorted))
    , m_cutFailed(std::move(cutFailed))
    , m_playing(std::move(playing))
{
    m_watch.setInterval(250);
    QObject::connect(&m_watch, &QTimer::timeout, [this] { watch(); });
}

bool VlcLiveFeed::sort(const QString& entry, bool ofPlaylist)
{
    static const QRegularExpression http(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    m_entry = entry;
    m_sorting = false;
    m_cut = false;
    // Only an http or https entry of a playlist counts; one already in m_uncut is left to the
    // engine's own fetch.
    m_feed = ofPlaylist && http.match(entry).hasMatch();
    if (!m_engine.hasPlayer() || !m_feed || m_uncut.contains(entry))
        return false;
    m_engine.forgetLoad();
    m_sorting = true;
    // Each fetch moves the ticket on, so a late answer from an earlier fetch is ignored in
    // sorted().
    const quint64 ticket = ++m_ticket;
    m_engine.openLive(entry, [this, ticket](LiveStream::Handling handling) { sorted(ticket, handling); });
    return true;
}

void VlcLiveFeed::sorted(quint64 ticket, LiveStream::Handling handling)
{
    if (!m_sorting || ticket != m_ticket)
        return;
    m_sorting = false;
    m_cut = handling == LiveStream::Handling::Cut;
    m_sorted(m_cut);
}

void VlcLiveFeed::drop()
{
    m_sorting = false;
    m_cut = false;
    m_watch.stop();
}

void VlcLiveFeed::playing()
{
    if (!m_cut || m_watched)
        return;
    m_watched = true;
    m_guard.start(m_engine.counts());
    m_since.start();
    m_watch.start();
}

// While the engine plays a cut live feed for its first seconds: a feed whose
// pictures the cut made late is played again by its address, as the engine
// fetches it itself.
void VlcLiveFeed::watch()
{
    if (!m_cut || !m_playing()) {
        m_watch.stop();
        return;
    }
    // The guard judges the picture counts against the time since the first play; Watching keeps
    // the timer running.
    switch (m_guard.sample(m_since.elapsed(), m_engine.counts())) {
    case LiveCutGuard::Verdict::Watching: return;
    case LiveCutGuard::Verdict::Passed: m_watch.stop(); return;
    case LiveCutGuard::Verdict::Failed: break;
    }
    m_watch.stop();
    m_uncut.insert(m_entry);
    m_engine.cancelLive();
    m_cut = false;
    m_cutFailed();
}
