/*
 * Parses an ASX playlist by a lenient scan for tags rather than a strict XML reader. The bytes are
 * decoded to text, and each '<' is read as a tag. Parse tracks whether it is inside ASX and inside
 * an ENTRY to build items: each item holds alternative REF addresses or a single ENTRYREF address,
 * with relative addresses resolved against the base. isPlaylistAddress recognises playlist
 * addresses by extension, and addressesFor lists the addresses to try for one reference.
 */
#include "playback/AsxPlaylist.h"

#include <QStringDecoder>

namespace {

// The text of the playlist: UTF-16 or UTF-8 by their byte order marks, else
// UTF-8 where it is valid, else Latin-1 (older playlists).
QString decode(const QByteArray& data)
{
    // With a UTF-16 byte order mark, decoderForHtml chooses the codec from the mark; an unusable
    // decoder gives empty text.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder::decoderForHtml(data);
        return decoder.isValid() ? decoder.decode(data) : QString();
    }
    QByteArray bytes = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Stateless decoding records invalid bytes, so any invalid UTF-8 sequence sends the whole text
    // to Latin-1, which accepts every byte.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString decodeEntities(const QString& value)
{
    if (!value.contains(u'&'))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Only an ampersand with a semicolon at most ten characters further on counts as a
        // reference; for "&amp;", semi - i is 4.
        const qsizetype semi = value.at(i) == u'&' ? value.indexOf(u';', i) : -1;
        if (semi < 0 || semi - i > 10) {
            out += value.at(i);
            continue;
        }
        const QString name = value.mid(i + 1, semi - i - 1);
        char32_t c = 0;
        if (name.compare(u"amp", Qt::CaseInsensitive) == 0)
            c = '&';
        else if (name.compare(u"lt", Qt::CaseInsensitive) == 0)
            c = '<';
        else if (name.compare(u"gt", Qt::CaseInsensitive) == 0)
            c = '>';
        else if (name.compare(u"quot", Qt::CaseInsensitive) == 0)
            c = '"';
        else if (name.compare(u"apos", Qt::CaseInsensitive) == 0)
            c = '\'';
        else if (name.startsWith(u"#x", Qt::CaseInsensitive))
            c = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(u'#'))
            c = name.mid(1).toUInt();
        // Unknown names, unparsable numbers, zero and values past the last Unicode code point
        // leave the ampersand as plain text, and the scan continues from the next character.
        if (c == 0 || c > 0x10FFFF) {
            out += value.at(i);
            continue;
        }
        out += QString::fromUcs4(&c, 1);
        // Jumps to the semicolon; the loop's increment then moves past it.
        i = semi;
    }
    return out;
}

struct Tag {
    QString name;  // upper case; empty for anything that is no element
    bool closing = false;
    bool selfClosing = false;
    QList<std::pair<QString, QString>> attributes;  // names upper case

    QString attribute(const char* key) const
    {
        for (const auto& [k, v] : attributes)
            if (k == QLatin1String(key))
                return v;
        return {};
    }
};

// Reads the tag whose '<' is at `pos`; returns the position after its '>', or -1
// when the text ends first (a truncated playlist).
qsizetype readTag(const QString& s, qsizetype pos, Tag& tag)
{
    const qsizetype n = s.size();
    // A comment ends only at "-->", so a '>' inside it does not end it; declarations and
    // processing instructions end at their first '>', and both leave the tag's name empty, so
    // parse ignores them.
    if (s.mid(pos, 4) == u"<!--") {
        const qsizetype end = s.indexOf(QLatin1String("-->"), pos + 4);
        return end < 0 ? -1 : end + 3;
    }
    qsizetype i = pos + 1;
    if (i < n && (s.at(i) == u'?' || s.at(i) == u'!')) {
        const qsizetype end = s.indexOf(u'>', i);
        return end < 0 ? -1 : end + 1;
    }
    if (i < n && s.at(i) == u'/') {
        tag.closing = true;
        ++i;
    }
    const auto isNameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':' || c == u'.';
    };
    const qsizetype nameStart = i;
    while (i < n && isNameChar(s.at(i)))
        ++i;
    // Upper-casing makes element matching case-insensitive; a tag such as "< x>" gets an empty
    // name and is ignored.
    tag.name = s.mid(nameStart, i - nameStart).toUpper();
    while (i < n) {
        while (i < n && s.at(i).isSpace())
            ++i;
        if (i >= n)
            return -1;
        const QChar c = s.at(i);
        if (c == u'>')
            return i + 1;
        if (c == u'/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        const qsizetype keyStart = i;
        while (i < n && !s.at(i).isSpace() && s.at(i) != u'=' && s.at(i) != u'>' && s.at(i) != u'/')
            ++i;
        const QString key = s.mid(keyStart, i - keyStart).toUpper();
        // A character that cannot start a key, such as a stray '=', is skipped, so the loop always
        // advances.
        if (i == keyStart) {  // a stray character
            ++i;
            continue;
        }
        while (i < n && s.at(i).isSpace())
            ++i;
        QString value;
        // A key with no '=' is kept with an empty value.
        if (i < n && s.at(i) == u'=') {
            ++i;
            while (i < n && s.at(i).isSpace())
                ++i;
            if (i >= n)
                return -1;
            const QChar quote = s.at(i);
            if (quote == u'"' || quote == u'\'') {
                const qsizetype end = s.indexOf(quote, i + 1);
                if (end < 0)
                    return -1;
                value = s.mid(i + 1, end - i - 1);
                i = end + 1;
            } else {
                // Unquoted: up to a blank or the tag's end ("/>" included).
                const qsizetype valueStart = i;
                while (i < n && !s.at(i).isSpace() && s.at(i) != u'>'
                       && !(s.at(i) == u'/' && i + 1 < n && s.at(i + 1) == u'>'))
                    ++i;
                value = s.mid(valueStart, i - valueStart);
            }
        }
        // Values are entity-decoded and trimmed; for a repeated attribute, attribute() returns the
        // first value.
        tag.attributes.append({key, decodeEntities(value).trimmed()});
    }
    return -1;
}

