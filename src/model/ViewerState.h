#pragma once

#include <QObject>
#include <QString>
#include <optional>

// What a click on a clip button does, as set by the panel's last loader: a
// topic's clip ("Paksa"), a question of the series ("Ask"), a radio station
// ("Radyo"), a song page ("Awit"), a Bible page ("Bible"), a weather picture
// ("Photo") or a web site ("Link"). None before any load.
enum class ClipMode { None, Paksa, Ask, Radyo, Awit, Bible, Photo, Link };

// The connection speeds the recorded clips are made for, slowest first.
enum class Speed { Kbps28, Kbps56, Kbps64, Kbps128 };

// The code a recorded clip's name ends in at that speed: "28", "56", "64" or
// "128" (the 56 is sold as 54).
QString speedCode(Speed speed);

// The mode's name as the catalogue writes it ("Paksa"); empty for None.
QString clipModeName(ClipMode mode);
// The mode of that name; None for any other text.
ClipMode clipModeNamed(const QString& name);

// The viewer's state that is not a control's own: the connection speed chosen
// (which the speed buttons show) and the fastest ever chosen, the speed code,
// the media base address, the clip panel's mode, the clip activated last (its
// path and question text) and the address handed to the player for it, and
// the text of the question number, and whether the question box is shown. The
// logic reads and writes it here; the question box shows itself as it says, and the
// window's text boxes `speed`, `Loc`, `ClipUrl` and `QANum` show it. Each
// setter signals a change, and only a change.
class ViewerState : public QObject {
    Q_OBJECT
public:
    explicit ViewerState(QObject* parent = nullptr);

    // The speed chosen last; 64 before any choice.
    Speed speed() const { return m_speed; }
    // Also remembers the fastest speed ever chosen.
    void setSpeed(Speed speed);
    // None before the first choice.
    std::optional<Speed> fastestSpeed() const { return m_fastestSpeed; }
    // The code the recorded clips' names end in, as the box `speed` holds it:
    // a speed's code, or what was typed there.
    QString speedCode() const { return m_speedCode; }
    void setSpeedCode(const QString& code);
    // The address the recorded clips' paths are relative to.
    QString mediaBase() const { return m_mediaBase; }
    void setMediaBase(const QString& base);
    ClipMode clipMode() const { return m_clipMode; }
    void setClipMode(ClipMode mode);
    // The path and question text of the clip activated last.
    QString currentPath() const { return m_currentPath; }
    void setCurrentPath(const QString& path);
    QString questionText() const { return m_questionText; }
    void setQuestionText(const QString& text);
    // The address last handed to the player for a clip.
    QString clipUrl() const { return m_clipUrl; }
    void setClipUrl(const QString& url);
    // The question number as the user typed it or the series wrote it.
    QString questionNumber() const { return m_questionNumber; }
    void setQuestionNumber(const QString& text);
    // The question box `Tanong` is shown; not at start.
    bool questionShown() const { return m_questionShown; }
    void setQuestionShown(bool shown);

signals:
    void speedChanged(Speed speed);
    void speedCodeChanged(const QString& code);
    void mediaBaseChanged(const QString& base);
    void clipModeChanged(ClipMode mode);
    void currentClipChanged();
    void clipUrlChanged(const QString& url);
    void questionNumberChanged(const QString& text);
    void questionShownChanged(bool shown);

private:
    Speed m_speed = Speed::Kbps64;
    std::optional<Speed> m_fastestSpeed;
    QString m_speedCode;
    QString m_mediaBase;
    ClipMode m_clipMode = ClipMode::None;
    QString m_currentPath;
    QString m_questionText;
    QString m_clipUrl;
    QString m_questionNumber;
    bool m_questionShown = false;
};
