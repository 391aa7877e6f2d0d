#pragma once

class QWidget;

// Builds the window's picture containers and its skinned buttons from the layout
// store compiled into the binary: containers first (each inside its parent), then
// every button through the button's own loading routine, placed and given its tooltip.
namespace WindowLayout {

void build(QWidget* window);

}  // namespace WindowLayout
