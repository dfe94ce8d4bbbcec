#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game_data/canvas.h"
#include "game_data/game_data.h"
#include "stage_script/script_text.h"

namespace tools {

namespace {

namespace fs = std::filesystem;
using stage_script::ScriptKind;

// Both folders come from definitions given at build time.
const fs::path kDataFolder = ZORBAN_DATA_DIR;
const fs::path kStageTexts = ZORBAN_STAGE_TEXT_DIR;

// A file that cannot be opened reads as empty, and the checks that use the result then report it.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stages 0 .. n-1 as the built data set has them: every stage up to the last one that
// has an attack script.
int BuiltStageCount() {
    // Counts from stage0.da1 upward and stops at the first number with no attack script, so a gap
    // ends the count.
    int count = 0;
    while (fs::exists(kDataFolder / ("stage" + std::to_string(count) + ".da1")))
        ++count;
    return count;
}

std::string StageFile(int stage, const char* extension) {
    return "stage" + std::to_string(stage) + extension;
}

// The region tables of the game's drawing code, one row per region (right and bottom
// exclusive).
struct Region {
    std::string picture;
    QRect rect;
    bool opaque;  // a background that must show wholly; otherwise a sprite on black
};

// Right and bottom are exclusive: Box(0, 0, 240, 240) is 240 by 240, with QRect's inclusive
// right() at 239.
QRect Box(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

std::vector<Region> RegionsTheGameDraws(int stageCount) {
    std::vector<Region> regions = {
        {"start.bmp", Box(0, 0, 240, 240), true},     {"selemode.bmp", Box(0, 0, 320, 240), true},
        {"opening.bmp", Box(0, 0, 320, 240), true},   {"tlop.bmp", Box(0, 0, 320, 80), false},
        {"tlop.bmp", Box(0, 80, 320, 160), false},    {"chips.bmp", Box(0, 220, 40, 260), true},
        {"chips2.bmp", Box(60, 140, 80, 150), false}, {"chips2.bmp", Box(60, 180, 80, 190), false},
        {"chips2.bmp", Box(0, 120, 80, 140), false},  {"chips2.bmp", Box(0, 210, 80, 230), false},
        {"chips2.bmp", Box(0, 230, 80, 250), false},
    };
    // Ten 40 by 20 tiles stacked down the left of chips.bmp, and ten 4 by 5 cells side by side
    // from x 0 in row 260.
    for (int d = 0; d < 10; ++d) {
        regions.push_back({"chips.bmp", Box(0, 20 * d, 40, 20 * d + 20), true});
        regions.push_back({"chips.bmp", Box(4 * d, 260, 4 * d + 4, 265), false});
    }
    // Three 20-pixel columns of chips2.bmp, each with three 20 by 40 cells from the top and one 20
    // by 20 cell at y 140.
    for (int c = 0; c < 3; ++c) {
        for (int f = 0; f < 3; ++f) {
            regions.push_back({"chips2.bmp", Box(20 * c, 40 * f, 20 * c + 20, 40 * f + 40), false});
        }
        regions.push_back({"chips2.bmp", Box(20 * c, 140, 20 * c + 20, 160), false});
    }
    for (int f = 0; f < 4; ++f) {
        regions.push_back({"chips2.bmp", Box(20 * f, 160, 20 * f + 20, 180), false});
    }
    // Five 10 by 10 cells at y 180, five 20 by 20 cells at y 190, and five 20 by 20 cells down the
    // column at x 60.
    for (int k = 0; k < 5; ++k) {
        regions.push_back({"chips2.bmp", Box(10 * k, 180, 10 * k + 10, 190), false});
        regions.push_back({"chips2.bmp", Box(20 * k, 190, 20 * k + 20, 210), false});
        regions.push_back({"chips2.bmp", Box(60, 20 * k, 80, 20 * k + 20), false});
    }
    // Each stage picture has two opaque 60-wide side columns, an opaque 120 by 120 block between
    // them at the top, and two 60 by 60 sprites below that block.
    for (int stage = 0; stage < stageCount; ++stage) {
        const std::string picture = StageFile(stage, ".bmp");
        regions.push_back({picture, Box(0, 0, 60, 240), true});
        regions.push_back({picture, Box(180, 0, 240, 240), true});
        regions.push_back({picture, Box(60, 0, 180, 120), true});
        regions.push_back({picture, Box(60, 120, 120, 180), false});
        regions.push_back({picture, Box(120, 120, 180, 180), false});
    }
    return regions;
}

int VisiblePixels(const QImage& image, const QRect& rect) {
    int visible = 0;
    // QRect's right() and bottom() are inclusive, hence '<='; pixels that
    // game_data::VanishesInGame reports are not counted.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!game_data::VanishesInGame(image.pixel(x, y))) ++visible;
        }
    }
    return visible;
}

// The plain BMP the game's loader reads: a 40-byte info header, 24 bits, no compression.
void ExpectPlainBmp(const std::string& name) {
    const std::string bytes = ReadFile(kDataFolder / name);
    // 54 bytes are the 14-byte file header plus the 40-byte info header.
    ASSERT_GE(bytes.size(), 54u) << name;
    // Little-endian 16-bit read: offset 14 holds the info header size, 28 the bits per pixel, and
    // 30 the low half of the compression field.
    auto read16 = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                           << 8;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM") << name;
    EXPECT_EQ(read16(14), 40) << name;
    EXPECT_EQ(read16(28), 24) << name;
    EXPECT_EQ(read16(30), 0) << name;
}

TEST(DemoPictures, EveryRegionTheGameDrawsHoldsSomethingInsideItsPicture) {
    const int stageCount = BuiltStageCount();
    ASSERT_GE(stageCount, 5);
    std::set<std::string> checked;
    for (const Region& region : RegionsTheGameDraws(stageCount)) {
        const QImage image(QString::fromStdString((kDataFolder / region.picture).string()));
        ASSERT_FALSE(image.isNull()) << region.picture;
        // insert reports a name as new only once, so each picture's header is checked a single
        // time.
        if (checked.insert(region.picture).second) ExpectPlainBmp(region.picture);
        // The region must lie inside the picture before its pixels are counted.
        ASSERT_TRUE(image.rect().contains(region.rect))
            << region.picture << " lacks " << testing::PrintToString(region.rect);
        const int visible = VisiblePixels(image, region.rect);
        if (region.opaque) {
            EXPECT_EQ(visible, region.rect.width() * region.rect.height())
                << region.picture << " has holes in " << testing::PrintToString(region.rect);
        } else {
            EXPECT_GT(visible, 0) << region.picture << " is empty in "
                                  << testing::PrintToString(region.rect);
        }
    }
}

TEST(DemoPictures, SpriteRegionsDoNotOverlap) {
    std::vector<QRect> sprites;
    // With no stages only the fixed table remains; just the chips2.bmp cells are compared, each
    // pair once.
    for (const Region& region : RegionsTheGameDraws(0)) {
        if (region.picture == "chips2.bmp") sprites.push_back(region.rect);
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            EXPECT_FALSE(sprites[i].intersects(sprites[j]))
                << testing::PrintToString(sprites[i]) << " and "
                << testing::PrintToString(sprites[j]);
        }
    }
}

