// Fuzz target: the preroll cut on a live stream's bytes from the network, fed
// in pieces of a size the input chooses. Whatever the bytes, it hands on as
// many as it took, and a stream that is not ASF unchanged.
#include "playback/AsfPrerollCut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte chooses the preroll kept, the second the pieces' size.
    AsfPrerollCut cut(quint32(data[0]) * 20);
    const qsizetype piece = qsizetype(data[1]) * 16 + 1;
    const QByteArrayView stream(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    QByteArray out;
    for (qsizetype at = 0; at < stream.size(); at += piece)
        out += cut.take(stream.sliced(at, qMin(piece, stream.size() - at)));
    out += cut.rest();
    if (out.size() != stream.size())
        std::abort();
    if (!stream.startsWith(QByteArrayView("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16))
        && out != stream)
        std::abort();
    return 0;
}
