// The preroll cut on ASF streams built here field by field, fed whole and in
// pieces.

#include "playback/AsfPrerollCut.h"

#include <QList>
#include <functional>
#include <QtEndian>
#include <gtest/gtest.h>
#include <limits>

namespace {

const QByteArray kHeaderGuid = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");
const QByteArray kFilePropertiesGuid = QByteArray::fromHex("a1dcab8c47a9cf118ee400c00c205365");
const QByteArray kDataGuid = QByteArray::fromHex("3626b2758e66cf11a6d900aa0062ce6c");
const QByteArray kStreamPropertiesGuid = QByteArray::fromHex("9107dcb7b7a9cf118ee600c00c205365");

template <class T>
QByteArray le(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A packet of each form an encoder writes, from its send time and its first
// payload's presentation time.
struct PacketForm {
    const char* name;
    std::function<QByteArray(quint32 sendTime, quint32 time)> bytes;
};

// A payload with replicated data: stream, object number, offset, the replicated
// data's length, the object's size and presentation time.
QByteArray payload(quint32 time)
{
    return QByteArray::fromHex("8101") + le<quint32>(0) + QByteArray::fromHex("08") + le<quint32>(900)
           + le<quint32>(time);
}

const QList<PacketForm> kForms = {
    // Error correction data of two bytes, a padding length of two bytes, one payload.
    {"error correction, one payload",
     [](quint32 sendTime, quint32 time) {
         return QByteArray::fromHex("820000105d") + le<quint16>(0) + le<quint32>(sendTime) + le<quint16>(40)
                + payload(time) + "data";
     }},
    // No error correction (the first byte is the length type flags), no
    // lengths, two payloads with lengths of two bytes.
    {"several payloads",
     [](quint32 sendTime, quint32 time) {
         return QByteArray::fromHex("015d") + le<quint32>(sendTime) + le<quint16>(40) + QByteArray::fromHex("82")
                + payload(time) + le<quint16>(3) + "abc" + payload(time) + le<quint16>(2) + "de";
     }},
    // Lengths of four bytes; a compressed payload, whose offset field is its
    // presentation time, then the time delta and the sub-payloads.
    {"four-byte lengths, compressed payload",
     [](quint32 sendTime, quint32 time) {
         return QByteArray::fromHex("7e5d") + le<quint32>(64) + le<quint32>(7) + le<quint32>(3) + le<quint32>(sendTime)
                + le<quint16>(40) + QByteArray::fromHex("0105") + le<quint32>(time) + QByteArray::fromHex("0128")
                + QByteArray::fromHex("02") + "ab";
     }},
    // Error correction of one byte, one-byte lengths, a compressed payload whose
    // time is two bytes long.
    {"one-byte lengths, two-byte time",
     [](quint32 sendTime, quint32 time) {
         return QByteArray::fromHex("81aa2a59400102") + le<quint32>(sendTime) + le<quint16>(40)
                + QByteArray::fromHex("0105") + le<quint16>(quint16(time)) + QByteArray::fromHex("0128") + "\x01z";
     }},
};

// A stream as a live encoder sends it: the header object (a stream's properties,
// then the file properties), the data object's header, packets of one size.
// Each packet's presentation time is its send time and its lead: the preroll
// (an encoder that sends a whole preroll ahead) unless `leads` says otherwise.
struct Asf {
    quint64 preroll = 3100;
    quint32 flags = 1;  // broadcast
    quint32 minPacket = 64;
    quint32 maxPacket = 64;
    quint64 dataSize = 0;  // unknown, as in a broadcast
    PacketForm form = kForms[0];
    QList<quint32> sendTimes = {0, 100, 250, 4000};
    QList<qint64> leads;  // per packet; the preroll for those not given
    QByteArray after;     // after the packets (an index)

    QByteArray fileProperties() const
    {
        QByteArray object = kFilePropertiesGuid + le<quint64>(104) + QByteArray(16, 'F') + le<quint64>(0)
                            + le<quint64>(0) + le<quint64>(sendTimes.size()) + le<quint64>(0) + le<quint64>(0)
                            + le<quint64>(preroll) + le<quint32>(flags) + le<quint32>(minPacket)
                            + le<quint32>(maxPacket) + le<quint32>(300000);
        return object;
    }
    QByteArray header() const
    {
        const QByteArray stream = kStreamPropertiesGuid + le<quint64>(40) + QByteArray(16, 'S');
        const QByteArray children = stream + fileProperties();
        return kHeaderGuid + le<quint64>(30 + children.size()) + le<quint32>(2) + QByteArray::fromHex("0102")
               + children;
    }
    QByteArray packet(qsizetype i) const
    {
        const qint64 lead = leads.value(i, qint64(preroll));
        const quint32 time = quint32(qMax<qint64>(0, qint64(sendTimes[i]) + lead));
        const QByteArray packet = form.bytes(sendTimes[i], time);
        return packet + QByteArray(qMax<qsizetype>(0, qsizetype(minPacket) - packet.size()), '\0');
    }
    QByteArray bytes() const
    {
        QByteArray out = header() + kDataGuid + le<quint64>(dataSize) + QByteArray(16, 'F')
                         + le<quint64>(sendTimes.size()) + QByteArray::fromHex("0101");
        for (qsizetype i = 0; i < sendTimes.size(); ++i)
            out += packet(i);
        return out + after;
    }
    // The same stream as the cut hands it on: the header's preroll `keep`, and
    // each packet's lead less what was taken off its presentation times.
    Asf cut(quint32 keep, const QList<qint64>& shifts) const
    {
        Asf cut = *this;
        cut.preroll = keep;
        cut.leads.clear();
        for (qsizetype i = 0; i < sendTimes.size(); ++i)
            cut.leads << leads.value(i, qint64(preroll)) - shifts.value(i, shifts.last());
        return cut;
    }
};

// The cut's whole output, the input fed in pieces of `piece` bytes (0: at once).
QByteArray passThrough(AsfPrerollCut& cut, const QByteArray& in, qsizetype piece)
{
    QByteArray out;
    if (piece == 0)
        out = cut.take(in);
    for (qsizetype at = 0; piece > 0 && at < in.size(); at += piece)
        out += cut.take(QByteArrayView(in).sliced(at, qMin(piece, in.size() - at)));
    return out + cut.rest();
}

const qsizetype kPieces[] = {0, 1, 7, 64, 1000};

}  // namespace

TEST(AsfPrerollCut, KeepsPartOfThePrerollAndTakesTheRestOffEveryPresentationTime)
{
    for (const PacketForm& form : kForms) {
        for (const qsizetype piece : kPieces) {
            SCOPED_TRACE(std::string(form.name) + ", pieces of " + std::to_string(piece));
            Asf stream;
            stream.form = form;
            AsfPrerollCut cut(500);
            const QByteArray out = passThrough(cut, stream.bytes(), piece);
            EXPECT_EQ(out.toHex().toStdString(), stream.cut(500, {2600}).bytes().toHex().toStdString());
            EXPECT_EQ(cut.streamPrerollMs(), 3100u);
            EXPECT_EQ(cut.decision(), AsfPrerollCut::Decision::Cutting);
        }
    }
}

TEST(AsfPrerollCut, StreamsItCannotCutPassUnchanged)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    Asf shortPreroll;
    shortPreroll.preroll = 500;
    Asf twoSizes;
    twoSizes.maxPacket = 128;
    Asf tinyPackets;
    tinyPackets.minPacket = tinyPackets.maxPacket = 20;
    Asf noData;
    const qsizetype dataAt = noData.header().size();
    QByteArray wrongObject = noData.bytes();
    wrongObject.replace(dataAt, 16, QByteArray(16, 'X'));
    Asf untimed;
    untimed.form = {"no replicated data", [](quint32 sendTime, quint32) {
                        return QByteArray::fromHex("820000105d") + le<quint16>(0) + le<quint32>(sendTime)
                               + le<quint16>(40) + QByteArray::fromHex("8101") + le<quint32>(0)
                               + QByteArray::fromHex("00") + "data";
                    }};
    Asf late;
    late.sendTimes = {1000, 1100, 1250, 5000};
    late.leads = {-200};
    Asf shortData;
    shortData.flags = 2;
    shortData.dataSize = 50 + 40;
    Asf hugeHeader;
    QByteArray huge = hugeHeader.bytes();
    qToLittleEndian<quint64>(quint64(AsfPrerollCut::MaxHeaderBytes) + 1, huge.data() + 16);
    const QList<Case> cases = {
        {"no ASF at all", QByteArray("RIFF\x10\x00\x00\x00WAVEfmt ", 16) + QByteArray(200, 'a')},
        {"the framing of MMS over HTTP", QByteArray("$H\x20\x00", 4) + Asf().bytes()},
        {"a preroll no longer than the kept", shortPreroll.bytes()},
        {"packets of two sizes", twoSizes.bytes()},
        {"packets too small for a header", tinyPackets.bytes()},
        {"no data object after the header", wrongObject},
        {"a header beyond any real one", huge},
        {"a stream shorter than a header", Asf().bytes().left(20)},
        {"a stream that ends before its first packet", Asf().bytes().left(Asf().header().size() + 50 + 30)},
        {"a first packet without a presentation time", untimed.bytes()},
        {"a data object too short for a packet", shortData.bytes()},
        {"pictures sent after they are due", late.bytes()},
    };
    for (const Case& c : cases) {
        for (const qsizetype piece : kPieces) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            AsfPrerollCut cut(500);
            EXPECT_EQ(passThrough(cut, c.bytes, piece).toHex().toStdString(), c.bytes.toHex().toStdString());
            EXPECT_FALSE(cut.cutting());
            EXPECT_EQ(cut.decision(), AsfPrerollCut::Decision::Unchanged);
        }
    }
}

