#include "playback/AsfPrerollCut.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

// Object identifiers as they are stored (little-endian fields).
constexpr char kHeaderObject[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
constexpr char kFileProperties[] = "\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65";
constexpr char kDataObject[] = "\x36\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
constexpr qsizetype kGuidBytes = 16;

// An object: its identifier, then its size (itself included).
constexpr qsizetype kObjectHeaderBytes = 24;
// The header object's own fields before its first child.
constexpr qsizetype kHeaderObjectBytes = 30;
// The data object's fields before its first packet.
constexpr qsizetype kDataHeaderBytes = 50;

// File properties: the fields' offsets from the object's start.
constexpr qsizetype kPrerollAt = 80;
constexpr qsizetype kFlagsAt = 88;
constexpr qsizetype kMinPacketAt = 92;
constexpr qsizetype kMaxPacketAt = 96;
constexpr qsizetype kFilePropertiesBytes = 104;
constexpr quint32 kBroadcastFlag = 1;

// The smallest packet that holds the longest packet header: up to 1 + 15 + 2
// + 12 bytes, then the send time (4) and the duration (2).
constexpr qsizetype kSmallestPacket = 36;

bool isGuid(const char* at, const char* guid)
{
    return std::equal(at, at + kGuidBytes, guid);
}

template <class T>
T read(const char* at)
{
    return qFromLittleEndian<T>(at);
}

}  // namespace

AsfPrerollCut::AsfPrerollCut(quint32 keepMs)
    : m_keep(keepMs)
{
}

QByteArray AsfPrerollCut::take(QByteArrayView bytes)
{
    if (m_stage == Stage::Through && m_held.isEmpty())
        return bytes.toByteArray();
    m_held.append(bytes.data(), bytes.size());
    QByteArray out;
    if (m_stage == Stage::Header)
        readHeader(out);
    if (m_stage == Stage::Packets) {
        qsizetype done = 0;
        while (m_held.size() - done >= m_packetSize && m_dataLeft != 0) {
            movePresentationTimes(m_held.data() + done);
            done += m_packetSize;
            if (m_dataLeft > 0)
                m_dataLeft = qMax<qint64>(0, m_dataLeft - m_packetSize);
        }
        out.append(m_held.constData(), done);
        m_held.remove(0, done);
        // After the data object (an index, say), the rest passes as it is.
        if (m_dataLeft == 0)
            m_stage = Stage::Through;
    }
    if (m_stage == Stage::Through) {
        out.append(m_held);
        m_held.clear();
    }
    return out;
}

QByteArray AsfPrerollCut::rest()
{
    m_stage = Stage::Through;
    QByteArray out;
    out.swap(m_held);
    return out;
}

void AsfPrerollCut::readHeader(QByteArray& out)
{
    const auto passThrough = [this] { m_stage = Stage::Through; };
    if (m_held.size() < kObjectHeaderBytes)
        return;
    const char* at = m_held.constData();
    const quint64 headerSize = read<quint64>(at + kGuidBytes);
    if (!isGuid(at, kHeaderObject) || headerSize < quint64(kHeaderObjectBytes) || headerSize > quint64(MaxHeaderBytes))
        return passThrough();
    const auto header = qsizetype(headerSize);
    if (m_held.size() < header + kDataHeaderBytes)
        return;
    at = m_held.constData();
    if (!isGuid(at + header, kDataObject))
        return passThrough();

    // The file properties among the header's children.
    qsizetype properties = -1;
    for (qsizetype child = kHeaderObjectBytes; child + kObjectHeaderBytes <= header;) {
        const quint64 size = read<quint64>(at + child + kGuidBytes);
        if (size < quint64(kObjectHeaderBytes) || size > quint64(header - child))
            break;
        if (isGuid(at + child, kFileProperties) && size >= quint64(kFilePropertiesBytes)) {
            properties = child;
            break;
        }
        child += qsizetype(size);
    }
    if (properties < 0)
        return passThrough();
    m_streamPreroll = read<quint64>(at + properties + kPrerollAt);
    const quint32 flags = read<quint32>(at + properties + kFlagsAt);
    const quint32 minPacket = read<quint32>(at + properties + kMinPacketAt);
    const quint32 maxPacket = read<quint32>(at + properties + kMaxPacketAt);
    if (m_streamPreroll <= m_keep || minPacket != maxPacket || minPacket < kSmallestPacket
        || minPacket > quint32(MaxHeaderBytes))
        return passThrough();

    m_shift = quint32(std::min<quint64>(m_streamPreroll - m_keep, std::numeric_limits<quint32>::max()));
    m_packetSize = qsizetype(minPacket);
    const quint64 dataSize = read<quint64>(at + header + kGuidBytes);
    m_dataLeft =
        (flags & kBroadcastFlag) || dataSize < quint64(kDataHeaderBytes)
            ? -1
            : qint64(std::min<quint64>(dataSize - kDataHeaderBytes, quint64(std::numeric_limits<qint64>::max())));
    qToLittleEndian<quint64>(m_keep, m_held.data() + properties + kPrerollAt);
    out.append(m_held.constData(), header + kDataHeaderBytes);
    m_held.remove(0, header + kDataHeaderBytes);
    m_stage = Stage::Packets;
}

