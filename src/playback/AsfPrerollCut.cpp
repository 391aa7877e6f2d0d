#include "playback/AsfPrerollCut.h"

#include <QtEndian>
#include <algorithm>
#include <array>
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
            // A new header where a packet should be: the stream starts over in
            // a form not read here, and goes on as it comes.
            if (isGuid(m_held.constData() + done, kHeaderObject))
                break;
            movePresentationTimes(m_held.data() + done);
            done += m_packetSize;
            if (m_dataLeft > 0)
                m_dataLeft = qMax<qint64>(0, m_dataLeft - m_packetSize);
        }
        out.append(m_held.constData(), done);
        m_held.remove(0, done);
        // After the data object (an index, say), the rest passes as it is.
        if (m_dataLeft == 0 || (m_held.size() >= m_packetSize && isGuid(m_held.constData(), kHeaderObject)))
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
    if (m_stage != Stage::Packets)
        passThrough();
    m_stage = Stage::Through;
    QByteArray out;
    out.swap(m_held);
    return out;
}

void AsfPrerollCut::passThrough()
{
    m_stage = Stage::Through;
    if (m_decision == Decision::Undecided)
        m_decision = Decision::Unchanged;
}

void AsfPrerollCut::readHeader(QByteArray& out)
{
    if (m_held.size() < kObjectHeaderBytes)
        return;
    const char* at = m_held.constData();
    const quint64 headerSize = read<quint64>(at + kGuidBytes);
    if (!isGuid(at, kHeaderObject) || headerSize < quint64(kHeaderObjectBytes) || headerSize > quint64(MaxHeaderBytes))
        return passThrough();
    const auto header = qsizetype(headerSize);
    const qsizetype dataStart = header + kDataHeaderBytes;
    if (m_held.size() < dataStart)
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
    m_packetSize = qsizetype(minPacket);
    const quint64 dataSize = read<quint64>(at + header + kGuidBytes);
    m_dataLeft =
        (flags & kBroadcastFlag) || dataSize < quint64(kDataHeaderBytes)
            ? -1
            : qint64(std::min<quint64>(dataSize - kDataHeaderBytes, quint64(std::numeric_limits<qint64>::max())));
    // Nothing to cut where the data object holds no whole packet.
    if (m_dataLeft >= 0 && m_dataLeft < m_packetSize)
        return passThrough();

    // The first packets held judge what the stream's pictures can spare.
    if (m_held.size() < dataStart + m_packetSize)
        return;
    qint64 lead = std::numeric_limits<qint64>::max();
    bool timed = false;
    for (qsizetype packet = dataStart;
         packet + m_packetSize <= m_held.size() && (m_dataLeft < 0 || packet + m_packetSize - dataStart <= m_dataLeft);
         packet += m_packetSize) {
        if (isGuid(m_held.constData() + packet, kHeaderObject))
            break;
        qint64 packetLead = 0;
        if (leadOf(m_held.constData() + packet, packetLead)) {
            lead = std::min(lead, packetLead);
            timed = true;
        }
    }
    // Pictures sent after they are due keep what margin they have only with
    // the whole preroll read ahead.
    if (!timed || lead < 0)
        return passThrough();
    const auto most = qint64(std::min<quint64>(m_streamPreroll - m_keep, std::numeric_limits<quint32>::max()));
    m_shift = quint32(std::clamp<qint64>(lead - qint64(m_keep), 0, most));
    qToLittleEndian<quint64>(m_keep, m_held.data() + properties + kPrerollAt);
    out.append(m_held.constData(), dataStart);
    m_held.remove(0, dataStart);
    m_stage = Stage::Packets;
    m_decision = Decision::Cutting;
}

namespace {

// Reads a packet's fields in order, within its bounds.
class PacketCursor {
public:
    PacketCursor(const char* packet, qsizetype size)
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
        const quint32 value = valueAt(m_packet, m_at, bytes);
        m_at += bytes;
        return value;
    }
    static quint32 valueAt(const char* packet, qsizetype at, qsizetype bytes)
    {
        quint32 value = 0;
        for (qsizetype i = 0; i < bytes; ++i)
            value |= quint32(quint8(packet[at + i])) << (8 * i);
        return value;
    }
    static qsizetype fieldBytes(int type) { return type == 3 ? 4 : type; }

private:
    const char* m_packet;
    qsizetype m_size;
    qsizetype m_at = 0;
};

