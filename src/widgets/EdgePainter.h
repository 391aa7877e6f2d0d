#pragma once

#include <QRect>

class QPainter;

// The window system's classic 3-D edges and dotted focus rectangle, drawn in
// the system colours (SystemColors.h). A rectangle covers exactly the pixels of
// its QRect: the system's rectangle (0, 0, width, height), with its right and
// bottom exclusive, is QRect(0, 0, width, height).
namespace EdgePainter {

// Edge kinds; a kind may combine one outer and one inner line.
constexpr int RaisedOuter = 0x1;                   // BDR_RAISEDOUTER
constexpr int SunkenOuter = 0x2;                   // BDR_SUNKENOUTER
constexpr int RaisedInner = 0x4;                   // BDR_RAISEDINNER
constexpr int SunkenInner = 0x8;                   // BDR_SUNKENINNER
constexpr int Outer = RaisedOuter | SunkenOuter;   // BDR_OUTER
constexpr int Raised = RaisedOuter | RaisedInner;  // EDGE_RAISED
constexpr int Sunken = SunkenOuter | SunkenInner;  // EDGE_SUNKEN

// Flags.
constexpr int Rect = 0x000F;    // all four sides
constexpr int Adjust = 0x2000;  // shrink the rectangle by the lines drawn
constexpr int Flat = 0x4000;    // one flat colour instead of light and shadow
constexpr int Mono = 0x8000;    // the window frame colour only

// Draws the lines of `edge` along all four sides of `rect`, the outer line
// first and the inner one inside it; with Adjust, `rect` becomes what lies
// inside them.
void drawEdge(QPainter& painter, QRect& rect, int edge, int flags);

// Inverts every other pixel of the outline of `rect`, so a second call takes
// the rectangle away again.
void drawFocusRect(QPainter& painter, const QRect& rect);

}  // namespace EdgePainter
