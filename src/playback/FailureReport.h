#pragma once

#include "playback/HttpStatusCheck.h"
#include "playback/PlayerStatus.h"

#include <QString>
#include <memory>

// Says in the player's status line why an address ended without playing. For
// a live stream, and for an address not on a web server, nothing more can be
// learnt; for a clip on a web server the server is asked whether it answers and
// has the file, and the line says "Connecting…" until it has answered.
class FailureReport {
public:
    explicit FailureReport(PlayerStatus& status);
    ~FailureReport();
    FailureReport(const FailureReport&) = delete;
    FailureReport& operator=(const FailureReport&) = delete;

    // The address failed to play.
    void failed(const QString& address);
    // A question to the server under way goes unanswered.
    void cancel();

    // What is known at once of an address that failed: Checking where its
    // server is to be asked.
    static PlayerStatus::Failure firstFor(const QString& address);
    // What the server's answer tells of it.
    static PlayerStatus::Failure answered(HttpStatusCheck::Answer answer);

private:
    PlayerStatus& m_status;
    std::unique_ptr<HttpStatusCheck> m_check;  // made on the first question
};
