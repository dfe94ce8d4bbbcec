// The GIF first-frame reading on arbitrary bytes: a frame rectangle and picture or
// nothing, never a crash or a read past the input.
#include <cstddef>
#include <cstdint>

#include "platform/image_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QRect> frame = GifFirstFrameRect(bytes);
    if (frame && (frame->width() < 0 || frame->height() < 0)) __builtin_trap();
    return 0;
}
