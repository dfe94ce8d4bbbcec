// The GIF reading on arbitrary bytes: a layout, then a first frame within the picture limits
// or a DataError, never a crash, a read past the input or an allocation beyond the limits.
#include <cstddef>
#include <cstdint>

#include "platform/data_error.h"
#include "platform/image_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<GifLayout> layout = ReadGifLayout(bytes);
    if (layout && layout->firstFrame &&
        (layout->firstFrame->width() < 0 || layout->firstFrame->height() < 0)) {
        __builtin_trap();
    }
    try {
        const QImage frame = DecodeGifFirstFrame(bytes, "fuzz.gif");
        if (!WithinPictureLimits(frame.width(), frame.height())) __builtin_trap();
    } catch (const DataError&) {
    }
    return 0;
}
