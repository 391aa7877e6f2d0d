#pragma once

#include <QObject>
#include <QString>

// What a click on a clip button does, as set by the panel's last loader: a
// topic's clip ("Paksa"), a question of the series ("Ask"), a radio station
// ("Radyo"), a song page ("Awit"), a Bible page ("Bible"), a weather picture
// ("Photo") or a web site ("Link"). None before any load.
enum class ClipMode { None, Paksa, Ask, Radyo, Awit, Bible, Photo, Link };

// The mode's name as the catalogue writes it ("Paksa"); empty for None.
QString clipModeName(ClipMode mode);
// The mode of that name; None for any other text.
ClipMode clipModeNamed(const QString& name);

// The viewer's state that is not a control's own: the connection speed code,
// the media base address, the clip panel's mode, the clip activated last (its
// path and question text) and the address handed to the player for it, and
// the text of the question number. The logic reads and writes it here; the
// window's text boxes `speed`, `Loc`, `ClipUrl` and `QANum` show it. Each
// setter signals a change, and only a change.
class ViewerState : public QObject {
    Q_OBJECT
public:
    explicit ViewerState(QObject* parent = nullptr);

    // The code the recorded clips' names end in: "28", "56", "64" or "128".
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

signals:
    void speedCodeChanged(const QString& code);
    void mediaBaseChanged(const QString& base);
    void clipModeChanged(ClipMode mode);
    void currentClipChanged();
    void clipUrlChanged(const QString& url);
    void questionNumberChanged(const QString& text);

private:
    QString m_speedCode;
    QString m_mediaBase;
    ClipMode m_clipMode = ClipMode::None;
    QString m_currentPath;
    QString m_questionText;
    QString m_clipUrl;
    QString m_questionNumber;
};
