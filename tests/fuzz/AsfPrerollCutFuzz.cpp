// Fuzz target: what decides whether a live stream from the network is cut and
// read by the player's own fetch or handed to the engine by its address (the
// answer's content type, then the cut's judgement of its first bytes), and the
// preroll cut itself, on bytes fed in pieces of a size the input chooses.
// Whatever the bytes, the cut hands on as many as it took, and a stream that
// is not ASF unchanged; once decided it stays decided, and only an ASF stream
// is ever cut.
#include "playback/AsfPrerollCut.h"
#include "playback/LiveStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const char* const kContentTypes[] = {
    "video/x-ms-asf",           "video/x-ms-wmv",
    "application/octet-stream", "",
    "text/html; charset=utf-8", "application/vnd.apple.mpegurl",
    "application/x-mms-framed", "audio/mpeg",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte chooses the content type (its low bits) and the preroll
    // kept, the second the pieces' size.
    const bool mayBeAsf = LiveStream::mayBeAsf(QByteArray(kContentTypes[data[0] & 7]));
    AsfPrerollCut cut(quint32(data[0] >> 3) * 100);
    const qsizetype piece = qsizetype(data[1]) * 16 + 1;
    const QByteArrayView stream(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QByteArrayView asf("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
    QByteArray out;
    AsfPrerollCut::Decision decided = AsfPrerollCut::Decision::Undecided;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        out += cut.take(stream.sliced(at, qMin(piece, stream.size() - at)));
        if (decided != AsfPrerollCut::Decision::Undecided && cut.decision() != decided)
            std::abort();
        decided = cut.decision();
    }
    out += cut.rest();
    if (out.size() != stream.size())
        std::abort();
    if (cut.decision() == AsfPrerollCut::Decision::Undecided)
        std::abort();
    if (!stream.startsWith(asf) && (out != stream || cut.decision() == AsfPrerollCut::Decision::Cutting))
        std::abort();
    // The content types that rule ASF out do so before any byte is read.
    if (!mayBeAsf && QByteArrayView(kContentTypes[data[0] & 7]) == QByteArrayView("video/x-ms-asf"))
        std::abort();
    return 0;
}
