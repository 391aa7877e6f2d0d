#pragma once

// The application's attributes and platform choices, in one place: the program
// and every test program call these, so that tests run the product's setup.
namespace ApplicationSetup {

// Before the QApplication exists: the windowing platform and the attributes.
void beforeApplication();

// Once it exists: the application's name, version and desktop file name, the
// font substitutes, what assistive technology is told about the widgets.
void afterApplication();

// Decodes the pictures the window shows first (the skins, the background).
// Safe on any thread, also before the application exists.
void decodePictures();

// Reads the system's font configuration, the slowest part of loading the font
// database; unlike loadFonts() it needs no application.
void loadFontConfiguration();

// Loads the font database and the window's fonts. Safe on any thread once the
// application exists; the program runs it beside its start-up checks.
void loadFonts();

}  // namespace ApplicationSetup
