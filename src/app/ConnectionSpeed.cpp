#include "app/ConnectionSpeed.h"

#include "model/ViewerState.h"
#include "widgets/ButtonEx.h"

QString ConnectionSpeed::code(int k)
{
    return k >= 1 && k <= ButtonCount ? speedCode(speedOf(k)) : QString();
}

ConnectionSpeed::ConnectionSpeed(QObject* parent, const Buttons& buttons, ViewerState& state)
    : QObject(parent)
    , m_state(state)
    , m_buttons(buttons)
{
    for (int k = 1; k <= ButtonCount; ++k) {
        // The speed chosen is the one button disabled: a screen reader hears
        // it as the toggle that is on.
        m_buttons[k - 1]->setKeepsState(true);
        connect(m_buttons[k - 1], &ButtonEx::Click, this, [this, k] { choose(k); });
    }
    connect(&state, &ViewerState::speedChanged, this, &ConnectionSpeed::show);
    show(state.speed());
}

void ConnectionSpeed::choose(int k)
{
    // The button is left up, whatever the click's press made of it.
    m_buttons[k - 1]->setValue(1);
    m_state.setSpeed(speedOf(k));
    m_state.setSpeedCode(code(k));
}

void ConnectionSpeed::show(Speed speed)
{
    for (int k = 1; k <= ButtonCount; ++k)
        m_buttons[k - 1]->setEnabled(speedOf(k) != speed);
}

void ConnectionSpeed::ModemSpeed()
{
    if (const std::optional<Speed> fastest = m_state.fastestSpeed())
        m_state.setSpeedCode(speedCode(*fastest));
}
