#pragma once

#include "model/ViewerState.h"

#include <QObject>
#include <QString>
#include <array>

class ButtonEx;

// The four speed buttons Option1 to Option4, one a speed, slowest first. A click
// chooses its speed in the viewer's state and writes the speed's code (which
// the box `speed` shows). The buttons show the speed chosen: its button is
// disabled, the other three enabled. ModemSpeed later writes the code of the
// fastest speed ever chosen.
class ConnectionSpeed : public QObject {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 4;
    // The speed of button k (1 to 4).
    static Speed speedOf(int k) { return Speed(k - 1); }
    // The code button k (1 to 4) writes: "28", "56", "64", "128".
    static QString code(int k);

    using Buttons = std::array<ButtonEx*, ButtonCount>;

    // `buttons` are Option1..Option4.
    ConnectionSpeed(QObject* parent, const Buttons& buttons, ViewerState& state);

    // The click of Option<k>.
    void choose(int k);
    // Writes the code of the fastest speed ever chosen as the speed code; with
    // none chosen yet, the code stays as it is.
    void ModemSpeed();

private:
    void show(Speed speed);

    ViewerState& m_state;
    Buttons m_buttons;
};
