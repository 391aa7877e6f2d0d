/*
 * Makes the engine's instance on a thread of its own: start() spawns the thread, which fills
 * m_made and queues deliver() on the receiver; deliver() joins the thread before handing the
 * instance on, so m_made is read only after the thread has ended.
 */
#include "playback/VlcInstanceMaker.h"

#include "playback/VlcEngineLog.h"

#include <QMetaObject>
#include <QObject>

#ifndef VIMORA_VERSION
#define VIMORA_VERSION "0"
#endif

VlcInstanceMaker::VlcInstanceMaker(QObject* receiver, std::function<void(Vlc::Instance)> onReady)
    : m_receiver(receiver)
    , m_onReady(std::move(onReady))
{
}

VlcInstanceMaker::~VlcInstanceMaker()
{
    if (m_thread.joinable())
        m_thread.join();
}

void VlcInstanceMaker::start(std::vector<QByteArray> arguments)
{
    if (m_started)
        return;
    m_started = true;
    m_thread = std::thread([this, arguments = std::move(arguments)] {
        std::vector<const char*> argv;
        for (const QByteArray& argument : arguments)
            argv.push_back(argument.constData());
        // A null instance, when the engine cannot start, skips the log and the user agent and
        // reaches onReady as null.
        m_made.reset(libvlc_new(int(argv.size()), argv.data()));
        VlcEngineLog::attach(m_made.get());
        if (m_made)
            libvlc_set_user_agent(m_made.get(), "Vimora " VIMORA_VERSION, "Vimora/" VIMORA_VERSION);
        QMetaObject::invokeMethod(
            m_receiver, [this] { deliver(); }, Qt::QueuedConnection);
    });
}

void VlcInstanceMaker::deliver()
{
    m_thread.join();
    m_onReady(std::move(m_made));
}
