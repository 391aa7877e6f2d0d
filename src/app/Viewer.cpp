#include "app/Viewer.h"

#include "app/MainWindow.h"
#include "app/MprisService.h"
#include "app/SearchActivation.h"
#include "app/TrayHook.h"
#include "catalogue/ClipActivation.h"
#include "catalogue/TopicLoader.h"
#include "web/InternetCache.h"

Viewer::Viewer(std::unique_ptr<MainWindow> window)
    : m_window(std::move(window))
{
}

Viewer::~Viewer()
{
    // Nothing on the bus reaches the viewer while it goes.
    m_mediaControls.reset();
    // The window's last event: the icon goes with it.
    if (m_trayHook)
        m_trayHook->TrayWindowProc(TrayHook::Message::Destroy);
}

void Viewer::loadTopic(int n)
{
    m_topics->load(n);
}

void Viewer::bringBack()
{
    m_trayHook->bringBack();
}
