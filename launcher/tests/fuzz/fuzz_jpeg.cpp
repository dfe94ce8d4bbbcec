// The viewer's JPEG decoding on arbitrary bytes: a picture or a DataError, never a crash.
#include <cstddef>
#include <cstdint>

#include "platform/data_error.h"
#include "platform/image_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = DecodeJpeg(bytes, "fuzz.jpg").image;
        if (image.isNull()) __builtin_trap();
    } catch (const DataError&) {
    }
    return 0;
}