TEST(DemoPictures, HighlightBarsLetTheMenuRowShowThrough) {
    const QImage bars(QString::fromStdString((kDataFolder / "tlop.bmp").string()));
    for (int frame = 0; frame < 2; ++frame) {
        // Two frames 80 pixels apart; inside each, the box from x 20 to 300 and from y 12 to 68
        // below the frame top must be wholly invisible.
        EXPECT_EQ(VisiblePixels(bars, Box(20, 80 * frame + 12, 300, 80 * frame + 68)), 0) << frame;
    }
}

// The game's reading of "stageno.txt": two characters, each taken as a digit.
TEST(DemoData, StageNumberFileNamesTheLastStage) {
    const std::string text = ReadFile(kDataFolder / "stageno.txt");
    ASSERT_EQ(text.size(), 2u) << "exactly two characters, no line break";
    int value = 0;
    // Each character counts as a digit: '04' gives 4, which must equal the stage count minus one.
    for (char c : text)
        value = value * 10 + (c - '0');
    const int stageCount = BuiltStageCount();
    EXPECT_EQ(value, stageCount - 1);

    const std::string hitPoints = ReadFile(kDataFolder / "bshp.dat");
    // bshp.dat holds one byte per stage, and read as unsigned each byte must be larger than the
    // one before.
    ASSERT_EQ(hitPoints.size(), static_cast<std::size_t>(stageCount));
    for (int stage = 0; stage < stageCount; ++stage) {
        EXPECT_TRUE(fs::exists(kDataFolder / StageFile(stage, ".da2"))) << stage;
        EXPECT_TRUE(fs::exists(kDataFolder / StageFile(stage, ".bmp"))) << stage;
        if (stage > 0) {
            EXPECT_GT(static_cast<unsigned char>(hitPoints[static_cast<std::size_t>(stage)]),
                      static_cast<unsigned char>(hitPoints[static_cast<std::size_t>(stage) - 1]))
                << "enemies grow tougher from stage to stage";
        }
    }
}

