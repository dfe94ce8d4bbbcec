#include "engine/wav_reader.h"

#include <algorithm>
#include <cstring>

namespace zorban {

namespace {

constexpr size_t kRiffHeader = 12;  // "RIFF", size, "WAVE"
constexpr size_t kChunkHeader = 8;  // id, size
constexpr size_t kFormatFields = 16;

uint32_t Read16(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}
uint32_t Read32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Chunk {
    size_t offset;  // of the contents
    uint32_t size;
};

// The first chunk `id` among the chunks from `start` on; only headers that lie before
// `limit` are looked at. Chunks are padded to even sizes.
std::optional<Chunk> FindChunk(const uint8_t* bytes, size_t start, size_t limit, const char* id) {
    uint64_t pos = start;
    while (pos + kChunkHeader <= limit) {
        const uint8_t* header = bytes + pos;
        const uint32_t size = Read32(header + 4);
        if (std::memcmp(header, id, 4) == 0) return Chunk{static_cast<size_t>(pos) + 8, size};
        pos += kChunkHeader + uint64_t{size} + (size & 1);
    }
    return std::nullopt;
}

bool Inside(const Chunk& chunk, size_t length, size_t fileSize) {
    return length <= chunk.size && chunk.offset + uint64_t{length} <= fileSize;
}

}  // namespace

platform::PcmFormat WavSound::Format() const {
    const uint8_t* f = formatBlock.data();
    return platform::PcmFormat{static_cast<int>(Read16(f)), static_cast<int>(Read16(f + 2)),
                               Read32(f + 4), static_cast<int>(Read16(f + 12)),
                               static_cast<int>(Read16(f + 14))};
}

std::optional<WavSound> ReadWav(const uint8_t* bytes, size_t size) {
    if (size < kRiffHeader || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const size_t limit =
        static_cast<size_t>(std::min<uint64_t>(uint64_t{Read32(bytes + 4)} + kChunkHeader, size));

    const auto fmt = FindChunk(bytes, kRiffHeader, limit, "fmt ");
    if (!fmt || !Inside(*fmt, kFormatFields, size)) return std::nullopt;
    const uint8_t* fields = bytes + fmt->offset;
    uint32_t extraSize = 0;
    if (Read16(fields) != 1) {
        if (!Inside(*fmt, kFormatFields + 2, size)) return std::nullopt;
        extraSize = Read16(fields + kFormatFields);
        if (!Inside(*fmt, kFormatFields + 2 + extraSize, size)) return std::nullopt;
    }

    const auto data = FindChunk(bytes, kRiffHeader, limit, "data");
    if (!data || !Inside(*data, data->size, size)) return std::nullopt;

    WavSound sound;
    sound.formatBlock.assign(fields, fields + kFormatFields);
    sound.formatBlock.push_back(static_cast<uint8_t>(extraSize & 0xFF));
    sound.formatBlock.push_back(static_cast<uint8_t>(extraSize >> 8));
    if (extraSize > 0) {
        const uint8_t* extra = fields + kFormatFields + 2;
        sound.formatBlock.insert(sound.formatBlock.end(), extra, extra + extraSize);
    }
    sound.samples.assign(bytes + data->offset, bytes + data->offset + data->size);
    return sound;
}

}  // namespace zorban
