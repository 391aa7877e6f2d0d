#pragma once

#include <QStringList>

#include <future>
#include <thread>

// Reads what the window needs first on the other core while the application
// starts: the pictures (decoded, then, once the application exists, the
// built-in ones checked) on one thread; the layout store, the catalogue and the
// font configuration, then (once the application exists) the font database on
// another. The window is built the same way without it, only later.
class ReadAhead {
public:
    ReadAhead();
    ~ReadAhead();

    // The application exists: the fonts may load.
    void applicationReady();
    // Waits for the pictures (once the application exists); what is wrong with
    // the built-in ones, one line per fault.
    QStringList finishPictures();
    // Waits for everything.
    void finish();

    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

private:
    std::promise<void> m_application;
    std::shared_future<void> m_applicationMade;
    bool m_applicationReady = false;
    QStringList m_pictureFaults;
    std::thread m_pictures;
    std::thread m_dataAndFonts;
};
