/*
 * Decodes a BMP held in memory into a top-to-bottom 16-bit picture. ReadBmp reads the headers into
 * a Layout and rejects unsupported encodings and files too short for their pixel rows. It then
 * takes either a colour table (8 bits or fewer) or channel masks (more bits), and converts rows
 * directly or through RunLengthDecoder. Header, mask and table reads are checked against the size
 * first, and a rejected file gives nullopt, never a partial picture.
 */
#include "engine/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/surface.h"

namespace zorban {

namespace {

constexpr size_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;  // 16-bit sizes, 3-byte colour table entries
constexpr uint32_t kInfoHeader = 40;
constexpr size_t kMasksOffset = kFileHeader + kInfoHeader;
constexpr int64_t kMaxSide = 32767;
// 2^26 pixels caps the picture allocation at 128 MiB of 16-bit values.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

enum Compression : uint32_t {
    kPlain = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6
};

uint32_t Read16(const uint8_t* p) {
    // Little-endian reads; callers make sure the bytes lie inside the file.
    return p[0] | (p[1] << 8);
}
uint32_t Read32(const uint8_t* p) {
    // The top byte is widened to unsigned first, so shifting it into bit 31 cannot overflow int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One colour channel of a packed pixel, widened or narrowed to 8 bits. Narrow channels are
// widened by repeating their bits, so that full intensity stays full.
struct ChannelMask {
    uint32_t mask = 0;
    int shift = 0, bits = 0;

    static std::optional<ChannelMask> Of(uint32_t mask) {
        // A zero mask is an absent channel, which Value reads as 0.
        if (mask == 0) return ChannelMask{};
        const int shift = std::countr_zero(mask);
        const uint32_t field = mask >> shift;
        // A mask must be one contiguous run of bits, e.g. 0x03E0 gives shift 5 and field 0x1F, and
        // 0x1F & 0x20 is 0, so it is accepted. A field of 0x5 fails because 0x5 & 0x6 is 4.
        if ((field & (field + 1)) != 0) return std::nullopt;  // not one run of bits
        return ChannelMask{mask, shift, std::popcount(field)};
    }

    int Value(uint32_t pixel) const {
        if (bits == 0) return 0;
        const uint32_t value = (pixel & mask) >> shift;
        // Channels wider than 8 bits keep their top eight bits.
        if (bits >= 8) return static_cast<int>(value >> (bits - 8));
        uint32_t wide = 0;
        int filled = 0;
        // The value is repeated until at least 8 bits are filled and the excess is dropped, e.g. a
        // 5-bit 16 becomes (16 << 5 | 16) = 528 over 10 bits, and 528 >> 2 = 132. A full 31
        // becomes 255.
        for (; filled < 8; filled += bits)
            wide = (wide << bits) | value;
        return static_cast<int>(wide >> (filled - 8));
    }
};

struct PackedFormat {
    ChannelMask red, green, blue;
    uint16_t Convert(uint32_t pixel) const {
        return platform::ToRgb565(red.Value(pixel), green.Value(pixel), blue.Value(pixel));
    }
};

struct Layout {
    int64_t width = 0, height = 0;
    bool topDown = false;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = kPlain;
    uint32_t headerSize = 0;
    uint32_t coloursUsed = 0;
    uint32_t pixelOffset = 0;
};

std::optional<Layout> ReadLayout(const uint8_t* bytes, size_t size) {
    // At least 18 bytes are needed, so that the header size at offset 14 can be read.
    if (size < kFileHeader + 4 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    Layout layout;
    layout.pixelOffset = Read32(bytes + 10);
    layout.headerSize = Read32(bytes + 14);
    // The header must fit in the file; size - kFileHeader cannot underflow because size is at
    // least 18.
    if (layout.headerSize > size - kFileHeader) return std::nullopt;
    const uint8_t* header = bytes + kFileHeader;
    // The 12-byte core header has unsigned 16-bit sides and no sign on its height, so its rows are
    // always bottom-up. It has no compression or colour count, which stay plain and 0.
    if (layout.headerSize == kCoreHeader) {
        layout.width = Read16(header + 4);
        layout.height = Read16(header + 6);
        layout.bitsPerPixel = Read16(header + 10);
    } else if (layout.headerSize >= kInfoHeader) {
        layout.width = static_cast<int32_t>(Read32(header + 4));
        const int32_t height = static_cast<int32_t>(Read32(header + 8));
        layout.topDown = height < 0;
        // A negative height means top-down rows. It is widened before negation so INT32_MIN does
        // not overflow; the side limit below then rejects it.
        layout.height = height < 0 ? -int64_t{height} : height;
        layout.bitsPerPixel = Read16(header + 14);
        layout.compression = Read32(header + 16);
        layout.coloursUsed = Read32(header + 32);
    } else {
        return std::nullopt;
    }
    // With both sides at most 32767, the 64-bit product cannot overflow.
    if (layout.width <= 0 || layout.height <= 0 || layout.width > kMaxSide ||
        layout.height > kMaxSide || layout.width * layout.height > kMaxPixels)
        return std::nullopt;
    return layout;
}

bool Packed(const Layout& layout) {
    return layout.compression == kBitFields || layout.compression == kAlphaBitFields;
}

std::optional<PackedFormat> ReadPackedFormat(const Layout& layout, const uint8_t* bytes,
                                             size_t size) {
    if (!Packed(layout)) {
        // Without masks, 16 bits is read as 5-5-5 with the top bit unused, and other depths use
        // the low three bytes. 24 bits gets this format too but is decoded directly by
        // DecodePackedRow.
        if (layout.bitsPerPixel == 16)
            return PackedFormat{*ChannelMask::Of(0x7C00), *ChannelMask::Of(0x03E0),
                                *ChannelMask::Of(0x001F)};
        return PackedFormat{*ChannelMask::Of(0xFF0000), *ChannelMask::Of(0x00FF00),
                            *ChannelMask::Of(0x0000FF)};
    }
    // The masks sit right after a 40-byte info header, at offset 54, which is inside a longer
    // header as well.
    if (size < kMasksOffset + 12) return std::nullopt;
    // A mask reaching past a 16-bit pixel is rejected.
    const uint32_t limit = layout.bitsPerPixel == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    const uint8_t* masks = bytes + kMasksOffset;
    const auto red = ChannelMask::Of(Read32(masks)), green = ChannelMask::Of(Read32(masks + 4)),
               blue = ChannelMask::Of(Read32(masks + 8));
    if (!red || !green || !blue || ((red->mask | green->mask | blue->mask) & ~limit) != 0)
        return std::nullopt;
    return PackedFormat{*red, *green, *blue};
}

// The colour table converted to 16 bits; nullopt when it does not lie inside the file.
std::optional<std::vector<uint16_t>> ReadColourTable(const Layout& layout, const uint8_t* bytes,
                                                     size_t size) {
    const bool core = layout.headerSize == kCoreHeader;
    const uint64_t entrySize = core ? 3 : 4;
    // ReadColourTable is only reached for 8 bits or fewer, so the shift is at most 8.
    const uint32_t addressable = 1u << layout.bitsPerPixel;
    // A count of 0 or beyond the depth means the full table, e.g. 8 bits with 300 colours used
    // gives 256 entries.
    const uint32_t entries = layout.coloursUsed == 0 || layout.coloursUsed > addressable
                                 ? addressable
                                 : layout.coloursUsed;
    uint64_t offset = kFileHeader + uint64_t{layout.headerSize};
    // With exactly a 40-byte header, bit-field masks come between the header and the table: 12
    // bytes for three masks, 16 with an alpha mask.
    if (layout.headerSize == kInfoHeader && Packed(layout))
        offset += layout.compression == kAlphaBitFields ? 16 : 12;
    // entrySize is 64-bit, so the table's extent is computed without wrapping.
    if (offset + entries * entrySize > size) return std::nullopt;
    std::vector<uint16_t> table(entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const uint8_t* entry = bytes + offset + i * entrySize;
        // Table entries are stored blue, green, red.
        table[i] = platform::ToRgb565(entry[2], entry[1], entry[0]);
    }
    return table;
}

bool DecodeIndexedRow(const uint8_t* row, int width, uint32_t bits,
                      const std::vector<uint16_t>& table, uint16_t* out) {
    const uint32_t perByte = 8 / bits, mask = (1u << bits) - 1;
    for (int x = 0; x < width; ++x) {
        // Pixels fill each byte from its high bits, e.g. at 4 bits x=0 uses shift 4 and x=1 shift
        // 0; at 1 bit x=0 uses shift 7.
        const uint32_t shift = 8 - bits * (x % perByte + 1);
        const uint32_t index = (row[x / perByte] >> shift) & mask;
        // A table shorter than 2^bits, from a smaller colour count, makes larger indices reject
        // the whole file.
        if (index >= table.size()) return false;
        out[x] = table[index];
    }
    return true;
}

void DecodePackedRow(const uint8_t* row, int width, uint32_t bits, const PackedFormat& format,
                     uint16_t* out) {
    for (int x = 0; x < width; ++x) {
        if (bits == 24) {
            const uint8_t* p = row + 3 * x;
            // 24-bit pixels are stored blue, green, red.
            out[x] = platform::ToRgb565(p[2], p[1], p[0]);
        } else {
            out[x] = format.Convert(bits == 16 ? Read16(row + 2 * x) : Read32(row + 4 * x));
        }
    }
}

bool RunLength(const Layout& layout) {
    return layout.compression == kRle8 || layout.compression == kRle4;
}

// Run-length rows come as commands of two bytes: a count and an index (a run; in RLE4 the
// two nibbles of the index alternate), or 0 and a code: 0 the line's end, 1 the picture's
// end, 2 a jump right and up by the next two bytes, n >= 3 n literal indices, padded to a
// whole 16-bit word. Rows go bottom-up. Pixels no command sets keep colour 0 of the table;
// pixels beyond the picture are dropped. nullopt for an index beyond the table or a
// command cut short by the end of the file.
class RunLengthDecoder {
  public:
    RunLengthDecoder(const Layout& layout, const std::vector<uint16_t>& table, Picture565& out)
        : nibbles_(layout.compression == kRle4), table_(table), out_(out) {}

    bool Decode(const uint8_t* data, size_t size) {
        // Pixels no command reaches keep colour 0 of the table.
        std::fill(out_.pixels.begin(), out_.pixels.end(), table_.empty() ? 0 : table_[0]);
        size_t pos = 0;
        // Decoding also ends when the data runs out or every row is passed; both count as success
        // without an end-of-picture code.
        while (pos + 2 <= size && row_ < out_.height) {
            const uint8_t count = data[pos], value = data[pos + 1];
            pos += 2;
            if (count > 0) {
                if (!PutRun(count, value)) return false;
            } else if (value == 0) {
                x_ = 0;
                ++row_;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                if (pos + 2 > size) return false;
                // A jump may move past the picture's edges; Put then drops the pixels that land
                // there.
                x_ += data[pos];
                row_ += data[pos + 1];
                pos += 2;
            } else {
                // RLE4 literals pack two pixels per byte, e.g. 5 pixels take 3 bytes.
                const size_t bytes = nibbles_ ? (value + 1u) / 2 : value;
                if (pos + bytes > size) return false;
                for (int i = 0; i < value; ++i)
                    if (!Put(IndexAt(data[pos + (nibbles_ ? i / 2 : i)], i))) return false;
                // The odd byte count is padded to a 16-bit word, e.g. 3 bytes advance 4.
                pos += bytes + bytes % 2;
            }
        }
        return true;
    }

  private:
    // The index of the i-th pixel of a byte: the byte itself, or one of its nibbles.
    uint32_t IndexAt(uint8_t byte, int i) const {
        if (!nibbles_) return byte;
        return i % 2 == 0 ? byte >> 4 : byte & 0x0Fu;
    }

    // A run costs only the pixels it sets inside the picture.
    bool PutRun(int count, uint8_t value) {
        // e.g. width 10, x 8, count 5: 2 pixels are visible, Put advances x to 10, and the 3
        // hidden ones move it to 13. The clamp gives 0 once x is past the width.
        const int64_t visible = std::clamp<int64_t>(out_.width - x_, 0, count);
        for (int i = 0; i < visible; ++i)
            if (!Put(IndexAt(value, i))) return false;
        x_ += count - visible;
        return true;
    }

    bool Put(uint32_t index) {
        if (index >= table_.size()) return false;
        if (x_ < out_.width && row_ < out_.height)
            out_.pixels[size_t(out_.height - 1 - row_) * out_.width + x_] = table_[index];
        ++x_;
        return true;
    }

    bool nibbles_;
    const std::vector<uint16_t>& table_;
    Picture565& out_;
    int64_t x_ = 0, row_ = 0;
};

bool SupportedEncoding(const Layout& layout) {
    // Allowed pairs: RLE8 only at 8 bits, RLE4 only at 4, and masks only at 16 or 32.
    switch (layout.bitsPerPixel) {
        case 1:
        case 24:
            return layout.compression == kPlain;
        case 4:
            return layout.compression == kPlain || layout.compression == kRle4;
        case 8:
            return layout.compression == kPlain || layout.compression == kRle8;
        case 16:
        case 32:
            return layout.compression == kPlain || Packed(layout);
        default:
            return false;
    }
}

}  // namespace

std::optional<Picture565> ReadBmp(const uint8_t* bytes, size_t size) {
    const auto layout = ReadLayout(bytes, size);
    if (!layout || !SupportedEncoding(*layout)) return std::nullopt;
    // Run-length data must be bottom-up, and its offset must lie in the file so that size -
    // pixelOffset cannot underflow.
    if (RunLength(*layout) && (layout->topDown || layout->pixelOffset > size)) return std::nullopt;
    const uint32_t bits = layout->bitsPerPixel;
    // Rows are padded to 4 bytes, e.g. width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3 words, so
    // 12 bytes.
    const uint64_t stride = ((uint64_t(layout->width) * bits + 31) / 32) * 4;
    // The 64-bit sum cannot wrap, so a huge offset or stride is caught.
    if (!RunLength(*layout) && layout->pixelOffset + stride * uint64_t(layout->height) > size)
        return std::nullopt;

    std::optional<std::vector<uint16_t>> table;
    std::optional<PackedFormat> packed;
    if (bits <= 8) {
        table = ReadColourTable(*layout, bytes, size);
        if (!table) return std::nullopt;
    } else {
        packed = ReadPackedFormat(*layout, bytes, size);
        if (!packed) return std::nullopt;
    }

    Picture565 picture;
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    // The pixel count is at most 2^26, checked in ReadLayout.
    picture.pixels.resize(static_cast<size_t>(layout->width * layout->height));
    if (RunLength(*layout)) {
        RunLengthDecoder decoder(*layout, *table, picture);
        if (!decoder.Decode(bytes + layout->pixelOffset, size - layout->pixelOffset))
            return std::nullopt;
        return picture;
    }
    for (int y = 0; y < picture.height; ++y) {
        // Bottom-up files store the picture's last row first.
        const int fileRow = layout->topDown ? y : picture.height - 1 - y;
        const uint8_t* row = bytes + layout->pixelOffset + stride * fileRow;
        uint16_t* out = picture.pixels.data() + size_t(y) * picture.width;
        if (table) {
            if (!DecodeIndexedRow(row, picture.width, bits, *table, out)) return std::nullopt;
        } else {
            DecodePackedRow(row, picture.width, bits, *packed, out);
        }
    }
    return picture;
}

}  // namespace zorban
