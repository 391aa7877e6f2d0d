#include "app/ReadAhead.h"

#include "app/ApplicationSetup.h"
#include "app/BuiltInData.h"
#include "app/WindowLayout.h"
#include "catalogue/Catalogue.h"

ReadAhead::ReadAhead()
    : m_pictures([this] {
        ApplicationSetup::decodePictures();
        m_pictureFaults = BuiltInData::pictureFaults();
    })
    , m_dataAndFonts([application = m_application.get_future()]() mutable {
        WindowLayout::readAhead();
        Catalogue::instance();
        ApplicationSetup::loadFontConfiguration();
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

QStringList ReadAhead::finishPictures()
{
    if (m_pictures.joinable())
        m_pictures.join();
    return m_pictureFaults;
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
