/*
 * Turns a failed address into a status: firstFor gives Unavailable or Checking at once, and only
 * Checking starts a HEAD check whose answer later replaces it through answered.
 */
#include "playback/FailureReport.h"

#include "playback/MediaPlayer.h"

using Failure = PlayerStatus::Failure;

FailureReport::FailureReport(PlayerStatus& status)
    : m_status(status)
{
}

FailureReport::~FailureReport() = default;

Failure FailureReport::firstFor(const QString& address)
{
    if (MediaPlayer::isLiveAddress(address) || !address.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return Failure::Unavailable;
    return Failure::Checking;
}

Failure FailureReport::answered(HttpStatusCheck::Answer answer)
{
    using Answer = HttpStatusCheck::Answer;
    switch (answer) {
    case Answer::Missing: return Failure::NotFound;
    // The server gives the file, so the engine could not make sense of it.
    case Answer::Present: return Failure::Unplayable;
    case Answer::Unreachable: return Failure::Unreachable;
    case Answer::NoAnswer: return Failure::NoAnswer;
    case Answer::NoSuchHost: return Failure::HostNotFound;
    case Answer::Other: break;
    }
    // Other, and any value the switch does not name, falls back to Unavailable.
    return Failure::Unavailable;
}

void FailureReport::failed(const QString& address)
{
    const Failure first = firstFor(address);
    // The check is made once and kept; its one connection serves every later failed address.
    if (first == Failure::Checking && !m_check) {
        m_check = std::make_unique<HttpStatusCheck>();
        QObject::connect(m_check.get(), &HttpStatusCheck::answered, m_check.get(),
                         [this](HttpStatusCheck::Answer answer) {
                             // A failure told since (or a new address) stands.
                             if (m_status.failure() == Failure::Checking)
                                 m_status.setFailure(answered(answer));
                         });
    }
    // Set before the check starts, so the answer's test for Checking holds when it arrives.
    m_status.setFailure(first);
    if (first == Failure::Checking)
        m_check->check(address);
}

void FailureReport::cancel()
{
    if (m_check)
        m_check->cancel();
}
