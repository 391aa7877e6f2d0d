#include "app/ReadAhead.h"

#include "app/ApplicationSetup.h"
#include "catalogue/Catalogue.h"

#include <QThread>

ReadAhead::ReadAhead()
{
    // Qt takes the first thread that asks for its own thread data as the
    // program's main thread, and the threads below make Qt objects: this thread
    // asks first, so that the application and its windows belong to it.
    QThread::currentThread();
    m_pictures = std::thread(ApplicationSetup::decodePictures);
    m_dataAndFonts = std::thread([application = m_application.get_future()]() mutable {
        Catalogue::instance();
        application.wait();
        ApplicationSetup::loadFonts();
    });
}

ReadAhead::~ReadAhead()
{
    finish();
}

void ReadAhead::applicationReady()
{
    if (!m_applicationReady) {
        m_applicationReady = true;
        m_application.set_value();
    }
}

void ReadAhead::finishPictures()
{
    if (m_pictures.joinable())
        m_pictures.join();
}

void ReadAhead::finish()
{
    finishPictures();
    if (m_dataAndFonts.joinable()) {
        // Without an application the fonts cannot load: the thread is let go
        // past that step (it then loads them, which is harmless).
        applicationReady();
        m_dataAndFonts.join();
    }
}
