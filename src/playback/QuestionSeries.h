#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ButtonEx;
class MediaPlayer;
class QEventLoop;
class QLineEdit;

// Continuous play of the numbered question series: a number typed into QANum
// plays the series from that number on, QAContPlay plays it from 1, QAStop
// ends it and shows 0 in the box. After handing the player a question, a run waits in a
// nested event loop until the player's model reports Stopped, so every other
// control works meanwhile; the loop sleeps until an event arrives.
//
// A change of the box's text while a run waits starts a new run inside the
// waiting one; QuestionNumber is shared, so the new run takes the series over
// and the interrupted runs end once it has passed the last question. A pass's
// own write of its number into the box starts no run, so runs nest only as deep
// as the user's changes go (and never deeper than MaxNesting). Closing the
// window (endWaits) or quitting the application ends every waiting run without
// another question.
class QuestionSeries : public QObject {
    Q_OBJECT
public:
    static constexpr int LastQuestion = 645;
    // Beyond this depth a change jumps to its number inside the innermost run
    // instead of starting a run of its own.
    static constexpr int MaxNesting = 64;
    // What the player calls a question while it plays.
    static QString titleOf(const QString& number) { return QStringLiteral("Question %1").arg(number); }

    struct Controls {
        ButtonEx& contPlay;  // QAContPlay
        ButtonEx& stop;      // QAStop
        QLineEdit& box;      // QANum
        QLineEdit& speed;    // SpeedCode
        MediaPlayer& player;
    };

    QuestionSeries(const Controls& controls, const QString& seriesBase, QObject* parent = nullptr);

    // The address of question n at the given speed code.
    QString address(qint32 n) const;

    // The click handlers.
    void QAContPlay();
    void QAStop();

    // Ends every waiting run; no run plays another question afterwards.
    void endWaits();

    qint32 QuestionNumber = 0;
    QString QuestionNumberText;
    QString QuestionKey;

    // Runs and waits on the stack now.
    int depth() const { return m_depth; }
    int waiting() const { return m_waiting; }
    // The most runs that were on the stack at once since the start.
    int deepestNesting() const { return m_deepest; }

private:
    // The change handling of the box, for a change that is not a pass's own write.
    void boxChanged(const QString& text);
    void run(const QString& text);
    // Plays QuestionNumber and waits for it to end; false when the waits were
    // ended or the series stopped since the run began (`stops` then).
    bool pass(bool writeBox, int stops);
    // Whether a run begun at `stops` goes on.
    bool goesOn(int stops) const;
    // Hands the player QuestionNumber's address, named by the question's number.
    void playQuestion();
    // Returns once the player reports Stopped; false when the waits were ended.
    bool waitForStop(int stops);
    void quitLoops();
    // A write into the box that starts no run.
    void writeQuietly(const QString& text);
    // A write into the box by a button: a change runs at once, inside the write.
    void writeBox(const QString& text);
    // One more run on the stack.
    void enterRun();

    Controls m_c;
    QString m_base;
    int m_depth = 0;
    int m_waiting = 0;
    int m_deepest = 0;
    QList<QEventLoop*> m_loops;
    bool m_ended = false;
    // How often the series has been stopped: a run ends when this changes.
    int m_stops = 0;
    bool m_quietWrite = false;
    bool m_buttonWriting = false;
};
