#include "app/ReadAhead.h"

#include "app/ApplicationSetup.h"
#include "catalogue/Catalogue.h"

ReadAhead::ReadAhead()
    : m_pictures(ApplicationSetup::decodePictures)
    , m_dataAndFonts([application = m_application.get_future()]() mutable {
        Catalogue::instance();
        application.wait();
        ApplicationSetup::loadFonts();
    })
{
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
