/*
 * Runs the cache step around a browser pane's load. It fills the list from the URL cache, deletes
 * one address, then refills the list while keeping its scroll position and selection. The list and
 * label are held by reference, so they must outlive this object.
 */
#include "web/InternetCache.h"

#include "web/UrlCache.h"

#include <QLabel>
#include <QListWidget>
#include <cstring>

InternetCache::InternetCache(UrlCache& cache, QListWidget& list1, QLabel& label1)
    : m_cache(cache)
    , m_list1(list1)
    , m_label1(label1)
{
}

void InternetCache::ClearCachedUrl(const QString& address)
{
    m_list1.hide();
    m_list1.clear();
    ListCachedUrls();
    m_label1.setText(QString::number(m_list1.count()) + QStringLiteral(" files listed."));

    // Remembers the row shown at the top and the selected row, to restore them after the refill.
    const QListWidgetItem* topItem = m_list1.itemAt(0, 0);
    const int topIndex = topItem ? m_list1.row(topItem) : -1;
    const int selectedIndex = m_list1.currentRow();

    if (!address.isEmpty())
        m_cache.deleteEntry(address);

    m_list1.hide();
    ListCachedUrls();

    if (QListWidgetItem* item = m_list1.item(topIndex))
        m_list1.scrollToItem(item, QAbstractItemView::PositionAtTop);
    // A remembered selection past the new end moves to the item before it.
    const int newSelection = selectedIndex >= m_list1.count() ? selectedIndex - 1 : selectedIndex;
    // With row 5 selected and five rows left after the deletion, row 4 is selected; a remembered
    // -1 leaves no row selected.
    m_list1.setCurrentRow(newSelection);
}

void InternetCache::ListCachedUrls()
{
    m_list1.clear();
    for (const UrlCacheEntry& entry : m_cache.entries()) {
        // Tests only the normal-entry bit, so a type of 1 or 3 is listed and 2 is not.
        if ((entry.cacheEntryType & UrlCacheEntry::NormalCacheEntry) == UrlCacheEntry::NormalCacheEntry)
            m_list1.addItem(StringFromPointer(entry.sourceUrlName));
    }
}

QString InternetCache::StringFromPointer(const QByteArray& sourceName)
{
    // The length is bounded by the array's size, so a name without a NUL is taken whole, while
    // "abc\0x" gives "abc".
    const qsizetype length = qsizetype(strnlen(sourceName.constData(), size_t(sourceName.size())));
    return QString::fromLocal8Bit(sourceName.constData(), length);
}
