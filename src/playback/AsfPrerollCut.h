#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Shortens the read-ahead a live ASF stream asks of its player, as the stream
// passes through.
//
// An ASF stream names a preroll in its file properties: how far the player reads
// ahead, in the packets' send times, before it starts the clock. Encoders set it
// to three seconds or more, and the engine honours it at every start, so over a
// stream that comes at the pace it plays a viewer waits that long at each zap
// before any picture, and the engine's own buffer comes on top.
//
// The cut keeps `keepMs` of the preroll: it lowers the header's preroll to that
// and takes the difference off every payload's presentation time. The engine
// takes the header's preroll off the presentation times, so every picture keeps
// its time against the clock, which the packets' send times drive and which are
// left as they are (and with them the time played the engine shows); only the
// read-ahead shrinks. A stream that is not ASF, whose packets are not of one
// size, or whose preroll is no longer than `keepMs`, passes unchanged.
class AsfPrerollCut {
public:
    explicit AsfPrerollCut(quint32 keepMs);

    // The stream's next bytes in; what may go on to the player out. The bytes of
    // a header or a packet not yet complete are held back until it is.
    QByteArray take(QByteArrayView bytes);
    // What is held back, unchanged: the stream ended before it was complete.
    QByteArray rest();

    // The preroll the stream named, in milliseconds (0 until its header is read,
    // and for a stream that is not ASF).
    quint64 streamPrerollMs() const { return m_streamPreroll; }
    // Whether the payloads' presentation times are being moved.
    bool cutting() const { return m_stage == Stage::Packets; }

    // Headers beyond this size pass unchanged (a header is a few kilobytes).
    static constexpr qsizetype MaxHeaderBytes = 1 << 20;

private:
    enum class Stage { Header, Packets, Through };

    // The header and the data object's own header are held: cut them, or let them through.
    void readHeader(QByteArray& out);
    void movePresentationTimes(char* packet) const;

    quint32 m_keep;
    Stage m_stage = Stage::Header;
    QByteArray m_held;
    quint64 m_streamPreroll = 0;
    quint32 m_shift = 0;
    qsizetype m_packetSize = 0;
    // Bytes of packets left in the data object; -1 when it runs on (a broadcast).
    qint64 m_dataLeft = -1;
};
