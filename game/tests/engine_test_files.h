#pragma once

// Small BMP and WAV files built in memory for the engine's tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorban::testfiles {

inline void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct Bmp {
    int bits = 24;
    int width = 1, height = 1;
    bool topDown = false;
    uint32_t headerSize = 40;  // 12 for the old core header
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;       // written as given (0: the full table)
    std::vector<uint32_t> masks;    // written after a 40-byte header when not empty
    std::vector<uint32_t> palette;  // 0xRRGGBB
    std::vector<uint32_t> pixels;   // rows top to bottom: index, packed value or 0xRRGGBB
    std::string runLength;          // written instead of the rows when not empty
};

inline std::string Write(const Bmp& bmp) {
    const int stride = (bmp.width * bmp.bits + 31) / 32 * 4;
    const uint32_t imageBytes = bmp.runLength.empty() ? static_cast<uint32_t>(stride * bmp.height)
                                                      : static_cast<uint32_t>(bmp.runLength.size());
    const bool core = bmp.headerSize == 12;
    const uint32_t tableBytes = static_cast<uint32_t>(bmp.palette.size()) * (core ? 3 : 4);
    const uint32_t offset =
        14 + bmp.headerSize + static_cast<uint32_t>(bmp.masks.size()) * 4 + tableBytes;
    std::string out = "BM";
    Put(out, offset + imageBytes, 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, bmp.headerSize, 4);
    if (core) {
        Put(out, bmp.width, 2);
        Put(out, bmp.height, 2);
        Put(out, 1, 2);
        Put(out, bmp.bits, 2);
    } else {
        Put(out, bmp.width, 4);
        Put(out, bmp.topDown ? -bmp.height : bmp.height, 4);
        Put(out, 1, 2);
        Put(out, bmp.bits, 2);
        Put(out, bmp.compression, 4);
        Put(out, imageBytes, 4);
        Put(out, 2835, 4);
        Put(out, 2835, 4);
        Put(out, bmp.coloursUsed, 4);
        Put(out, 0, 4);
        out.append(bmp.headerSize - 40, '\0');
    }
    for (uint32_t mask : bmp.masks)
        Put(out, mask, 4);
    for (uint32_t colour : bmp.palette)
        Put(out, colour, core ? 3 : 4);  // B, G, R (, 0)
    if (!bmp.runLength.empty()) return out + bmp.runLength;
    for (int row = 0; row < bmp.height; ++row) {
        const int y = bmp.topDown ? row : bmp.height - 1 - row;
        std::vector<uint8_t> bytes(stride, 0);
        for (int x = 0; x < bmp.width; ++x) {
            const uint32_t value = bmp.pixels[static_cast<size_t>(y) * bmp.width + x];
            if (bmp.bits < 8) {
                const int perByte = 8 / bmp.bits;
                bytes[x / perByte] |= value << (8 - bmp.bits * (x % perByte + 1));
            } else {
                for (int i = 0; i < bmp.bits / 8; ++i)
                    bytes[x * bmp.bits / 8 + i] = value >> (8 * i);
            }
        }
        out.append(bytes.begin(), bytes.end());
    }
    return out;
}

// A 24-bit picture whose pixel (x, y) has the colour colour(x, y), 0xRRGGBB.
inline std::string Picture(int width, int height,
                           const std::function<uint32_t(int x, int y)>& colour) {
    Bmp bmp;
    bmp.width = width;
    bmp.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bmp.pixels.push_back(colour(x, y));
    return Write(bmp);
}

struct Chunk {
    std::string id;
    std::string contents;
    uint32_t declaredSize = UINT32_MAX;  // UINT32_MAX: the size of the contents
};

// A RIFF file of the given form type and chunks (odd chunks padded).
inline std::string Riff(const std::vector<Chunk>& chunks, const std::string& form = "WAVE") {
    std::string body = form;
    for (const Chunk& chunk : chunks) {
        body += chunk.id;
        Put(body, chunk.declaredSize == UINT32_MAX ? chunk.contents.size() : chunk.declaredSize, 4);
        body += chunk.contents;
        if (chunk.contents.size() % 2) body.push_back('\0');
    }
    std::string out = "RIFF";
    Put(out, body.size(), 4);
    return out + body;
}

// The 16 bytes of a format chunk.
inline std::string FormatFields(int tag, int channels, uint32_t rate, int bits) {
    std::string out;
    const int align = channels * bits / 8;
    Put(out, tag, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * align, 4);
    Put(out, align, 2);
    Put(out, bits, 2);
    return out;
}

// 16-bit mono PCM at 22050 Hz of `milliseconds` of a square wave.
inline std::string PcmWav(int milliseconds) {
    std::string samples;
    for (int i = 0; i < 22050 * milliseconds / 1000; ++i)
        Put(samples, (i / 25) % 2 ? 3000 : -3000, 2);
    return Riff({{"fmt ", FormatFields(1, 1, 22050, 16)}, {"data", samples}});
}

}  // namespace zorban::testfiles
