#pragma once

#include <QString>

// What a click on one clip button acts upon.
struct ClipSlot {
    QString Path;     // a media key, or a full stream or page address
    QString Excerpt;  // text for the question box
    // The clip's name as its list gives it: its button's tooltip, and what
    // the player names it by.
    QString Title;
};
