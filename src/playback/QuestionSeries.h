#pragma once

#include <QList>
#include <QObject>
#include <QString>

class MediaPlayer;
class ViewerState;

// Continuous play of the numbered question series: a question number typed
// (into QANum, which shows the state's question number) plays the series from
// that number on, QAContPlay plays it from 1, QAStop ends it and shows 0. After
// handing the player a question, a run waits until the player's model reports
// Stopped; nothing blocks meanwhile, so every other control works.
//
// A change of the question number while a run waits starts a new run on top of
// the waiting one; QuestionNumber is shared, so the new run takes the series
// over, and the runs beneath it, once it has passed the last question, find the
// player stopped and the number past the end, and end too. Runs are records on
// a stack, not frames of nested event loops, so they may stack as deep as the
// user's changes go at the cost of a few bytes each. A pass's own write of its
// number starts no run. Closing the window (endWaits) ends every run without
// another question.
class QuestionSeries : public QObject {
    Q_OBJECT
public:
    static constexpr int LastQuestion = 645;
    // What the player calls a question while it plays.
    static QString titleOf(const QString& number) { return QStringLiteral("Question %1").arg(number); }

    // `state` holds the question number and the speed code.
    QuestionSeries(ViewerState& state, MediaPlayer& player, const QString& seriesBase, QObject* parent = nullptr);

    // The address of question n at the given speed code.
    QString address(qint32 n) const;

    // The click handlers of QAContPlay and QAStop.
    void QAContPlay();
    void QAStop();

    // Ends every run; no run plays another question afterwards.
    void endWaits();

    qint32 QuestionNumber = 0;
    QString QuestionNumberText;
    QString QuestionKey;

    // Runs under way now (QAContPlay's own counts once it has read the box),
    // and those of them waiting for the player.
    int depth() const;
    int waiting() const;
    // The most runs that were on the stack at once since the start.
    int deepestNesting() const { return m_deepest; }

    // Whether any run of the series is under way, however it started.
    bool running() const { return !m_runs.isEmpty(); }

signals:
    // QAContPlay started the series (true) or QAStop ended it (false).
    void playingChanged(bool playing);
    // The first run of the series started, or the last one ended (by QAStop,
    // past the last question, or taken over by a number past it).
    void runningChanged(bool running);

private:
    // One run of the series. A run started by a change of the box writes each
    // number into the box as it plays it; QAContPlay's own run does not, and
    // reads its first number from the box only once the run that its write of
    // "1" may have started has ended.
    struct Run {
        enum Step : quint8 { ReadBox, Pass, Waiting };
        Step step = Pass;
        bool writesBox = true;
        // The first pass of a run whose text was no number skips the bound.
        bool boundTested = true;
    };

    // The handling of a change of the question number that is not a pass's own write.
    void boxChanged(const QString& text);
    void push(const Run& run);
    void noteDepth();
    // Tells runningChanged where the stack went from empty to not, or back.
    void noteRunning();
    // Moves the innermost run on until it waits for the player or the stack is
    // empty.
    void advance();
    // Hands the player QuestionNumber's address, named by the question's number.
    void playQuestion();
    // A write of the question number by a button: a change runs at once, inside the write.
    void writeBox(const QString& text);
    // A write of the question number that starts no run.
    void writeQuietly(const QString& text);

    ViewerState& m_state;
    MediaPlayer& m_player;
    QString m_base;
    QList<Run> m_runs;
    int m_deepest = 0;
    bool m_ended = false;
    bool m_quietWrite = false;
    bool m_buttonWriting = false;
    bool m_advancing = false;
    bool m_advanceAgain = false;
    bool m_running = false;
};
