#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio.h"

namespace zorban {

// The RIFF/WAVE files the game's sounds come in.
struct WavSound {
    // The 16 bytes of the "fmt " chunk, the 16-bit extra size (0 for PCM), then the extra
    // bytes: the format block of the sound.
    std::vector<uint8_t> formatBlock;
    std::vector<uint8_t> samples;  // the whole "data" chunk

    platform::PcmFormat Format() const;
};

// nullopt when the bytes are not a WAV file as the game reads them: "RIFF" with form type
// "WAVE"; a "fmt " chunk of at least 16 bytes inside it (with the extra size and bytes
// inside the chunk when the format tag is not 1); a "data" chunk, looked for from the
// start of the RIFF contents, wholly present.
std::optional<WavSound> ReadWav(const uint8_t* bytes, size_t size);

}  // namespace zorban
