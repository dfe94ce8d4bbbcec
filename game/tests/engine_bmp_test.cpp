/*
 * Feeds ReadBmp files built by testfiles::Write and checks the 16-bit 565 pictures it returns.
 * Good cases cover 1, 4, 8, 16, 24 and 32 bits, run-length rows, a core header, top-down rows and
 * channel masks, each compared pixel by pixel with rows listed top to bottom. Bad cases start from
 * a small valid file and either patch single header fields at their standard BMP offsets or change
 * the Bmp description before writing; every one must give an empty result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/bmp_reader.h"
#include "engine_test_files.h"
#include "platform/surface.h"

namespace zorban {

namespace {

using testfiles::Bmp;

constexpr uint16_t kWhite = 0xFFFF;

// Expected 565 value for a 0xRRGGBB colour, so cases whose colour has no exact 565 form need no
// hand-computed constant.
uint16_t Rgb(uint32_t rgb) {
    return platform::ToRgb565((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Passes the string's size rather than a C-string length, so zero bytes inside the file data are
// read as data.
std::optional<Picture565> Read(const std::string& bytes) {
    return ReadBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The height follows from the pixel count, so the pixels must fill whole rows; coloursUsed is set
// to the palette length.
Bmp Indexed(int bits, int width, std::vector<uint32_t> palette, std::vector<uint32_t> pixels) {
    Bmp bmp;
    bmp.bits = bits;
    bmp.width = width;
    bmp.height = static_cast<int>(pixels.size()) / width;
    bmp.palette = std::move(palette);
    bmp.coloursUsed = static_cast<uint32_t>(bmp.palette.size());
    bmp.pixels = std::move(pixels);
    return bmp;
}

// Any masks switch the file to compression 3, the BMP bit-field mode; without them the pixels use
// the bit depth's default layout.
Bmp Packed(int bits, int width, std::vector<uint32_t> pixels, std::vector<uint32_t> masks = {}) {
    Bmp bmp;
    bmp.bits = bits;
    bmp.width = width;
    bmp.height = static_cast<int>(pixels.size()) / width;
    bmp.pixels = std::move(pixels);
    if (!masks.empty()) {
        bmp.compression = 3;
        bmp.masks = std::move(masks);
    }
    return bmp;
}

struct GoodCase {
    const char* name;
    Bmp bmp;
    std::vector<uint16_t> expected;  // rows top to bottom
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadBmpGood : public testing::TestWithParam<GoodCase> {};

TEST_P(ReadBmpGood, ConvertsEveryPixelByTruncation) {
    const GoodCase& c = GetParam();
    const auto picture = Read(testfiles::Write(c.bmp));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.bmp.width);
    EXPECT_EQ(picture->height, c.bmp.height);
    EXPECT_EQ(picture->pixels, c.expected);
}

// Bottom-up rows, bit order within bytes, row padding and the colour formats: each case's
// picture is wide enough to cross a byte or a padded row end.
Bmp TopDown(Bmp bmp) {
    bmp.topDown = true;
    return bmp;
}
// A 12-byte header is the core form, which has no colours-used field; coloursUsed is cleared to
// match, and the bits8_core_header case supplies a full 256-entry table and reads index 255 from
// it.
Bmp Core(Bmp bmp) {
    bmp.headerSize = 12;
    bmp.coloursUsed = 0;
    return bmp;
}

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kOdd = 0x123456;

// Run-length rows, bottom-up: runs, literal indices (padded to a whole word), a jump, the
// line's and the picture's end; a pixel no command reaches keeps colour 0.
Bmp RunLength(int bits, int width, int height, std::vector<uint32_t> palette,
              const std::string& data) {
    // Compression 1 is run-length for 8 bits and 2 for 4 bits; the rows come only from runLength,
    // so the pixel list stays empty and the height is set by hand instead of being derived from
    // it.
    Bmp bmp = Indexed(bits, width, std::move(palette), {});
    bmp.height = height;
    bmp.compression = bits == 8 ? 1 : 2;
    bmp.runLength = data;
    return bmp;
}

// Bottom row: 2 x green, then blue, odd and a red that falls beyond the width; the middle
// row is jumped over; top row from x = 1: 3 x odd.
const Bmp kRle8 = RunLength(8, 4, 3, {kRed, kGreen, kBlue, kOdd},
                            std::string("\x02\x01\x00\x03\x02\x03\x00\x00\x00\x00"
                                        "\x00\x02\x01\x01\x03\x03\x00\x01",
                                        18));
// Bottom row: a run of 5 alternating nibbles 1, 2; top row: literal 2, 0, 1, then a run of
// 2 alternating 1, 0.
const Bmp kRle4 = RunLength(4, 5, 2, {kRed, kGreen, kBlue},
                            std::string("\x05\x12\x00\x00\x00\x03\x20\x10\x02\x10\x00\x01", 12));

// Expected values show truncation: 0x080400 gives red 8>>3 = 1 and green 4>>2 = 1, so 0x0800 |
// 0x0020 = 0x0820, while 0x070307 falls to 0 on every channel. In rle8, pixels no command reaches
// take palette entry 0, which is red; hence the top row's first 0xF800 and the all-red middle row.
// With swapped masks red sits in the low byte, so 0x0000FF reads as full red.
INSTANTIATE_TEST_SUITE_P(
    Depths, ReadBmpGood,
    testing::Values(
        GoodCase{"bits1",
                 Indexed(1, 9, {0x000000, 0xFFFFFF},
                         {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}),
                 {kWhite, 0, kWhite, 0, 0, 0, 0, 0, kWhite, 0, kWhite, kWhite, kWhite, kWhite,
                  kWhite, kWhite, kWhite, 0}},
        GoodCase{"bits4",
                 Indexed(4, 3, {kRed, kGreen, kBlue}, {0, 1, 2, 2, 1, 0}),
                 {0xF800, 0x07E0, 0x001F, 0x001F, 0x07E0, 0xF800}},
        GoodCase{"bits8",
                 Indexed(8, 2, {kOdd, 0, 0x070307}, {0, 1, 2, 0}),
                 {Rgb(kOdd), 0, 0, Rgb(kOdd)}},
        GoodCase{"bits8_core_header",
                 Core(Indexed(8, 2, std::vector<uint32_t>(256, kOdd), {0, 255})),
                 {Rgb(kOdd), Rgb(kOdd)}},
        GoodCase{"rle8",
                 kRle8,
                 {0xF800, Rgb(kOdd), Rgb(kOdd), Rgb(kOdd), 0xF800, 0xF800, 0xF800, 0xF800, 0x07E0,
                  0x07E0, 0x001F, Rgb(kOdd)}},
        GoodCase{"rle4",
                 kRle4,
                 {0x001F, 0xF800, 0x07E0, 0x07E0, 0xF800, 0x07E0, 0x001F, 0x07E0, 0x001F, 0x07E0}},
        GoodCase{"bits16_555", Packed(16, 3, {0x7FFF, 0x7C00, 0x0001}), {kWhite, 0xF800, 0x0001}},
        GoodCase{"bits16_565_masks",
                 Packed(16, 2, {0xF81F, 0x07E0}, {0xF800, 0x07E0, 0x001F}),
                 {0xF81F, 0x07E0}},
        GoodCase{"bits24", Packed(24, 3, {kOdd, 0x070307, 0x080400}), {Rgb(kOdd), 0, 0x0820}},
        GoodCase{"bits24_top_down", TopDown(Packed(24, 1, {kRed, kBlue})), {0xF800, 0x001F}},
        GoodCase{"bits32", Packed(32, 2, {kOdd, 0xFF000000 | kGreen}), {Rgb(kOdd), 0x07E0}},
        GoodCase{"bits32_swapped_masks",
                 Packed(32, 2, {0x0000FF, 0xFF0000}, {0x0000FF, 0x00FF00, 0xFF0000}),
                 {0xF800, 0x001F}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadBmpBad : public testing::TestWithParam<BadCase> {};

// Every case must give an empty optional; no error text or other output is examined.
TEST_P(ReadBmpBad, FailsCleanly) {
    EXPECT_FALSE(Read(GetParam().bytes));
}

// Takes the Bmp by value, so changing a shared constant such as kRle8 affects only this case.
std::string With(Bmp bmp, const std::function<void(Bmp&)>& change) {
    change(bmp);
    return testfiles::Write(bmp);
}

// Overwrites size bytes at offset at, least significant first, as BMP fields are stored; size 1
// replaces just the first magic byte.
std::string Patched(std::string bytes, size_t at, uint32_t value, int size = 4) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

const Bmp kSmall24 = Packed(24, 2, {kRed, kGreen, kBlue, kOdd});
// Only two palette entries, so a pixel index of 2 already lies past the table.
const Bmp kSmall8 = Indexed(8, 2, {kRed, kGreen}, {0, 1, 1, 0});

// The patched offsets are the standard BMP header fields: 10 the pixel data offset, 14 the header
// size, 18 the width, 22 the height and 46 the colours used. absurd_area keeps each side at 30000
// but makes the area too large, while absurd_width must fail on its width alone.
INSTANTIATE_TEST_SUITE_P(
    Broken, ReadBmpBad,
    testing::Values(
        BadCase{"empty", ""}, BadCase{"magic_only", "BM"},
        BadCase{"not_bm", Patched(testfiles::Write(kSmall24), 0, 'X', 1)},
        BadCase{"header_cut", testfiles::Write(kSmall24).substr(0, 40)},
        BadCase{"unknown_header_size", Patched(testfiles::Write(kSmall24), 14, 20)},
        BadCase{"header_beyond_file", Patched(testfiles::Write(kSmall24), 14, 1000)},
        BadCase{"last_row_cut",
                testfiles::Write(kSmall24).substr(0, testfiles::Write(kSmall24).size() - 1)},
        BadCase{"pixels_beyond_file", Patched(testfiles::Write(kSmall24), 10, 0x7FFFFFF0)},
        BadCase{"zero_width", Patched(testfiles::Write(kSmall24), 18, 0)},
        BadCase{"zero_height", Patched(testfiles::Write(kSmall24), 22, 0)},
        BadCase{"negative_width", Patched(testfiles::Write(kSmall24), 18, uint32_t(-2))},
        BadCase{"lowest_height", Patched(testfiles::Write(kSmall24), 22, uint32_t(INT_MIN))},
        BadCase{"absurd_width", Patched(testfiles::Write(kSmall24), 18, 40000)},
        BadCase{"absurd_area", Patched(Patched(testfiles::Write(kSmall24), 18, 30000), 22, 30000)},
        BadCase{"index_beyond_table", With(kSmall8, [](Bmp& b) { b.pixels[3] = 2; })},
        BadCase{"table_beyond_file", Patched(testfiles::Write(kSmall8), 46, 200)},
        BadCase{"rle8_index_beyond_table",
                With(kRle8, [](Bmp& b) { b.runLength = std::string("\x02\x04\x00\x01", 4); })},
        BadCase{"rle4_literal_beyond_table",
                With(kRle4, [](Bmp& b) { b.runLength = std::string("\x00\x03\x23\x00", 4); })},
        BadCase{"rle_literal_cut_short",
                With(kRle8, [](Bmp& b) { b.runLength = std::string("\x00\x05\x01\x01", 4); })},
        BadCase{"rle_jump_cut_short",
                With(kRle8, [](Bmp& b) { b.runLength = std::string("\x00\x02\x01", 3); })},
        BadCase{"rle_top_down", With(kRle8, [](Bmp& b) { b.topDown = true; })},
        BadCase{"rle8_on_24_bits", With(kSmall24, [](Bmp& b) { b.compression = 1; })},
        BadCase{"rle4_on_8_bits", With(kSmall8, [](Bmp& b) { b.compression = 2; })},
        BadCase{"two_bits", With(kSmall8, [](Bmp& b) { b.bits = 2; })},
        BadCase{"masks_on_24_bits", With(kSmall24,
                                         [](Bmp& b) {
                                             // The good cases take masks with 16 and 32 bits; the
                                             // same mode on 24 bits must fail, as must a mask
                                             // whose bits are not contiguous or that reaches past
                                             // the 16-bit pixel.
                                             b.compression = 3;
                                             b.masks = {0xFF0000, 0xFF00, 0xFF};
                                         })},
        BadCase{"split_mask", testfiles::Write(Packed(16, 1, {0}, {0xF001, 0x07E0, 0x001F}))},
        BadCase{"mask_wider_than_pixel",
                testfiles::Write(Packed(16, 1, {0}, {0x1F0000, 0x07E0, 0x001F}))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zorban
