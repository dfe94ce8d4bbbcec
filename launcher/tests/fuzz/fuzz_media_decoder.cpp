// Feeds arbitrary bytes to the media decoder as if they were a WAV or AVI file: opening,
// decoding to the end, seeking and decoding again must fail cleanly or succeed.

#include "platform/media_decoder.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace miramu {

namespace {
void DecodeToTheEnd(MediaDecoder& decoder) {
    MediaDecodedChunk chunk;
    while (!decoder.AtEnd()) {
        decoder.DecodeNext(chunk);
        chunk.samples.clear();
        chunk.frames.clear();
    }
}
}  // namespace

}  // namespace miramu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace miramu;
    try {
        MediaDecoder decoder(std::span<const std::uint8_t>(data, size));
        decoder.EnableAudio({44100, 2});
        DecodeToTheEnd(decoder);
        decoder.Seek(decoder.LengthMs() / 2);
        DecodeToTheEnd(decoder);
    } catch (const std::runtime_error&) {
        // An input that is not a playable file is refused at open: the expected outcome.
    }
    return 0;
}
