#pragma once

#include "search/SearchIndex.h"

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

// Builds the search index once, on a thread of its own, and hands it to the
// window's thread when it is done. The thing that gives the items must be
// safe to call from that thread (the built-in catalogue is read-only by then).
class SearchIndexBuilder : public QObject {
    Q_OBJECT
public:
    using Make = std::function<SearchIndex()>;

    SearchIndexBuilder(Make make, QObject* parent = nullptr);
    // Waits for a build under way: it takes a moment, and nothing may be handed
    // to an object that has gone.
    ~SearchIndexBuilder() override;

    // Starts the build; later calls do nothing.
    void start();
    bool started() const { return m_started; }
    // The index once built, else nothing.
    std::shared_ptr<const SearchIndex> index() const { return m_index; }

signals:
    // On the window's thread, once.
    void built(std::shared_ptr<const SearchIndex> index);

private:
    Make m_make;
    std::thread m_thread;
    std::shared_ptr<const SearchIndex> m_index;
    bool m_started = false;
};
