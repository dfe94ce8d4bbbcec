// Writing 16-bit PCM WAV files (RIFF "WAVE" with a 16-byte "fmt " chunk and one "data"
// chunk), the one sound format that every player of ours reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tools {

struct PcmFormat {
    int sampleRate = 22050;
    int channels = 1;  // samples of the channels are interleaved
};

// The complete file image. The sample count must be a whole number of frames.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, PcmFormat format);

// Writes the file; on failure returns false with a message in `error`, and leaves no
// partial file behind.
bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              PcmFormat format, std::string& error);

}  // namespace tools
