// The BMP reader on arbitrary bytes: it either fails or gives a whole picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorban;
    const auto picture = ReadBmp(data, size);
    if (picture && picture->pixels.size() != size_t(picture->width) * picture->height) std::abort();
    return 0;
}
