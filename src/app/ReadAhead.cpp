#include "app/ReadAhead.h"

#include "app/ApplicationSetup.h"
#include "app/BuiltInData.h"
#include "app/WindowLayout.h"
#include "catalogue/Catalogue.h"

// Until the application exists, these threads use no part of Qt that looks for
// plugins: making the application resets the paths they are looked for along.
ReadAhead::ReadAhead()
    : m_applicationMade(m_application.get_future().share())
    , m_pictures([this, application = m_applicationMade] {
        ApplicationSetup::decodePictures();
        application.wait();
        m_pictureFaults = BuiltInData::pictureFaults();
    })
    , m_dataAndFonts([application = m_applicationMade] {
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
    // Without an application both threads would wait for ever: they are let go
    // past that step (what they do then is harmless).
    applicationReady();
    finishPictures();
    if (m_dataAndFonts.joinable())
        m_dataAndFonts.join();
}
