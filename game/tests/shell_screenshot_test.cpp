// Screenshots: the picture enlarged by whole pixels with the display's colours, as a PNG
// written whole or not at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screenshot.h"
#include "platform/surface.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using platform::ToRgb565;

// The RGB bytes of a PNG, through ImageMagick (one of the test tools).
std::vector<uint8_t> DecodeRgb(const std::filesystem::path& png, size_t size) {
    // The path is single-quoted for the shell, and rgb:- asks convert for raw 8-bit RGB bytes on
    // stdout.
    const std::string command = "convert '" + png.string() + "' -depth 8 rgb:-";
    std::vector<uint8_t> pixels(size);
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    // The buffer shrinks to what fread actually got, so a missing tool or short output shows up as
    // a size mismatch at the check below rather than as zero bytes.
    pixels.resize(std::fread(pixels.data(), 1, size, pipe));
    pclose(pipe);
    return pixels;
}

// Width and height from the PNG's header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes) {
    // Reads a big-endian 32-bit word. at() throws if the file is too short.
    auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
        return value;
    };
    // Offsets 16 and 20: the 8-byte PNG signature, then the IHDR chunk's 4-byte length and 4-byte
    // type, then the width and height.
    return {word(16), word(20)};
}

TEST(Screenshot, IsThePictureAtTheScaleInTheDisplaysColours) {
    // Colours whose widening to 8 bits is exact, to compare byte for byte.
    struct Colour {
        uint8_t r, g, b;
    };
    const Colour colours[] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0x84, 0x82, 0x10}};
    auto picture = platform::Surface::Create(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // Blocks 7 pixels wide and 5 high cycle through the four colours along diagonals.
            const Colour& c = colours[(x / 7 + y / 5) % 4];
            picture->SetPixel(x, y, ToRgb565(c.r, c.g, c.b));
        }
    TestDataFolder folder;
    const auto path = folder.Root() / "shot.png";
    ASSERT_TRUE(platform::SavePng(*picture, 2, path.string()));

    EXPECT_EQ(PngSize(ReadFileBytes(path)), std::make_pair(640u, 480u));
    const auto rgb = DecodeRgb(path, 640 * 480 * 3);
    ASSERT_EQ(rgb.size(), 640u * 480u * 3u) << "ImageMagick's convert must be installed";
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Output pixel (x, y) comes from source pixel (x/2, y/2) at scale 2, so output x 14 is
            // source x 7, the second colour on row 0.
            const Colour& c = colours[(x / 2 / 7 + y / 2 / 5) % 4];
            const uint8_t* p = &rgb[(y * 640 + x) * 3];
            if (p[0] != c.r || p[1] != c.g || p[2] != c.b) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Screenshot, AFailedWriteLeavesNothing) {
    auto picture = platform::Surface::Create(320, 240);
    TestDataFolder folder;
    // The parent folder does not exist, so the write must fail, and the checks below require that
    // neither the file nor a .part file is left.
    const auto path = folder.Root() / "no-such-folder" / "shot.png";
    EXPECT_FALSE(platform::SavePng(*picture, 1, path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST(Screenshot, TheWriterNamesEachShotByDateAndTime) {
    auto picture = platform::Surface::Create(320, 240);
    TestDataFolder folder;
    const auto shots = folder.Root() / "pictures";
    std::filesystem::create_directories(shots);
    platform::ScreenshotWriter writer;
    writer.Take(*picture, 1, shots.string());
    writer.Take(*picture, 1, shots.string());
    // The folder is listed only after Finish, and two Takes into one folder must give two distinct
    // names.
    writer.Finish();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 2u);
    for (const std::string& name : names)
        EXPECT_TRUE(name.rfind("zorban-20", 0) == 0 && name.ends_with(".png")) << name;
}

}  // namespace

}  // namespace zorban