struct StageText {
    fs::path path;
    ScriptKind kind;
};

std::vector<StageText> StageTexts() {
    std::vector<StageText> texts;
    // Names look like stage0.da1.txt, and the kind comes from the inner extension; directory order
    // is not sorted.
    for (const auto& entry : fs::directory_iterator(kStageTexts)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".da1.txt")) texts.push_back({entry.path(), ScriptKind::Attack});
        if (name.ends_with(".da2.txt")) texts.push_back({entry.path(), ScriptKind::Move});
    }
    return texts;
}

std::vector<std::uint8_t> CompiledStageText(const StageText& text) {
    const auto compiled = stage_script::CompileScript(ReadFile(text.path), text.kind);
    // A non-fatal check, so a faulty text still returns whatever bytes were produced and the
    // caller goes on.
    EXPECT_THAT(compiled.errors, testing::IsEmpty()) << text.path;
    return compiled.bytes;
}

TEST(DemoScripts, CompileToTheBuiltFilesAndBackToTheSameBytes) {
    const std::vector<StageText> texts = StageTexts();
    // One attack text and one move text per built stage.
    ASSERT_EQ(texts.size(), 2u * static_cast<std::size_t>(BuiltStageCount()));
    for (const StageText& text : texts) {
        const std::vector<std::uint8_t> bytes = CompiledStageText(text);
        // stem drops '.txt': 'stage0.da1.txt' names the built file 'stage0.da1'.
        const std::string built = ReadFile(kDataFolder / text.path.stem());
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), built) << text.path;
        // Built scripts hold whole records only, never a partial one.
        EXPECT_EQ(built.size() % stage_script::RecordSize(text.kind), 0u) << text.path;
        const auto again =
            stage_script::CompileScript(stage_script::DecompileScript(bytes, text.kind), text.kind);
        EXPECT_EQ(again.bytes, bytes) << text.path;
    }
}

TEST(DemoScripts, UseEveryAttackFamilyAndEveryMoveCommand) {
    std::set<int> attack, move;
    for (const StageText& text : StageTexts()) {
        const std::vector<std::uint8_t> bytes = CompiledStageText(text);
        const std::size_t size = stage_script::RecordSize(text.kind);
        // Only whole records are read, and the codes before the delay are collected by kind.
        for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
            for (std::size_t i = 0; i + 1 < size; ++i) {
                (text.kind == ScriptKind::Attack ? attack : move).insert(bytes[at + i]);
            }
        }
    }
    // First and last code of each family of patterns and commands on shots.
    const std::pair<int, int> families[] = {
        {1, 3},   {4, 6},   {7, 9},   {10, 12}, {13, 15}, {16, 18},  {19, 21}, {22, 24},
        {25, 27}, {28, 30}, {31, 33}, {34, 36}, {37, 39}, {40, 42},  {43, 45}, {46, 48},
        {49, 49}, {50, 52}, {53, 55}, {56, 58}, {59, 61}, {62, 64},  {65, 67}, {68, 70},
        {71, 73}, {74, 76}, {77, 79}, {80, 82}, {83, 85}, {86, 88},  {89, 91}, {92, 93},
        {94, 95}, {96, 96}, {97, 97}, {98, 98}, {99, 99}, {100, 100}};
    for (const auto& [first, last] : families) {
        // Some code lies in first..last exactly when the first element not below first differs
        // from the first element above last: with codes {5}, 4..6 passes and 1..3 fails.
        EXPECT_NE(attack.lower_bound(first), attack.upper_bound(last))
            << "no attack script uses codes " << first << ".." << last;
    }
    // Every move code below 50 must appear somewhere.
    for (int code = 0; code < 50; ++code) {
        EXPECT_TRUE(move.contains(code)) << "no move script uses command " << code;
    }
}

