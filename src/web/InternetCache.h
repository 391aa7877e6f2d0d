#pragma once

#include <QByteArray>
#include <QString>

class QLabel;
class QListWidget;
class UrlCache;

// The cache step run before a browser pane shows a page or a picture: removes
// one address's entry from the panes' URL cache, so the pane loads the current
// copy from the server. Around the deletion it lists the cache's addresses in
// the hidden list box `List1` and their count in the hidden label `Label1`.
class InternetCache {
public:
    InternetCache(UrlCache& cache, QListWidget& list1, QLabel& label1);

    // Lists the cache, shows the count, deletes the address's entry (an empty
    // address deletes nothing) and lists the cache again. The count is not
    // refreshed after the deletion, so it still counts the deleted entry.
    void ClearCachedUrl(const QString& address);

    // Refills `List1` with the address of every normal entry of the cache.
    void ListCachedUrls();

    // An entry's 8-bit, zero-terminated source name as text: up to the first
    // NUL, from the local 8-bit code page.
    static QString StringFromPointer(const QByteArray& sourceName);

private:
    UrlCache& m_cache;
    QListWidget& m_list1;
    QLabel& m_label1;
};
