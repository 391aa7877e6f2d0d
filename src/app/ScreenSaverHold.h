#pragma once

#include <QObject>

class PlayerModel;
class ScreenSaver;

// Holds the screen saver off while the player shows a playing picture, and lets
// it go when playback pauses, stops, ends or shows no picture (a radio station).
class ScreenSaverHold : public QObject {
    Q_OBJECT
public:
    ScreenSaverHold(const PlayerModel& model, ScreenSaver& screenSaver, QObject* parent = nullptr);
    // A hold still in place is released.
    ~ScreenSaverHold() override;

    bool holding() const { return m_holding; }

private:
    void update();

    const PlayerModel& m_model;
    ScreenSaver& m_screenSaver;
    bool m_holding = false;
};
