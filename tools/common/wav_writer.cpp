/*
 * Builds a 16-bit PCM WAV image in memory: a 44-byte header of RIFF, fmt and data chunks followed
 * by the samples, all little-endian. WriteWav encodes first and only then opens the file, so a
 * format error throws before any file is created.
 */
#include "common/wav_writer.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace tools {
namespace {

// Writes the four characters only; the fifth array element is the literal's terminator.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Low byte first, as RIFF is little-endian.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, PcmFormat format) {
    if (format.channels < 1 || format.sampleRate < 1 ||
        samples.size() % static_cast<std::size_t>(format.channels) != 0) {
        throw std::invalid_argument("encodeWav: bad format or a partial sample frame");
    }
    const std::uint32_t blockAlign = 2u * static_cast<std::uint32_t>(format.channels);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: 44 - 8 = 36 header bytes plus the
    // data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint32_t>(format.channels));
    Put32(out, static_cast<std::uint32_t>(format.sampleRate));
    // Byte rate: 22050 Hz mono gives 44100 bytes per second.
    Put32(out, static_cast<std::uint32_t>(format.sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t sample : samples)
        Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              PcmFormat format, std::string& error) {
    const std::vector<std::uint8_t> image = EncodeWav(samples, format);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    file.close();
    // The stream is checked after close, so a failed flush also counts as a failure.
    if (!file) {
        error = "cannot write " + path.string();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

}  // namespace tools
