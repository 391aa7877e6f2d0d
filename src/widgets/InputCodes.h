#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

// The codes the button's key and mouse events carry, in the window system's
// numbering that key and mouse handlers expect.
namespace InputCodes {

// The virtual key code of a key event: letters and digits as their upper-case
// ASCII codes, F1 to F24 from 0x70, the keypad's digits and operators from
// 0x60, punctuation by its key on a US keyboard (so "!" is the key of "1").
// 0 for a key without a code.
qint16 virtualKey(const QKeyEvent* event);

// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
qint16 shiftMask(Qt::KeyboardModifiers modifiers);

// Mouse buttons: 1 left, 2 right, 4 middle.
qint16 buttonMask(Qt::MouseButtons buttons);

}  // namespace InputCodes
