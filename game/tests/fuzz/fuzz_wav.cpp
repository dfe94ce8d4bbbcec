// The WAV reader on arbitrary bytes, and what it reads converted to the mixer's format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorban;
    const auto sound = ReadWav(data, size);
    if (!sound) return 0;
    if (sound->formatBlock.size() < 18) std::abort();
    platform::ConvertPcm(sound->Format(), sound->samples.data(), sound->samples.size(),
                         platform::MixFormat{});
    return 0;
}