QString resolve(const QUrl& base, const QString& href)
{
    if (href.isEmpty())
        return {};
    const QUrl url(href);
    if (!url.isValid())
        return {};
    // An empty or unparsable href gives empty text, which parse skips; a relative one is resolved
    // against base.
    return url.isRelative() ? base.resolved(url).toString() : href;
}

}  // namespace

AsxPlaylist AsxPlaylist::parse(const QByteArray& data, const QUrl& base)
{
    AsxPlaylist playlist;
    const QString text = decode(data);
    bool inAsx = false;
    bool inEntry = false;
    Item entry;
    const auto endEntry = [&] {
        if (inEntry && !entry.alternatives.isEmpty())
            playlist.items.append(entry);
        entry = {};
        inEntry = false;
    };
    // pos is moved past each tag, so the next search starts after its '>' and text between tags is
    // ignored.
    for (qsizetype pos = text.indexOf(u'<'); pos >= 0; pos = text.indexOf(u'<', pos)) {
        Tag tag;
        const qsizetype next = readTag(text, pos, tag);
        if (next < 0)
            break;  // truncated: what was complete stands
        pos = next;
        if (tag.name == u"ASX") {
            // Tags outside an ASX element, including any after its closing tag, are skipped.
            inAsx = !tag.closing;
        } else if (!inAsx) {
            continue;
        } else if (tag.name == u"ENTRY") {
            if (tag.closing) {
                endEntry();
            } else {
                // A new ENTRY first closes any open one, and a self-closing ENTRY opens nothing;
                // endEntry drops an entry with no usable REF.
                endEntry();
                inEntry = !tag.selfClosing;
            }
        } else if (tag.name == u"REF" && !tag.closing) {
            const QString href = resolve(base, tag.attribute("HREF"));
            if (href.isEmpty())
                continue;
            if (inEntry)
                entry.alternatives.append(href);
            else
                playlist.items.append({{href}, {}});  // a REF outside any entry: an entry of its own
        } else if (tag.name == u"ENTRYREF" && !tag.closing) {
            // An ENTRYREF closes any open entry, so REFs after it, up to the next ENTRY, each
            // become an item of their own.
            endEntry();
            const QString href = resolve(base, tag.attribute("HREF"));
            if (!href.isEmpty())
                playlist.items.append({{}, href});
        }
    }
    // An entry left open by a truncated text keeps the REFs it had.
    endEntry();
    return playlist;
}

bool AsxPlaylist::isPlaylistAddress(const QString& url)
{
    // Only the path is tested, so a query string after the extension does not hide it.
    const QString path = QUrl(url).path();
    return path.endsWith(QLatin1String(".asx"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".wax"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".wvx"), Qt::CaseInsensitive);
}

QStringList AsxPlaylist::addressesFor(const QString& ref)
{
    QUrl url(ref);
    // For any scheme other than mms, compared case-insensitively, the reference is returned alone.
    if (url.scheme().compare(QLatin1String("mms"), Qt::CaseInsensitive) != 0)
        return {ref};
    // MMS over HTTP (through the same proxy as every http address), then the
    // engine's own choice of transports.
    url.setScheme(QStringLiteral("mmsh"));
    // The mmsh form is placed first, ahead of the original mms address.
    return {url.toString(), ref};
}
