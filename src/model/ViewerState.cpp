/*
 * Implements the speed and mode name tables and ViewerState's setters; each setter compares,
 * stores, then emits, so a listener finds the new value already stored, and setting an unchanged
 * value emits nothing.
 */
#include "model/ViewerState.h"

#include <iterator>

namespace {

// Indexed by ClipMode's value, so its order must follow the enum; index 0 is None's empty name.
const char* const kModeNames[] = {"", "Paksa", "Ask", "Radyo", "Awit", "Bible", "Photo", "Link"};

// Sets `field` and signals, where the value changes.
template <class T, class Signal>
void change(ViewerState* state, T& field, const T& value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit(state->*signal)(value);
}

}  // namespace

QString speedCode(Speed speed)
{
    static const char* const codes[] = {"28", "56", "64", "128"};
    // Indexed by Speed's value, slowest first; for example, Kbps128 (3) gives "128".
    return QString::fromLatin1(codes[int(speed)]);
}

QString clipModeName(ClipMode mode)
{
    return QString::fromLatin1(kModeNames[int(mode)]);
}

ClipMode clipModeNamed(const QString& name)
{
    // Starts at 1, so an empty name reaches the None fallback and never matches None's empty
    // entry; matching is case-sensitive.
    for (int i = 1; i < int(std::size(kModeNames)); ++i) {
        if (name == QLatin1String(kModeNames[i]))
            return ClipMode(i);
    }
    return ClipMode::None;
}

ViewerState::ViewerState(QObject* parent)
    : QObject(parent)
{
}

void ViewerState::setSpeed(Speed speed)
{
    // The fastest speed is updated before the change test, so it is set even when the choice
    // equals the current speed, as with a first choice of 64.
    if (!m_fastestSpeed || speed > *m_fastestSpeed)
        m_fastestSpeed = speed;
    change(this, m_speed, speed, &ViewerState::speedChanged);
}

void ViewerState::setSpeedCode(const QString& code)
{
    change(this, m_speedCode, code, &ViewerState::speedCodeChanged);
}

void ViewerState::setMediaBase(const QString& base)
{
    change(this, m_mediaBase, base, &ViewerState::mediaBaseChanged);
}

void ViewerState::setClipMode(ClipMode mode)
{
    change(this, m_clipMode, mode, &ViewerState::clipModeChanged);
}

void ViewerState::setCurrentPath(const QString& path)
{
    if (m_currentPath == path)
        return;
    m_currentPath = path;
    // Path and question text share one signal with no argument; a listener reads both from the
    // getters.
    emit currentClipChanged();
}

void ViewerState::setQuestionText(const QString& text)
{
    if (m_questionText == text)
        return;
    m_questionText = text;
    emit currentClipChanged();
}

void ViewerState::setClipUrl(const QString& url)
{
    change(this, m_clipUrl, url, &ViewerState::clipUrlChanged);
}

void ViewerState::setQuestionNumber(const QString& text)
{
    change(this, m_questionNumber, text, &ViewerState::questionNumberChanged);
}

void ViewerState::setQuestionShown(bool shown)
{
    change(this, m_questionShown, shown, &ViewerState::questionShownChanged);
}
