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

// The smallest packet that holds a packet header: the send time comes at most
// 1 + 15 + 2 + 12 bytes in, and is 4 bytes long, the duration 2 after it.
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
            shiftSendTime(m_held.data() + done);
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

// A packet's header: error correction data (when its first byte says so), the
// length type and property flags, the packet length, sequence and padding
// length (0, 1, 2 or 4 bytes each, as the length type flags say), then the
// send time in milliseconds and the duration.
void AsfPrerollCut::shiftSendTime(char* packet) const
{
    qsizetype at = 0;
    const auto first = quint8(packet[0]);
    if (first & 0x80)
        at = 1 + (first & 0x0F);
    const auto lengthTypes = quint8(packet[at]);
    at += 2;
    const auto fieldBytes = [](int type) { return type == 3 ? 4 : type; };
    at += fieldBytes((lengthTypes >> 5) & 3) + fieldBytes((lengthTypes >> 1) & 3) + fieldBytes((lengthTypes >> 3) & 3);
    const quint32 sendTime = read<quint32>(packet + at);
    const quint32 shifted = sendTime > std::numeric_limits<quint32>::max() - m_shift
                                ? std::numeric_limits<quint32>::max()
                                : sendTime + m_shift;
    qToLittleEndian<quint32>(shifted, packet + at);
}
