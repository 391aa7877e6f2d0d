#include "playback/QuestionSeries.h"

#include "model/ViewerState.h"
#include "playback/MediaPlayer.h"
#include "playback/QuestionNumber.h"

#include <algorithm>
#include <limits>

QuestionSeries::QuestionSeries(ViewerState& state, MediaPlayer& player, const QString& seriesBase, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_player(player)
    , m_base(seriesBase)
{
    connect(&m_state, &ViewerState::questionNumberChanged, this, [this](const QString& text) {
        if (m_quietWrite || m_ended)
            return;
        if (m_buttonWriting) {
            boxChanged(text);
            return;
        }
        // A user's edit runs, with the text it made, once the box has finished
        // handling the key or paste.
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                if (!m_ended)
                    boxChanged(text);
            },
            Qt::QueuedConnection);
    });
    // The player stopped: the innermost run goes on from the event loop, as the
    // wait it ends would have; by then the player may be playing again, and the
    // run then waits on.
    connect(&m_player.model(), &PlayerModel::stateChanged, this, [this](int state) {
        if (state == MediaPlayer::Stopped && !m_runs.isEmpty() && m_runs.constLast().step == Run::Waiting)
            QMetaObject::invokeMethod(this, &QuestionSeries::advance, Qt::QueuedConnection);
    });
}

QString QuestionSeries::address(qint32 n) const
{
    const QString key = QStringLiteral("q") + QString::number(n);
    return m_base + key + u'/' + key + u'-' + m_state.speedCode() + QStringLiteral(".wmv");
}

int QuestionSeries::depth() const
{
    return int(std::count_if(m_runs.cbegin(), m_runs.cend(), [](const Run& r) { return r.step != Run::ReadBox; }));
}

int QuestionSeries::waiting() const
{
    return int(std::count_if(m_runs.cbegin(), m_runs.cend(), [](const Run& r) { return r.step == Run::Waiting; }));
}

void QuestionSeries::playQuestion()
{
    m_player.setURL(address(QuestionNumber));
    m_player.setTitle(titleOf(QuestionNumberText));
}

void QuestionSeries::writeBox(const QString& text)
{
    const bool outer = m_buttonWriting;
    m_buttonWriting = true;
    m_state.setQuestionNumber(text);
    m_buttonWriting = outer;
}

void QuestionSeries::writeQuietly(const QString& text)
{
    m_quietWrite = true;
    m_state.setQuestionNumber(text);
    m_quietWrite = false;
}

void QuestionSeries::push(const Run& run)
{
    m_runs.push_back(run);
    noteDepth();
}

void QuestionSeries::noteDepth()
{
    m_deepest = std::max(m_deepest, depth());
}

void QuestionSeries::noteRunning()
{
    if (running() == m_running)
        return;
    m_running = running();
    emit runningChanged(m_running);
}

void QuestionSeries::boxChanged(const QString& text)
{
    Run run;
    const auto n = parseQuestionNumber(text);
    if (n)
        QuestionNumber = *n;
    // Text that is no number replays the current question, whatever its number.
    run.boundTested = n.has_value();
    push(run);
    advance();
}

void QuestionSeries::advance()
{
    // A run pushed while a pass hands the player its question is taken up by
    // the call already under way.
    if (m_advancing) {
        m_advanceAgain = true;
        return;
    }
    m_advancing = true;
    do {
        m_advanceAgain = false;
        while (!m_runs.isEmpty()) {
            Run& run = m_runs.last();
            if (m_ended) {
                m_runs.clear();
                break;
            }
            if (run.step == Run::Waiting) {
                if (m_player.playState() != MediaPlayer::Stopped)
                    break;  // waits on
                // The number cannot pass the 32-bit range; at its top it stays,
                // past the last question.
                if (QuestionNumber < std::numeric_limits<qint32>::max())
                    ++QuestionNumber;
                run.step = Run::Pass;
            } else if (run.step == Run::ReadBox) {
                if (const auto n = parseQuestionNumber(m_state.questionNumber()))
                    QuestionNumber = *n;
                run.step = Run::Pass;
                noteDepth();
            }
            if (run.boundTested && QuestionNumber > LastQuestion) {
                m_runs.removeLast();
                continue;
            }
            // One pass: the box shows the number about to play, the player
            // takes its address, and the run waits for it to end.
            run.boundTested = true;
            run.step = Run::Waiting;
            QuestionNumberText = QString::number(QuestionNumber);
            const bool writes = run.writesBox;
            if (writes)
                writeQuietly(QuestionNumberText);
            QuestionKey = QStringLiteral("q") + QuestionNumberText;
            playQuestion();
            break;
        }
    } while (m_advanceAgain);
    m_advancing = false;
    noteRunning();
}

void QuestionSeries::endWaits()
{
    m_ended = true;
    m_runs.clear();
}

void QuestionSeries::QAContPlay()
{
    emit playingChanged(true);
    // The button's own run reads the box once the run that this write may
    // start has passed the last question.
    Run own;
    own.step = Run::ReadBox;
    own.writesBox = false;
    push(own);
    writeBox(QStringLiteral("1"));
    advance();
}

// Stop ends the series: every run, waiting or not, ends without another
// question, and the question playing stops. The box shows 0, and that write
// starts nothing; the series plays again once the user types a number or
// clicks QAContPlay.
void QuestionSeries::QAStop()
{
    emit playingChanged(false);
    const bool running = !m_runs.isEmpty();
    m_runs.clear();
    noteRunning();
    writeQuietly(QStringLiteral("0"));
    if (running)
        m_player.close();
}