// Where a packet's presentation times lie, and its send time.
struct PacketTimes {
    struct Field {
        qsizetype at;
        qsizetype bytes;
    };
    quint32 sendTime = 0;
    int count = 0;
    std::array<Field, 64> fields;  // a packet holds at most 63 payloads
};

// A packet: its header (error correction data when its first byte says so; the
// length type and property flags; the packet length, sequence and padding
// length; the send time and duration), then one payload or several. A payload:
// its stream number, media object number and offset (or, for a compressed
// payload, presentation time), its replicated data (the media object's size and
// presentation time first), and with several payloads its length. Payloads
// whose fields do not fit in the packet are not read; false when not even the
// send time fits.
bool readTimes(const char* packet, qsizetype size, PacketTimes& times)
{
    PacketCursor cursor(packet, size);
    const auto first = quint8(packet[0]);
    if (first & 0x80)
        cursor.skip(1 + (first & 0x0F));
    if (!cursor.fits(2))
        return false;
    const quint8 lengthTypes = cursor.byte();
    const quint8 properties = cursor.byte();
    const qsizetype lengths = PacketCursor::fieldBytes((lengthTypes >> 5) & 3)
                              + PacketCursor::fieldBytes((lengthTypes >> 1) & 3)
                              + PacketCursor::fieldBytes((lengthTypes >> 3) & 3);
    // The lengths, the send time and the duration.
    if (!cursor.fits(lengths + 6))
        return false;
    cursor.skip(lengths);
    times.sendTime = cursor.field(3);
    cursor.skip(2);
    const bool several = lengthTypes & 1;
    int payloads = 1;
    int payloadLengthType = 0;
    if (several) {
        if (!cursor.fits(1))
            return true;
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
            return true;
        cursor.skip(1 + PacketCursor::fieldBytes(objectNumberType));
        const qsizetype offsetAt = cursor.at();
        cursor.field(offsetType);
        const qsizetype replicated = cursor.field(replicatedType);
        if (!cursor.fits(replicated))
            return true;
        if (replicated >= 8)
            times.fields[times.count++] = {cursor.at() + 4, 4};
        else if (replicated == 1)  // compressed: the offset is the presentation time
            times.fields[times.count++] = {offsetAt, PacketCursor::fieldBytes(offsetType)};
        cursor.skip(replicated);
        if (!several)
            return true;
        if (!cursor.fits(PacketCursor::fieldBytes(payloadLengthType)))
            return true;
        const qsizetype length = cursor.field(payloadLengthType);
        if (!cursor.fits(length))
            return true;
        cursor.skip(length);
    }
    return true;
}

}  // namespace

// A time of two bytes is the low part of the time, so its lead is taken
// modulo 65536 ms; one of one byte tells nothing of the lead.
bool AsfPrerollCut::leadOf(const char* packet, qint64& lead) const
{
    PacketTimes times;
    if (!readTimes(packet, m_packetSize, times))
        return false;
    bool found = false;
    for (int i = 0; i < times.count; ++i) {
        const auto [at, bytes] = times.fields[i];
        if (bytes < 2)
            continue;
        const quint32 time = PacketCursor::valueAt(packet, at, bytes);
        const qint64 timeLead =
            bytes == 4 ? qint64(time) - qint64(times.sendTime) : qint64(qint16(quint16(time - times.sendTime)));
        lead = found ? std::min(lead, timeLead) : timeLead;
        found = true;
    }
    return found;
}

void AsfPrerollCut::movePresentationTimes(char* packet)
{
    qint64 lead = 0;
    if (m_shift > 0 && leadOf(packet, lead) && lead < qint64(m_shift))
        m_shift = quint32(std::max<qint64>(0, lead - qint64(m_keep)));
    if (m_shift == 0)
        return;
    PacketTimes times;
    readTimes(packet, m_packetSize, times);
    for (int i = 0; i < times.count; ++i) {
        const auto [at, bytes] = times.fields[i];
        quint32 value = PacketCursor::valueAt(packet, at, bytes);
        // A full time stops at 0; a shorter one is the low part of one, and wraps.
        value = bytes < 4 ? value - m_shift : value > m_shift ? value - m_shift : 0;
        for (qsizetype b = 0; b < bytes; ++b)
            packet[at + b] = char((value >> (8 * b)) & 0xFF);
    }
}
