#pragma once

class QWidget;

// The window parks the controls it does not want below its bottom edge (the
// layouts' top of 1500, the clip panel's top of 5000) rather than hiding them.
// Such a control cannot be seen or reached, though Qt still counts it visible.
namespace OutOfView {

// True when no more than a sliver of the widget lies inside its window: its
// rectangle, cut by the rectangle of each container up to the window, is
// empty or less than a quarter of its width or height. A window itself is
// never out of view.
bool isOutOfView(const QWidget* widget);

// True when the rectangles of shown siblings above it cover the whole widget,
// so that it can be neither seen nor clicked (two buttons that share one spot,
// before either is hidden). Siblings that let the mouse through (a lit edge)
// cover nothing. The see-through pixels of a skin count as covering: they
// change with the focus ring, and a control meant to be reached is not put
// beneath another's skin.
bool isCovered(const QWidget* widget);

// Out of view or covered: a control no user can reach.
bool isOutOfReach(const QWidget* widget);

}  // namespace OutOfView
