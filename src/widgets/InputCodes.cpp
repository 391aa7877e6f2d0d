/*
 * Translates Qt key events, modifier flags and mouse-button flags into the window system's numeric
 * codes. virtualKey tests ranges in a fixed order: keypad digits, then letters and digits, then
 * function keys, then keypad operators. Anything left falls back to one lookup table. shiftMask
 * and buttonMask share a helper that ORs together a code for each flag that is set.
 */
#include "widgets/InputCodes.h"

#include <QHash>
#include <QKeyEvent>
#include <initializer_list>
#include <utility>

namespace InputCodes {

qint16 virtualKey(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Keypad digits must be tested before the plain digit range, which would otherwise catch them:
    // keypad 5 gives 0x60 + 5 = 0x65, while the top-row 5 gives its ASCII code 0x35.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return qint16(0x60 + key - Qt::Key_0);
    // Qt's values for A to Z and 0 to 9 equal their upper-case ASCII codes, so the key is returned
    // unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return qint16(key);
    // Qt numbers its function keys consecutively, so F1 gives 0x70 and F3 gives 0x72.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(0x70 + key - Qt::Key_F1);
    // The keypad operators share Qt keys with the main keyboard's, and only the keypad flag tells
    // them apart. Keypad minus gives 0x6D here, while the main minus falls through to the table
    // and gives 0xBD.
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk: return 0x6A;
        case Qt::Key_Plus: return 0x6B;
        case Qt::Key_Minus: return 0x6D;
        case Qt::Key_Period: return 0x6E;
        case Qt::Key_Slash: return 0x6F;
        default: break;
        }
    }
    // The table is built once, on first use. Any key not listed, including a keypad key not
    // matched above, gives 0.
    static const QHash<int, qint16> table = {
        {Qt::Key_Backspace, 0x08},
        {Qt::Key_Tab, 0x09},
        {Qt::Key_Backtab, 0x09},
        {Qt::Key_Clear, 0x0C},
        {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},
        {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, 0x14},
        {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21},
        {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},
        {Qt::Key_Print, 0x2C},
        {Qt::Key_Insert, 0x2D},
        {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F},
        {Qt::Key_Meta, 0x5B},
        {Qt::Key_Menu, 0x5D},
        {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91},
        // Shifted digits keep their key's code.
        {Qt::Key_Exclam, 0x31},
        {Qt::Key_At, 0x32},
        {Qt::Key_NumberSign, 0x33},
        {Qt::Key_Dollar, 0x34},
        {Qt::Key_Percent, 0x35},
        {Qt::Key_AsciiCircum, 0x36},
        {Qt::Key_Ampersand, 0x37},
        {Qt::Key_Asterisk, 0x38},
        {Qt::Key_ParenLeft, 0x39},
        {Qt::Key_ParenRight, 0x30},
        {Qt::Key_Semicolon, 0xBA},
        {Qt::Key_Colon, 0xBA},
        {Qt::Key_Equal, 0xBB},
        {Qt::Key_Plus, 0xBB},
        {Qt::Key_Comma, 0xBC},
        {Qt::Key_Less, 0xBC},
        {Qt::Key_Minus, 0xBD},
        {Qt::Key_Underscore, 0xBD},
        {Qt::Key_Period, 0xBE},
        {Qt::Key_Greater, 0xBE},
        {Qt::Key_Slash, 0xBF},
        {Qt::Key_Question, 0xBF},
        {Qt::Key_QuoteLeft, 0xC0},
        {Qt::Key_AsciiTilde, 0xC0},
        {Qt::Key_BracketLeft, 0xDB},
        {Qt::Key_BraceLeft, 0xDB},
        {Qt::Key_Backslash, 0xDC},
        {Qt::Key_Bar, 0xDC},
        {Qt::Key_BracketRight, 0xDD},
        {Qt::Key_BraceRight, 0xDD},
        {Qt::Key_Apostrophe, 0xDE},
        {Qt::Key_QuoteDbl, 0xDE},
    };
    return table.value(key, 0);
}

namespace {

// The sum of the codes of the flags that are set.
template <typename Flags>
qint16 codes(Flags flags, std::initializer_list<std::pair<typename Flags::enum_type, qint16>> table)
{
    qint16 sum = 0;
    // Codes are ORed rather than added, so two flags sharing one code count once.
    for (const auto& [flag, code] : table) {
        if (flags & flag)
            sum |= code;
    }
    return sum;
}

}  // namespace

qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    // Shift with Ctrl gives 1 | 2 = 3. Any other modifier, such as Meta or the keypad flag, adds
    // nothing.
    return codes(modifiers, {{Qt::ShiftModifier, 1}, {Qt::ControlModifier, 2}, {Qt::AltModifier, 4}});
}

qint16 buttonMask(Qt::MouseButtons buttons)
{
    // Left with middle gives 1 | 4 = 5. Any other button adds nothing.
    return codes(buttons, {{Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4}});
}

}  // namespace InputCodes
