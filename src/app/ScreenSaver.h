#pragma once

// The desktop's screen saver and screen blanking, as the player needs them.
class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    // Keeps the screen saver and blanking away until release(); a second hold
    // without a release between does nothing more.
    virtual void hold() = 0;
    virtual void release() = 0;
};
