#pragma once

#include <QRect>

// The video box (WMPnBrowserBox) and the frames of what lies in it: the player
// (WMP1) and the two browser panes, in pixels inside the box, for the large
// viewer and for the two small ones. Every place that sets one of these frames
// takes it from here.
namespace VideoBox {

// The box on the window, in the large, the small and the mini viewer.
inline constexpr QRect LargeBox{260, 64, 496, 412};
inline constexpr QRect SmallBox{29, 20, 210, 184};
inline constexpr QRect MiniBox{29, 33, 210, 184};

// The player's heights in the large box: its control bar along the box's bottom
// edge, or pushed below it, or the satellite picture's height (the picture just
// above the edge).
inline constexpr int ControlsInView = 412;
inline constexpr int ControlsOutOfView = 457;
inline constexpr int PictureHeight = 414;
// The player in the small boxes: its bar below the box.
inline constexpr QRect SmallPlayer{0, 0, 210, 229};

// WebBrowser1 reaches beyond the box on every side, so the page's own frame and
// scroll bars lie outside it; WebBrowser2 fills the box.
inline constexpr QRect LargePane1{-12, -10, 520, 446};
inline constexpr QRect LargePane2{0, 0, 496, 412};
inline constexpr QRect SmallPane1{-12, -35, 232, 265};
inline constexpr QRect SmallPane2{0, 0, 210, 184};

}  // namespace VideoBox
