#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colour values as the button and its layout keep them: 32 bits laid out
// 0x00BBGGRR, or, with the top bit set (0x80000000 + n), the system colour
// number n. System colours come from the application palette:
//
//   n  system colour                 palette role (group)
//   0  scroll bar                    Button
//   1  desktop                       Dark
//   2  active title bar              Highlight
//   3  inactive title bar            Highlight (Inactive)
//   4  menu                          Window
//   5  window                        Base
//   6  window frame                  Shadow
//   7  menu text                     WindowText
//   8  window text                   Text
//   9  title bar text                HighlightedText
//  10  active border                 Button
//  11  inactive border               Button
//  12  application workspace         Dark
//  13  highlight                     Highlight
//  14  highlighted text              HighlightedText
//  15  button face                   Button
//  16  button shadow                 Dark
//  17  grey (disabled) text          Text (Disabled)
//  18  button text                   ButtonText
//  19  inactive title bar text       HighlightedText (Inactive)
//  20  button highlight              Light
//  21  3-D dark shadow               Shadow
//  22  3-D light                     Midlight
//  23  tooltip text                  ToolTipText
//  24  tooltip background            ToolTipBase
//  25  (unused)                      Button
//  26  hot-tracked item              Link
//  27  active title gradient         Highlight
//  28  inactive title gradient       Highlight (Inactive)
//  29  menu highlight                Highlight
//  30  menu bar                      Window
//
// A number outside the table gives black.
namespace SystemColors {

constexpr quint32 SystemBit = 0x80000000u;

enum Index : quint32 {
    WindowFrame = 6,
    ButtonFace = 15,
    ButtonShadow = 16,
    ButtonText = 18,
    ButtonHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
};

constexpr quint32 system(quint32 index)
{
    return SystemBit | index;
}

// The colour a value stands for, system colours taken from `palette`.
QColor toColor(quint32 value, const QPalette& palette);
// The same with the application's palette.
QColor toColor(quint32 value);

// 0x00BBGGRR for a plain colour (alpha dropped).
quint32 fromColor(const QColor& color);

}  // namespace SystemColors
