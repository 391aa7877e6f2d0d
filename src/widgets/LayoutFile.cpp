/*
 * Reads and writes the layout as INI-like text held in named sections, each a MemoryPropertyStore.
 * load reads a file and hands its text to parse, which fills sections line by line. save writes
 * toText's output through a save file that replaces the target only on commit. m_sections owns the
 * stores by name, and m_order keeps the names in creation order, which toText follows. A failing
 * parse clears every section, so a failed load leaves the object empty.
 */
#include "widgets/LayoutFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Wraps text in double quotes and escapes quote, backslash, newline, tab and carriage return, so
// a"b is written as "a\"b" and unquote reads it back unchanged.
QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Reads a quoted value; false when the closing quote is missing or text follows it.
bool unquote(const QString& value, QString* out)
{
    out->clear();
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('"'))
            return i == value.size() - 1;
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            switch (n.unicode()) {
            case 'n': *out += QLatin1Char('\n'); break;
            case 't': *out += QLatin1Char('\t'); break;
            case 'r': *out += QLatin1Char('\r'); break;
            default: *out += n;
            }
        } else {
            *out += c;
        }
    }
    // Reached only when no closing quote was found.
    return false;
}

QString valueText(const QVariant& value)
{
    // Only strings are quoted. Other values take StoreText's form, so a uint colour is written as
    // 0x-hexadecimal without quotes.
    if (value.metaType().id() == QMetaType::QString) {
        return quoted(value.toString());
    }
    return StoreText::toText(value);
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

}  // namespace

LayoutFile::LayoutFile() = default;
LayoutFile::~LayoutFile() = default;

bool LayoutFile::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    QString parseError;
    // The file is decoded as UTF-8, and a parse error is reported prefixed with the path.
    if (!parse(QString::fromUtf8(file.readAll()), &parseError)) {
        setError(error, QStringLiteral("%1: %2").arg(path, parseError));
        return false;
    }
    return true;
}

bool LayoutFile::parse(const QString& text, QString* error)
{
    // Clearing first makes a load replace earlier contents rather than merge with them.
    clear();
    MemoryPropertyStore* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A line starting with "[" but not ending with "]" is an error and is never read as a
            // key line. The name is the trimmed text between the brackets, so "[ Exit ]" names
            // Exit.
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 2) {
                setError(error, QStringLiteral("line %1: malformed section name").arg(n + 1));
                clear();
                return false;
            }
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A section given twice would merge two controls' keys into one.
            if (contains(name)) {
                setError(error, QStringLiteral("line %1: section [%2] given twice").arg(n + 1).arg(name));
                clear();
                return false;
            }
            current = &section(name);
            continue;
        }
        // The key is everything before the first "=", so a value may itself contain "=". A line
        // with no "=", or one starting with "=", has an empty key and fails.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        if (key.isEmpty()) {
            setError(error, QStringLiteral("line %1: expected \"key = value\"").arg(n + 1));
            clear();
            return false;
        }
        QString value = line.mid(eq + 1).trimmed();
        // Only a value starting with a quote is unescaped. Every value is stored as a string for
        // PropertyStore::read to convert later.
        if (value.startsWith(QLatin1Char('"'))) {
            QString unquoted;
            if (!unquote(value, &unquoted)) {
                setError(error, QStringLiteral("line %1: unterminated quoted value").arg(n + 1));
                clear();
                return false;
            }
            value = unquoted;
        }
        // Keys before any header go into the section with the empty name, created on first use.
        if (!current)
            current = &section(QString());
        // A key repeated in one section overwrites its earlier value but keeps its first position.
        current->set(key, value);
    }
    return true;
}

bool LayoutFile::save(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    file.write(toText().toUtf8());
    if (!file.commit()) {
        setError(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

QString LayoutFile::toText() const
{
    QString out;
    for (const QString& name : m_order) {
        const MemoryPropertyStore& store = *m_sections.at(name);
        // A blank line separates sections.
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        // Entries before any section header belong to the unnamed section.
        if (!name.isEmpty() || &name != &m_order.front())
            out += QLatin1Char('[') + name + QLatin1String("]\n");
        // Keys come out in the store's first-write order as key=value. An empty-named section that
        // is not first gets a "[]" header, which parse reads back as the same empty name.
        for (const QString& key : store.keys())
            out += key + QLatin1Char('=') + valueText(store.value(key)) + QLatin1Char('\n');
    }
    return out;
}

MemoryPropertyStore& LayoutFile::section(const QString& name)
{
    // A new name is appended to m_order so that toText keeps creation order. An existing name
    // returns its store without moving it.
    auto it = m_sections.find(name);
    if (it == m_sections.end()) {
        it = m_sections.emplace(name, std::make_unique<MemoryPropertyStore>()).first;
        m_order.append(name);
    }
    return *it->second;
}

const MemoryPropertyStore* LayoutFile::find(const QString& name) const
{
    const auto it = m_sections.find(name);
    // Unlike section, a lookup here never creates an entry.
    return it == m_sections.end() ? nullptr : it->second.get();
}

void LayoutFile::clear()
{
    m_order.clear();
    m_sections.clear();
}
