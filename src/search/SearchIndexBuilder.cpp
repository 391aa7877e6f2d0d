/*
 * Runs the make function once on a std::thread of its own and wraps the index in a shared pointer.
 * It then queues a call to this object's thread, where the index is stored and built is emitted.
 * The destructor joins the thread.
 */
#include "search/SearchIndexBuilder.h"

SearchIndexBuilder::SearchIndexBuilder(Make make, QObject* parent)
    : QObject(parent)
    , m_make(std::move(make))
{
}

SearchIndexBuilder::~SearchIndexBuilder()
{
    if (m_thread.joinable())
        m_thread.join();
}

void SearchIndexBuilder::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread = std::thread([this] {
        auto index = std::make_shared<const SearchIndex>(m_make());
        // Queued to this object: the signal goes out on the window's thread.
        QMetaObject::invokeMethod(
            this,
            [this, index] {
                m_index = index;
                emit built(index);
            },
            Qt::QueuedConnection);
    });
}