TEST(AsfPrerollCut, OnlyTheDataObjectsPacketsAreMovedAndTheLastKeepsItsEnd)
{
    // A recording: the data object's size says where its packets end, and an
    // index follows that is left alone, though it looks like a packet.
    Asf recording;
    recording.flags = 2;
    recording.sendTimes = {0, 100};
    recording.dataSize = 50 + 2 * 64;
    Asf index = recording;
    index.sendTimes = {900};
    recording.after = index.packet(0);
    AsfPrerollCut cut(0);
    const QByteArray out = passThrough(cut, recording.bytes(), 5);
    Asf expected = recording.cut(0, {3100});
    expected.after = recording.after;
    EXPECT_EQ(out.toHex().toStdString(), expected.bytes().toHex().toStdString());

    // A stream that ends inside a packet: the packets before it are moved, the
    // rest comes back as it was.
    Asf cutShort;
    const QByteArray whole = cutShort.bytes();
    AsfPrerollCut shortCut(500);
    QByteArray partOut = shortCut.take(whole.left(whole.size() - 10));
    partOut += shortCut.rest();
    const QByteArray partExpected =
        cutShort.cut(500, {2600}).bytes().left(whole.size() - 64) + whole.mid(whole.size() - 64, 54);
    EXPECT_EQ(partOut.toHex().toStdString(), partExpected.toHex().toStdString());

    // A new header where a packet should be: the stream starts over in a form
    // the cut has not read, and passes from there as it comes.
    Asf first;
    Asf again;
    again.preroll = 5000;
    const QByteArray restarted = first.bytes() + again.bytes();
    AsfPrerollCut restartCut(500);
    const QByteArray restartOut = passThrough(restartCut, restarted, 7);
    EXPECT_EQ(restartOut.toHex().toStdString(), (first.cut(500, {2600}).bytes() + again.bytes()).toHex().toStdString());
}

