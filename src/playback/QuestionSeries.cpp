#include "playback/QuestionSeries.h"

#include "playback/MediaPlayer.h"
#include "playback/QuestionNumber.h"
#include "widgets/ButtonEx.h"

#include <QEventLoop>
#include <QLineEdit>
#include <algorithm>
#include <limits>

QuestionSeries::QuestionSeries(const Controls& controls, const QString& seriesBase, QObject* parent)
    : QObject(parent)
    , m_c(controls)
    , m_base(seriesBase)
{
    connect(&m_c.box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_quietWrite || m_ended)
            return;
        if (m_buttonWriting) {
            boxChanged(text);
            return;
        }
        // A user's edit runs, with the text it made, once the box has finished
        // handling the key or paste, so that a nested run never re-enters the
        // box's own key handling.
        QMetaObject::invokeMethod(
            this, [this, text] { if (!m_ended) boxChanged(text); }, Qt::QueuedConnection);
    });
    connect(&m_c.contPlay, &ButtonEx::Click, this, &QuestionSeries::QAContPlay);
    connect(&m_c.stop, &ButtonEx::Click, this, &QuestionSeries::QAStop);
}

QString QuestionSeries::address(qint32 n) const
{
    const QString key = QStringLiteral("q") + QString::number(n);
    return m_base + key + u'/' + key + u'-' + m_c.speed.text() + QStringLiteral(".wmv");
}

void QuestionSeries::playQuestion()
{
    m_c.player.setURL(address(QuestionNumber));
    m_c.player.setTitle(titleOf(QuestionNumberText));
}

void QuestionSeries::writeBox(const QString& text)
{
    const bool outer = m_buttonWriting;
    m_buttonWriting = true;
    m_c.box.setText(text);
    m_buttonWriting = outer;
}

void QuestionSeries::enterRun()
{
    ++m_depth;
    m_deepest = std::max(m_deepest, m_depth);
}

void QuestionSeries::boxChanged(const QString& text)
{
    if (m_depth >= MaxNesting && m_waiting > 0) {
        // Deep enough: jump to the number here; the innermost waiting run plays
        // on from it once it ends.
        if (const auto n = parseQuestionNumber(text))
            QuestionNumber = *n;
        QuestionNumberText = QString::number(QuestionNumber);
        QuestionKey = QStringLiteral("q") + QuestionNumberText;
        playQuestion();
        return;
    }
    run(text);
}

void QuestionSeries::run(const QString& text)
{
    enterRun();
    const int stops = m_stops;
    const auto n = parseQuestionNumber(text);
    if (n)
        QuestionNumber = *n;
    // Text that is no number replays the current question, whatever its number.
    bool boundTested = n.has_value();
    while (goesOn(stops) && (!boundTested || QuestionNumber <= LastQuestion)) {
        boundTested = true;
        if (!pass(true, stops))
            break;
    }
    --m_depth;
}

bool QuestionSeries::goesOn(int stops) const
{
    return !m_ended && stops == m_stops;
}

void QuestionSeries::writeQuietly(const QString& text)
{
    m_quietWrite = true;
    m_c.box.setText(text);
    m_quietWrite = false;
}

bool QuestionSeries::pass(bool writeBox, int stops)
{
    QuestionNumberText = QString::number(QuestionNumber);
    if (writeBox)
        writeQuietly(QuestionNumberText);
    QuestionKey = QStringLiteral("q") + QuestionNumberText;
    playQuestion();
    if (!waitForStop(stops))
        return false;
    // The number cannot pass the 32-bit range; at its top it stays, past the last question.
    if (QuestionNumber < std::numeric_limits<qint32>::max())
        ++QuestionNumber;
    return true;
}

bool QuestionSeries::waitForStop(int stops)
{
    QEventLoop loop;
    const auto connection = connect(&m_c.player.model(), &PlayerModel::stateChanged, &loop, [&loop](int state) {
        if (state == MediaPlayer::Stopped)
            loop.quit();
    });
    ++m_waiting;
    // Every waiting loop is told to quit when the player stops; an outer one
    // returns only after the inner runs have ended, and waits on if the player
    // plays again by then.
    while (goesOn(stops) && m_c.player.playState() != MediaPlayer::Stopped) {
        m_loops.push_back(&loop);
        const int code = loop.exec();
        m_loops.removeOne(&loop);
        if (code < 0)  // the application is quitting: its loops cannot run again
            m_ended = true;
    }
    --m_waiting;
    disconnect(connection);
    return goesOn(stops);
}

void QuestionSeries::endWaits()
{
    m_ended = true;
    quitLoops();
}

void QuestionSeries::quitLoops()
{
    for (QEventLoop* loop : std::as_const(m_loops))
        loop->exit(1);
}

void QuestionSeries::QAContPlay()
{
    m_c.contPlay.setEnabled(false);
    m_c.stop.setEnabled(true);
    // A stop during the run that the write below may start ends this one too.
    const int stops = m_stops;
    writeBox(QStringLiteral("1"));
    if (m_ended)
        return;
    if (const auto n = parseQuestionNumber(m_c.box.text()))
        QuestionNumber = *n;
    enterRun();
    while (goesOn(stops) && QuestionNumber <= LastQuestion) {
        if (!pass(false, stops))
            break;
    }
    --m_depth;
}

// Stop ends the series: every run, waiting or not, ends without another
// question, and the question playing stops. The box shows 0, and that write
// starts nothing; the series plays again once the user types a number or
// clicks QAContPlay.
void QuestionSeries::QAStop()
{
    m_c.contPlay.setEnabled(true);
    m_c.stop.setEnabled(false);
    const bool running = m_depth > 0;
    ++m_stops;
    quitLoops();
    writeQuietly(QStringLiteral("0"));
    if (running)
        m_c.player.close();
}
