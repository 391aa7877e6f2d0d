/*
 * Keeps a control's properties as an ordered list of key/value pairs, found by linear search, and
 * converts values on read. read returns a stored value that already has the default's type as it
 * is, and converts any other, parsing strings through StoreText::fromText. write keeps only values
 * that differ from the default. StoreText turns bools, colours and other values into text and
 * back.
 */
#include "widgets/PropertyStore.h"

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Two invalid values count as equal, while an invalid and a valid one never do.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // Values of different types never match, so an int 0 written against a uint 0 default is kept
    // as a difference.
    return a.metaType() == b.metaType() ? a == b : false;
}

}  // namespace

QVariant MemoryPropertyStore::read(const QString& key, const QVariant& defaultValue) const
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        return defaultValue;
    const QVariant& stored = m_entries[i].second;
    // An invalid default asks for the stored value as it is, and a value already of the default's
    // type needs no conversion.
    if (!defaultValue.isValid() || stored.metaType() == defaultValue.metaType())
        return stored;
    bool ok = false;
    QVariant converted;
    // Values from the layout file are strings and go through fromText: "0x00F0E6DC" read with a
    // uint default gives 0xF0E6DC. Other stored types use QVariant's own conversion.
    if (stored.metaType().id() == QMetaType::QString) {
        converted = StoreText::fromText(stored.toString(), defaultValue.metaType(), &ok);
    } else {
        converted = stored;
        ok = converted.convert(defaultValue.metaType());
    }
    // A value that does not convert is warned about and answered with the default, and the stored
    // entry is left as it was.
    if (!ok) {
        qWarning("Layout store: the value of %s does not read as %s; taking the default", qPrintable(key),
                 defaultValue.metaType().name());
        return defaultValue;
    }
    return converted;
}

void MemoryPropertyStore::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    // Writing the default removes any earlier entry, so writing false and then a default of false
    // leaves the key absent.
    if (sameValue(value, defaultValue))
        remove(key);
    else
        set(key, value);
}

bool MemoryPropertyStore::contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

QVariant MemoryPropertyStore::value(const QString& key) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? QVariant() : m_entries[i].second;
}

void MemoryPropertyStore::set(const QString& key, const QVariant& value)
{
    const qsizetype i = indexOf(key);
    // A new key is appended and an existing one keeps its place, which gives first-write order.
    if (i < 0)
        m_entries.append({key, value});
    else
        m_entries[i].second = value;
}

void MemoryPropertyStore::remove(const QString& key)
{
    const qsizetype i = indexOf(key);
    if (i >= 0)
        m_entries.removeAt(i);
}

QStringList MemoryPropertyStore::keys() const
{
    QStringList result;
    for (const auto& entry : m_entries)
        result.append(entry.first);
    return result;
}

qsizetype MemoryPropertyStore::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == key)
            return i;
    }
    return -1;
}

namespace StoreText {

QString toText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::UInt:
        // The colour 0xF0E6DC becomes "0x00F0E6DC": its hexadecimal digits are upper-cased and
        // padded to eight, and the prefix stays lower-case.
        return QStringLiteral("0x") + QString::number(value.toUInt(), 16).toUpper().rightJustified(8, QLatin1Char('0'));
    default: return value.toString();
    }
}

namespace {

bool parseInteger(const QString& text, qint64* result)
{
    const QString t = text.trimmed();
    bool ok = false;
    // The prefix is matched in any case. Hexadecimal is read unsigned, so "0xFFFFFFFF" gives
    // 4294967295 before any range check.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        *result = qint64(t.mid(2).toULongLong(&ok, 16));
    else
        *result = t.toLongLong(&ok, 10);
    return ok;
}

}  // namespace

QVariant fromText(const QString& text, QMetaType type, bool* ok)
{
    *ok = true;
    switch (type.id()) {
    case QMetaType::QString: return text;
    case QMetaType::Bool: {
        const QString t = text.trimmed().toLower();
        // "-1" also reads as true.
        if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("1")
            || t == QLatin1String("-1"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0"))
            return false;
        break;
    }
    case QMetaType::Int: {
        qint64 v = 0;
        // Hexadecimal above 0x7FFFFFFF fails this range check, so "0xFFFFFFFF" does not read as an
        // int.
        if (parseInteger(text, &v) && v >= INT32_MIN && v <= INT32_MAX)
            return int(v);
        break;
    }
    case QMetaType::UInt: {
        qint64 v = 0;
        // Negative decimals down to INT32_MIN are accepted and wrapped, so "-1" reads as
        // 0xFFFFFFFF.
        if (parseInteger(text, &v) && v >= INT32_MIN && v <= qint64(UINT32_MAX))
            return uint(quint32(v));
        break;
    }
    default: {
        // Other types use QVariant's conversion from text. A failure leaves *ok false and returns
        // an invalid QVariant.
        QVariant v(text);
        if (v.convert(type))
            return v;
        break;
    }
    }
    *ok = false;
    return QVariant();
}

}  // namespace StoreText