struct Wav {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<std::int16_t> samples;
};

Wav ReadWav(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                           << 8;
    };
    Wav wav;
    // Only the plain 44-byte layout is read, with 'fmt ' right after 'WAVE' and the data chunk at
    // byte 36; anything else leaves format 0, which fails the test.
    if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " ||
        bytes.substr(36, 4) != "data") {
        return wav;
    }
    wav.format = u16(20);
    wav.channels = u16(22);
    // The 32-bit rate is put together from two little-endian halves.
    wav.rate = u16(24) | u16(26) << 16;
    wav.bits = u16(34);
    const std::size_t size = static_cast<std::size_t>(u16(40) | u16(42) << 16);
    // Samples are read as 16-bit little-endian values, interleaved channels together, up to the
    // declared data size or the end of the file; a trailing odd byte is dropped.
    for (std::size_t at = 44; at + 1 < 44 + size && at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
    }
    return wav;
}

TEST(DemoSounds, AreShortCleanEffectsAndSeamlessLoops) {
    struct Expected {
        const char* file;
        bool loops;
    };
    const Expected sounds[] = {{"shot.wav", false}, {"hit.wav", false},  {"bomb.wav", false},
                               {"h2d.wav", false},  {"loop.wav", true},  {"h3d.wav", false},
                               {"x.wav", false},    {"music.wav", true}, {"lazer.wav", false}};
    for (const Expected& sound : sounds) {
        const Wav wav = ReadWav(kDataFolder / sound.file);
        ASSERT_EQ(wav.format, 1) << sound.file;
        EXPECT_EQ(wav.bits, 16) << sound.file;
        ASSERT_GT(wav.rate, 0) << sound.file;
        ASSERT_FALSE(wav.samples.empty()) << sound.file;
        // Samples per channel divided by the rate: 44100 mono samples at 22050 Hz make 2 s.
        const double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.rate;
        int largestStep = 0;
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            // The samples are promoted to int before subtracting, so the difference of two int16
            // values cannot overflow.
            largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        if (sound.loops) {
            EXPECT_GE(seconds, 4.0) << sound.file;
            // Played over and over, the step from the last sample to the first must be no
            // larger than the steps inside, or the loop clicks.
            EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep)
                << sound.file;
        } else {
            EXPECT_LE(seconds, 2.5) << sound.file;
            // Effects must start and end within 64 of silence.
            EXPECT_LE(std::abs(wav.samples.front()), 64) << sound.file << " starts with a click";
            EXPECT_LE(std::abs(wav.samples.back()), 64) << sound.file << " ends with a click";
        }
    }
}

TEST(DemoData, GeneratorWritesTheSameBytesEveryTime) {
    static int argc = 1;
    static char name[] = "game_data_test";
    static char* argv[] = {name, nullptr};
    // Static, so one QGuiApplication exists before GenerateGameData runs and lives to the end; Qt
    // keeps a reference to argc, so argc and argv must outlive it.
    static QGuiApplication app(argc, argv);
    const fs::path folder =
        fs::temp_directory_path() / ("game_data_test_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string error;
    // Two generations of five stages must match file by file, compared by name.
    ASSERT_TRUE(game_data::GenerateGameData(folder / "a", 5, error)) << error;
    ASSERT_TRUE(game_data::GenerateGameData(folder / "b", 5, error)) << error;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder / "a")) {
        const fs::path name = entry.path().filename();
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(folder / "b" / name)) << name;
        ++files;
    }
    // Equal counts mean that b holds no file a lacks.
    EXPECT_EQ(files, static_cast<int>(std::distance(fs::directory_iterator(folder / "b"),
                                                    fs::directory_iterator())));
    // A stage count of 0 is refused with a message containing 'not 0'.
    EXPECT_FALSE(game_data::GenerateGameData(folder / "c", 0, error));
    EXPECT_THAT(error, testing::HasSubstr("not 0"));
    fs::remove_all(folder);
}

}  // namespace

}  // namespace tools