// A picture's margin against the engine's clock is its lead (presentation less
// send time) and the header's preroll: the cut takes off no more lead than
// leaves the kept preroll, judged on the first packets.
TEST(AsfPrerollCut, TakesOffOnlyWhatThePicturesLeadBySpares)
{
    struct Case {
        const char* writer;
        quint64 preroll;
        qint64 lead;
        quint32 shift;  // taken off the presentation times
    };
    const QList<Case> cases = {
        {"sends each packet a whole preroll ahead", 3100, 3100, 2600},
        {"sends each packet as its pictures are due", 2000, 0, 0},
        {"sends part of the preroll ahead", 3000, 1200, 700},
        {"sends further ahead than the preroll", 3000, 5000, 2500},
    };
    for (const Case& c : cases) {
        for (const PacketForm& form : kForms) {
            SCOPED_TRACE(std::string(c.writer) + ", " + form.name);
            Asf stream;
            stream.form = form;
            stream.preroll = c.preroll;
            stream.sendTimes = {1000, 1100, 1250, 5000};
            stream.leads = {c.lead};
            AsfPrerollCut cut(500);
            const QByteArray out = passThrough(cut, stream.bytes(), 13);
            EXPECT_EQ(out.toHex().toStdString(), stream.cut(500, {c.shift}).bytes().toHex().toStdString());
            EXPECT_EQ(cut.shiftMs(), c.shift);
            EXPECT_EQ(cut.decision(), AsfPrerollCut::Decision::Cutting) << "the header's preroll is lowered";
        }
    }

    // A later packet that leads by less than what is taken off lowers it from
    // there on, so its pictures come later rather than late; its times never go
    // back before the packets' before it.
    Asf slipping;
    slipping.sendTimes = {0, 100, 2500, 4000, 4100};
    slipping.leads = {3100, 3100, 1000, 3100, 3100};
    AsfPrerollCut cut(500);
    const QByteArray out = passThrough(cut, slipping.bytes(), 64);
    EXPECT_EQ(out.toHex().toStdString(), slipping.cut(500, {2600, 2600, 500, 500, 500}).bytes().toHex().toStdString());
    EXPECT_EQ(cut.shiftMs(), 500u);
}
