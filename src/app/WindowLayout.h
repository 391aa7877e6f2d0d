#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Builds the window's picture containers and its skinned buttons from the layout
// store compiled into the binary: containers first (each inside its parent), then
// every button through the button's own loading routine, placed and given its tooltip.
namespace WindowLayout {

// The files of the layout store, and the objectName by which they name the window.
struct Sources {
    QString buttons = QStringLiteral(":/layout/window.ini");
    QString containers = QStringLiteral(":/layout/containers.ini");
    QString window = QStringLiteral("Vimora");
};

// Reads the built-in files of the store, so that check() and build() find them
// read. Safe on any thread; check() and build() wait for a file being read.
void readAhead(const Sources& sources = {});

// Reads the store and checks what building the window relies on: both files
// parse; every control is named once and names as its parent the window or a
// container or button that comes before it; Left, Top, Width and Height are
// whole numbers; every other key is a property of its control whose value
// converts to the property's type; and every picture named loads. Returns one
// line per fault, none when the store is sound.
QStringList check(const Sources& sources = {});

// Builds the controls into `window`. A control whose parent cannot be found is
// left out (check() reports it).
void build(QWidget* window, const Sources& sources = {});

}  // namespace WindowLayout