namespace {

// Reads a packet's fields in order, within its bounds.
class PacketCursor {
public:
    PacketCursor(char* packet, qsizetype size)
        : m_packet(packet)
        , m_size(size)
    {
    }
    bool fits(qsizetype bytes) const { return bytes >= 0 && m_at + bytes <= m_size; }
    qsizetype at() const { return m_at; }
    void skip(qsizetype bytes) { m_at += bytes; }
    quint8 byte() { return quint8(m_packet[m_at++]); }
    // A field of 0, 1, 2 or 4 bytes, as a length type of 0 to 3 gives.
    quint32 field(int type)
    {
        const qsizetype bytes = fieldBytes(type);
        quint32 value = 0;
        for (qsizetype i = 0; i < bytes; ++i)
            value |= quint32(quint8(m_packet[m_at + i])) << (8 * i);
        m_at += bytes;
        return value;
    }
    // Takes `shift` off the field of `bytes` bytes at `at`, down to 0 at the least.
    void lower(qsizetype at, qsizetype bytes, quint32 shift)
    {
        quint32 value = 0;
        for (qsizetype i = 0; i < bytes; ++i)
            value |= quint32(quint8(m_packet[at + i])) << (8 * i);
        value = value > shift ? value - shift : 0;
        for (qsizetype i = 0; i < bytes; ++i)
            m_packet[at + i] = char((value >> (8 * i)) & 0xFF);
    }
    static qsizetype fieldBytes(int type) { return type == 3 ? 4 : type; }

private:
    char* m_packet;
    qsizetype m_size;
    qsizetype m_at = 0;
};

}  // namespace

// A packet: its header (error correction data when its first byte says so; the
// length type and property flags; the packet length, sequence and padding
// length; the send time and duration), then one payload or several. A payload:
// its stream number, media object number and offset (or, for a compressed
// payload, presentation time), its replicated data (the media object's size and
// presentation time first), and with several payloads its length. A packet
// whose fields do not fit in it is left as it is from where they stop fitting.
void AsfPrerollCut::movePresentationTimes(char* packet) const
{
    PacketCursor cursor(packet, m_packetSize);
    const auto first = quint8(packet[0]);
    if (first & 0x80)
        cursor.skip(1 + (first & 0x0F));
    if (!cursor.fits(2))
        return;
    const quint8 lengthTypes = cursor.byte();
    const quint8 properties = cursor.byte();
    const qsizetype lengths = PacketCursor::fieldBytes((lengthTypes >> 5) & 3)
                              + PacketCursor::fieldBytes((lengthTypes >> 1) & 3)
                              + PacketCursor::fieldBytes((lengthTypes >> 3) & 3);
    // The lengths, the send time and the duration.
    if (!cursor.fits(lengths + 6))
        return;
    cursor.skip(lengths + 6);
    const bool several = lengthTypes & 1;
    int payloads = 1;
    int payloadLengthType = 0;
    if (several) {
        if (!cursor.fits(1))
            return;
        const quint8 flags = cursor.byte();
        payloads = flags & 0x3F;
        payloadLengthType = flags >> 6;
    }
    const int objectNumberType = (properties >> 4) & 3;
    const int offsetType = (properties >> 2) & 3;
    const int replicatedType = properties & 3;
    const qsizetype payloadHead = 1 + PacketCursor::fieldBytes(objectNumberType) + PacketCursor::fieldBytes(offsetType)
                                  + PacketCursor::fieldBytes(replicatedType);
    for (int i = 0; i < payloads; ++i) {
        if (!cursor.fits(payloadHead))
            return;
        cursor.skip(1 + PacketCursor::fieldBytes(objectNumberType));
        const qsizetype offsetAt = cursor.at();
        cursor.field(offsetType);
        const qsizetype replicated = cursor.field(replicatedType);
        if (!cursor.fits(replicated))
            return;
        if (replicated >= 8)
            cursor.lower(cursor.at() + 4, 4, m_shift);
        else if (replicated == 1)  // compressed: the offset is the presentation time
            cursor.lower(offsetAt, PacketCursor::fieldBytes(offsetType), m_shift);
        cursor.skip(replicated);
        if (!several)
            return;
        if (!cursor.fits(PacketCursor::fieldBytes(payloadLengthType)))
            return;
        const qsizetype length = cursor.field(payloadLengthType);
        if (!cursor.fits(length))
            return;
        cursor.skip(length);
    }
}
