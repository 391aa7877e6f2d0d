#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Shortens the read-ahead a live ASF stream asks of its player, as the stream
// passes through.
//
// An ASF stream names a preroll in its file properties, and the engine reads
// that much ahead, in the packets' send times, before it starts its clock: over
// a stream that comes at the pace it plays, a viewer waits the whole preroll at
// each zap before any picture, and the engine's own buffer comes on top.
//
// How far ahead a picture is sent is its lead: its presentation time less its
// packet's send time. Writers differ there: one sends each packet a whole
// preroll before its pictures are due (a lead of the preroll), another sends
// them as they are due (a lead of about 0). The engine reads the header's
// preroll ahead in send times before its clock starts, and a picture's margin
// against that clock is its lead and the header's preroll together: a picture
// that loses its margin is dropped as late.
//
// The cut lowers the header's preroll to `keepMs`, so that the engine reads only
// that far ahead, and takes off every payload's presentation time what the
// stream's first packets show it can spare: their smallest lead less `keepMs`,
// and no more than the preroll less `keepMs`. Every picture of those packets
// keeps a margin of `keepMs` at least. A later packet with less lead than what
// is taken off lowers what is taken off from then on (its pictures come a
// little later rather than late), so the presentation times never go back.
//
// A stream that is not ASF, whose packets are not of one size, whose preroll is
// no longer than `keepMs`, whose first packet shows no presentation time, or
// whose first packets are sent after their pictures are due (they need the
// whole preroll read ahead), passes unchanged; so does everything after a new
// header in the packets.
class AsfPrerollCut {
public:
    enum class Decision { Undecided, Cutting, Unchanged };

    explicit AsfPrerollCut(quint32 keepMs);

    // The stream's next bytes in; what may go on to the player out. The header
    // is held back until the first packet after it is complete, and a packet
    // until it is complete.
    QByteArray take(QByteArrayView bytes);
    // What is held back, unchanged: the stream ended before it was complete.
    QByteArray rest();

    // Undecided until the header and the first packet are read.
    Decision decision() const { return m_decision; }
    bool cutting() const { return m_decision == Decision::Cutting && m_stage == Stage::Packets; }
    // The preroll the stream named, in milliseconds (0 until its header is read,
    // and for a stream that is not ASF).
    quint64 streamPrerollMs() const { return m_streamPreroll; }
    // What is taken off the presentation times now, in milliseconds.
    quint32 shiftMs() const { return m_shift; }

    // Headers beyond this size pass unchanged (a header is a few kilobytes).
    static constexpr qsizetype MaxHeaderBytes = 1 << 20;

private:
    enum class Stage { Header, Packets, Through };

    // The header and the data object's own header are held, with the first
    // packet: cut them, or let them through.
    void readHeader(QByteArray& out);
    void passThrough();
    // The smallest lead of a packet's payloads, in milliseconds; false when it
    // shows no presentation time.
    bool leadOf(const char* packet, qint64& lead) const;
    void movePresentationTimes(char* packet);

    quint32 m_keep;
    Stage m_stage = Stage::Header;
    Decision m_decision = Decision::Undecided;
    QByteArray m_held;
    quint64 m_streamPreroll = 0;
    quint32 m_shift = 0;
    qsizetype m_packetSize = 0;
    // Bytes of packets left in the data object; -1 when it runs on (a broadcast).
    qint64 m_dataLeft = -1;
};
