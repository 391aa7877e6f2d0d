#include "assets/PhotoStore.h"

#include <QString>

const char* const PhotoStore::PathPattern = ":/photos/photo%1.png";

bool PhotoStore::exists(int index)
{
    return (index >= 0 && index <= 66) || (index >= 74 && index <= 87);
}

QPixmap PhotoStore::Photo(int index) const
{
    if (!exists(index))
        return {};
    auto it = m_loaded.find(index);
    if (it == m_loaded.end())
        it = m_loaded.insert(index, QPixmap(QString::fromLatin1(PathPattern).arg(index)));
    return *it;
}
