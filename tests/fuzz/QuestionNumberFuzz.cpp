// Fuzz target: the question box's number reading, on any text a user can type
// or paste.
#include "playback/QuestionNumber.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    parseQuestionNumber(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
