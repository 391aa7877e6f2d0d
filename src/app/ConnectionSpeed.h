#pragma once

#include <QObject>
#include <QString>
#include <array>

class ButtonEx;
class ViewerState;

// The four speed buttons Option1 to Option4 and the speed code they write into
// the viewer's state (which the box `speed` shows). The chosen button is disabled, the other three enabled.
// A click also leaves Value 1 on its button, and nothing sets it back, so
// ModemSpeed later picks the fastest button ever chosen.
class ConnectionSpeed : public QObject {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 4;
    // The code button k (1 to 4) writes: "28", "56", "64", "128".
    static QString code(int k);

    using Buttons = std::array<ButtonEx*, ButtonCount>;

    // `buttons` are Option1..Option4.
    ConnectionSpeed(QObject* parent, const Buttons& buttons, ViewerState& state);

    // The click of Option<k>.
    void choose(int k);
    // Writes the code of every button whose Value is 1, in order, as the speed
    // code: the last of them wins; with none, the code stays as it is.
    void ModemSpeed();

private:
    ViewerState& m_state;
    Buttons m_buttons;
};
