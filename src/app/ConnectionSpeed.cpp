#include "app/ConnectionSpeed.h"

#include "model/ViewerState.h"
#include "widgets/ButtonEx.h"

QString ConnectionSpeed::code(int k)
{
    // The second button's tooltip says 54, but the recordings are named 56.
    static const char* const codes[ButtonCount] = {"28", "56", "64", "128"};
    return k >= 1 && k <= ButtonCount ? QString::fromLatin1(codes[k - 1]) : QString();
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
}

void ConnectionSpeed::choose(int k)
{
    ButtonEx* chosen = m_buttons[k - 1];
    chosen->setValue(1);
    chosen->setEnabled(false);
    m_state.setSpeedCode(code(k));
    for (ButtonEx* other : m_buttons) {
        if (other != chosen)
            other->setEnabled(true);
    }
}

void ConnectionSpeed::ModemSpeed()
{
    for (int k = 1; k <= ButtonCount; ++k) {
        if (m_buttons[k - 1]->Value() == 1)
            m_state.setSpeedCode(code(k));
    }
}
