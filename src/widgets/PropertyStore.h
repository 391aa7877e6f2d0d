#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// A control's stored properties, as its container keeps them with the window's
// layout. Keys are property names. Values are plain: bool, int, uint (colours)
// or text; pictures and fonts are stored as text (see StoredValues.h).
class PropertyStore {
public:
    virtual ~PropertyStore() = default;

    // The stored value of `key`, converted to the type of `defaultValue`, or
    // `defaultValue` when the key is absent (or its text does not convert).
    // An invalid default returns the stored value as it is.
    virtual QVariant read(const QString& key, const QVariant& defaultValue) const = 0;

    // Stores `value` under `key`; a value equal to `defaultValue` leaves no
    // entry, so the store holds only what differs from the defaults.
    virtual void write(const QString& key, const QVariant& value, const QVariant& defaultValue) = 0;
};

// Entries in memory, in the order of their first write.
class MemoryPropertyStore : public PropertyStore {
public:
    QVariant read(const QString& key, const QVariant& defaultValue) const override;
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue) override;

    bool contains(const QString& key) const;
    // The stored value as it is (invalid when absent).
    QVariant value(const QString& key) const;
    // Sets an entry without comparing with a default (used by the file reader).
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    QStringList keys() const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

private:
    qsizetype indexOf(const QString& key) const;

    QList<std::pair<QString, QVariant>> m_entries;
};

// Text form of stored values, shared by the stores that keep text.
namespace StoreText {

// bool as "true"/"false", int in decimal, uint (colours) as 0x%08X, text as is.
QString toText(const QVariant& value);

// Converts text to `type`: bool from True/False/Yes/No/1/0/-1 (any case); int
// and uint from decimal or 0x-hexadecimal (uint also from negative decimal);
// QString as is. Sets *ok to false when the text does not convert.
QVariant fromText(const QString& text, QMetaType type, bool* ok);

}  // namespace StoreText
