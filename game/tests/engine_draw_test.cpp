/*
 * Tests the elDraw slot table and blitter on a headless 320x240 screen. Each fixture test opens
 * the screen, writes generated pictures into a temporary data folder and loads them into slots
 * from 2 upward. It then reads results back from the back surface pixel by pixel, while an error
 * observer collects every reported message. Cases cover clipping, colour-key transparency, name
 * length and slot limits, failed loads and swaps, and rectangles. They also cover restoring lost
 * surfaces, stretching into the buffer slot, release, and a display that cannot start.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/run_options.h"
#include "engine/el_draw.h"
#include "engine/el_sound.h"
#include "engine/error_box.h"
#include "engine/program_folder.h"
#include "engine_test_files.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using platform::Rect;

// Every sprite pixel a distinct, clearly non-black colour.
uint32_t SpriteColour(int x, int y) {
    // Channels start at 8: x in 0..39 gives red 8..242 and y in 0..19 gives green 8..236, so red
    // truncates to at least 1 and no sprite pixel becomes the 565 black that is keyed out.
    return ((8 + x * 6) << 16) | ((8 + y * 12) << 8) | 0x80;
}

uint16_t Display(uint32_t rgb) {
    return platform::ToRgb565((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The ./data/ prefix is part of the name the engine stores and counts toward its length limit.
std::string Name(const std::string& file) {
    return "./data/" + file;
}

class EngineDraw : public testing::Test {
  protected:
    // Each test starts from default options with headless set and the folder pointed at the
    // temporary data, so Screen builds real surfaces without a window; Screen must return 1 or the
    // test stops.
    void SetUp() override {
        Options() = RunOptions{};
        Options().headless = true;
        SetProgramFolder(data_.Root().string());
        elSystem::SetErrorObserver([this](const std::string& text) { errors_.push_back(text); });
        ASSERT_EQ(elDraw::Screen(320, 240), 1);
    }
    // Release empties the slots so the next test again loads from slot 2; the observer is removed
    // because it captures this fixture.
    void TearDown() override {
        elDraw::Release();
        elSystem::SetErrorObserver(nullptr);
    }

    int Load(const std::string& file, const std::string& bytes) {
        data_.Write("data/" + file, bytes);
        return elDraw::LoadObject(Name(file));
    }
    int LoadSprite() { return Load("sprite.bmp", testfiles::Picture(40, 20, SpriteColour)); }
    uint16_t Back(int x, int y) const { return elDraw::BackSurface()->Pixel(x, y); }

    TestDataFolder data_;
    std::vector<std::string> errors_;
};

// Both reserved slots are screen-sized, nameless and keyed on 0, the clip is the whole screen, and
// the first load lands in slot 2.
TEST_F(EngineDraw, ScreenMakesBackBufferAndScreenSlotsAndFullClip) {
    ASSERT_NE(elDraw::BackSurface(), nullptr);
    EXPECT_EQ(elDraw::BackSurface()->Width(), 320);
    EXPECT_EQ(elDraw::BackSurface()->Height(), 240);
    for (int slot : {elDraw::kBufferSlot, elDraw::kScreenSlot}) {
        const auto& entry = elDraw::objects[slot];
        ASSERT_TRUE(entry.surface);
        EXPECT_EQ(entry.surface->Width(), 320);
        EXPECT_TRUE(entry.name.empty());
        EXPECT_EQ(entry.surface->ColorKey(), 0);
    }
    EXPECT_EQ(std::tie(elDraw::clipLeft, elDraw::clipTop, elDraw::clipRight, elDraw::clipBottom),
              std::make_tuple(0, 0, 320, 240));
    EXPECT_EQ(LoadSprite(), 2);
    EXPECT_EQ(elSound::soundEnabled, 0);  // no audio device without a window
}

// drawn uses right and bottom as exclusive bounds, matching the scan in
// DrawsExactlyTheVisiblePart.
struct ClipCase {
    const char* name;
    Rect clip;
    int x, y;
    Rect source;
    Rect drawn;        // where sprite pixels land on Back; empty: nothing drawn
    int fromX, fromY;  // the sprite pixel at the drawn area's top-left corner
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineDrawClipping : public EngineDraw, public testing::WithParamInterface<ClipCase> {};

// Every pixel of the back surface is checked, not just the drawn area, so a blit spilling outside
// it fails; only the first five mismatches are reported, and no case may report an error, even one
// that draws nothing.
TEST_P(EngineDrawClipping, DrawsExactlyTheVisiblePart) {
    const ClipCase& c = GetParam();
    const int slot = LoadSprite();
    elDraw::SetClip(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    elDraw::DrawObject(c.x, c.y, slot, c.source.left, c.source.top, c.source.right,
                       c.source.bottom);
    int wrong = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inside =
                x >= c.drawn.left && x < c.drawn.right && y >= c.drawn.top && y < c.drawn.bottom;
            const uint16_t expected =
                inside
                    ? Display(SpriteColour(c.fromX + x - c.drawn.left, c.fromY + y - c.drawn.top))
                    : 0;
            if (Back(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << Back(x, y)
                              << ", expected " << expected;
        }
    }
    EXPECT_TRUE(errors_.empty());
}

constexpr Rect kFull{0, 0, 320, 240};
constexpr Rect kSprite{0, 0, 40, 20};
constexpr Rect kNothing{};

// left_edge shows the shift: x = -10 cuts ten columns, so screen column 0 shows sprite column 10.
// A source rectangle past the 40x20 picture draws nothing unless the clip first cuts it back
// inside; at 290 a 60-wide source is clipped to 320, leaving 30 columns. A clip wider than the
// back surface is not narrowed to it: the sprite at 300 would cross 320, so the whole draw is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineDrawClipping,
    testing::Values(
        ClipCase{"inside", kFull, 100, 50, kSprite, {100, 50, 140, 70}, 0, 0},
        ClipCase{"right_edge", kFull, 300, 0, kSprite, {300, 0, 320, 20}, 0, 0},
        ClipCase{"left_edge", kFull, -10, 0, kSprite, {0, 0, 30, 20}, 10, 0},
        ClipCase{"top_edge", kFull, 100, -5, kSprite, {100, 0, 140, 15}, 0, 5},
        ClipCase{"bottom_edge", kFull, 100, 230, kSprite, {100, 230, 140, 240}, 0, 0},
        ClipCase{"top_left_corner", kFull, -10, -5, kSprite, {0, 0, 30, 15}, 10, 5},
        ClipCase{"wholly_right", kFull, 320, 0, kSprite, kNothing, 0, 0},
        ClipCase{"wholly_left", kFull, -40, 0, kSprite, kNothing, 0, 0},
        ClipCase{"wholly_below", kFull, 0, 240, kSprite, kNothing, 0, 0},
        ClipCase{"wholly_above", kFull, 0, -20, kSprite, kNothing, 0, 0},
        ClipCase{"part_of_sprite", kFull, 0, 0, {10, 5, 30, 15}, {0, 0, 20, 10}, 10, 5},
        ClipCase{"source_past_right", kFull, 0, 0, {0, 0, 41, 20}, kNothing, 0, 0},
        ClipCase{"source_left_of_picture", kFull, 50, 0, {-1, 0, 39, 20}, kNothing, 0, 0},
        ClipCase{"right_clip_brings_source_inside",
                 kFull,
                 290,
                 0,
                 {0, 0, 60, 20},
                 {290, 0, 320, 20},
                 0,
                 0},
        ClipCase{
            "left_clip_brings_source_inside", kFull, -5, 0, {-5, 0, 35, 20}, {0, 0, 35, 20}, 0, 0},
        ClipCase{"narrow_clip", {10, 10, 100, 100}, 0, 0, kSprite, {10, 10, 40, 20}, 10, 10},
        ClipCase{"narrow_clip_far_corner",
                 {10, 10, 100, 100},
                 80,
                 90,
                 kSprite,
                 {80, 90, 100, 100},
                 0,
                 0},
        ClipCase{"clip_beyond_back", {0, 0, 400, 240}, 300, 0, kSprite, kNothing, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Keying happens after conversion: 0x070307 truncates to 0 and stays transparent, while 0x080000
// keeps one red step, 0x0800, and is drawn.
TEST_F(EngineDraw, BlackAndColoursThatConvertToBlackAreTransparent) {
    const uint32_t colours[] = {0x000000, 0x070307, 0x080000, 0x000400, 0x000008};
    const int slot =
        Load("keyed.bmp", testfiles::Picture(5, 1, [&](int x, int) { return colours[x]; }));
    elDraw::BackSurface()->Fill(0xFFFF);
    elDraw::DrawObject(0, 0, slot, 0, 0, 5, 1);
    EXPECT_EQ(Back(0, 0), 0xFFFF);
    EXPECT_EQ(Back(1, 0), 0xFFFF);
    EXPECT_EQ(Back(2, 0), 0x0800);
    EXPECT_EQ(Back(3, 0), 0x0020);
    EXPECT_EQ(Back(4, 0), 0x0001);
}

// The limit is 30 characters including the prefix. A rejected name takes no slot, since the next
// load still gets 3, and a swap with it returns 0 and leaves slot 2's name and picture in place.
TEST_F(EngineDraw, NamesUpToThirtyCharactersLoadLongerOnesTakeNoSlot) {
    const std::string thirty = "abcdefghijklmnopqrs.bmp";  // "./data/" + 23 = 30
    const std::string thirtyOne = "abcdefghijklmnopqrst.bmp";
    ASSERT_EQ(Name(thirty).size(), 30u);
    EXPECT_EQ(Load(thirty, testfiles::Picture(2, 2, SpriteColour)), 2);
    EXPECT_EQ(Load(thirtyOne, testfiles::Picture(2, 2, SpriteColour)), 0);
    EXPECT_EQ(errors_, std::vector<std::string>{
                           "elDraw::LoadObject : ファイル名またはリソース名が長すぎます"});
    EXPECT_EQ(elDraw::SwapObject(Name(thirtyOne), 2), 0);
    EXPECT_EQ(elDraw::objects[2].name, Name(thirty));
    EXPECT_TRUE(elDraw::objects[2].surface);
    EXPECT_EQ(LoadSprite(), 3);
}

// The box keeps the engine's text; the stderr line also names the file.
TEST_F(EngineDraw, FailedLoadReportsAndKeepsTheNameInItsSlot) {
    const std::string missing = Name("missing.bmp");
    testing::internal::CaptureStderr();
    EXPECT_EQ(elDraw::LoadObject(missing), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "elDraw::LoadObject : BMPファイルを読み込めません (./data/missing.bmp)\n");
    EXPECT_EQ(errors_,
              std::vector<std::string>{"elDraw::LoadObject : BMPファイルを読み込めません"});
    // Unlike a too-long name, an unreadable file still uses up its slot: slot 2 keeps the name
    // with no surface, the two-byte broken file takes slot 3, and the next good load gets 4.
    EXPECT_EQ(elDraw::objects[2].name, missing);
    EXPECT_FALSE(elDraw::objects[2].surface);
    EXPECT_EQ(Load("broken.bmp", "BM"), 0);
    EXPECT_EQ(LoadSprite(), 4);
}

// The same file can fill every free slot; once slots 2 to kObjectCount - 1 are taken, the next
// load returns 0 with one error.
TEST_F(EngineDraw, TheLoadAfterAllSlotsAreTakenFails) {
    data_.Write("data/tiny.bmp", testfiles::Picture(1, 1, SpriteColour));
    for (int slot = 2; slot < elDraw::kObjectCount; ++slot)
        ASSERT_EQ(elDraw::LoadObject(Name("tiny.bmp")), slot);
    EXPECT_EQ(elDraw::LoadObject(Name("tiny.bmp")), 0);
    EXPECT_EQ(errors_, std::vector<std::string>{"elDraw::LoadObject : オブジェクト数が多すぎます"});
}

TEST_F(EngineDraw, SwapReplacesThePictureWithOneOfAnotherSize) {
    const int slot = LoadSprite();
    data_.Write("data/tall.bmp", testfiles::Picture(10, 30, [](int, int) { return 0x00FF00u; }));
    ASSERT_EQ(elDraw::SwapObject(Name("tall.bmp"), slot), 1);
    // After the swap the slot's picture is 10x30, so the old 40x20 source lies outside it and
    // draws nothing, as any too-large source does.
    elDraw::DrawObject(0, 0, slot, 0, 0, 40, 20);  // the old size now leaves the picture
    EXPECT_EQ(Back(0, 0), 0);
    elDraw::DrawObject(0, 0, slot, 0, 0, 10, 30);
    EXPECT_EQ(Back(0, 0), 0x07E0);
    EXPECT_EQ(Back(9, 29), 0x07E0);
    EXPECT_EQ(Back(10, 29), 0);

    // A failed swap stores the new name but leaves nothing drawable in the slot, as the draw after
    // Clear shows.
    EXPECT_EQ(elDraw::SwapObject(Name("gone.bmp"), slot), 0);
    EXPECT_EQ(errors_,
              std::vector<std::string>{"elDraw::SwapObject : BMPファイルを読み込めません"});
    EXPECT_EQ(elDraw::objects[slot].name, Name("gone.bmp"));
    elDraw::Clear();
    elDraw::DrawObject(0, 0, slot, 0, 0, 10, 30);
    EXPECT_EQ(Back(0, 0), 0);
}

// A failed load leaves its caller's slot variable at 0; a swap into that "slot", or into
// 1, replaces neither Buffer nor Screen, so the stretched draw keeps its scratch surface.
TEST_F(EngineDraw, SwapsNeverReplaceBufferOrScreen) {
    data_.Write("data/start.bmp", testfiles::Picture(40, 20, SpriteColour));
    const int startSlot = elDraw::LoadObject(Name("absent.bmp"));
    ASSERT_EQ(startSlot, 0);
    const platform::Surface* buffer = elDraw::objects[elDraw::kBufferSlot].surface.get();
    const platform::Surface* screen = elDraw::objects[elDraw::kScreenSlot].surface.get();
    // Swaps into slot 0 and the screen slot return 0 without reporting anything, whether or not
    // the file exists, and both surface pointers stay the same.
    for (int slot : {startSlot, elDraw::kScreenSlot}) {
        EXPECT_EQ(elDraw::SwapObject(Name("start.bmp"), slot), 0);
        EXPECT_EQ(elDraw::SwapObject(Name("absent.bmp"), slot), 0);
    }
    EXPECT_EQ(elDraw::objects[elDraw::kBufferSlot].surface.get(), buffer);
    EXPECT_EQ(elDraw::objects[elDraw::kScreenSlot].surface.get(), screen);
    EXPECT_EQ(buffer->Width(), 320);
    EXPECT_EQ(errors_.size(), 1u) << "only the failed load itself is reported";

    const int sprite = LoadSprite();
    // Stretching 40x20 to 80x40 doubles each pixel, so buffer pixel (79, 39) comes from sprite
    // pixel (39, 19).
    elDraw::StretchIntoBuffer(sprite, 0, 0, 40, 20, 80, 40);
    elDraw::DrawObject(0, 0, elDraw::kBufferSlot, 0, 0, 80, 40);
    EXPECT_EQ(Back(79, 39), Display(SpriteColour(39, 19)));
}

// Which colour a probed back-surface pixel should hold after DrawRect.
struct RectProbe {
    int x, y;
    enum { Untouched, Line, Fill } colour;
};

struct RectCase {
    const char* name;
    Rect corners;
    int lineWidth;
    std::vector<RectProbe> probes;
};

void PrintTo(const RectCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineDrawRect : public EngineDraw, public testing::WithParamInterface<RectCase> {};

TEST_P(EngineDrawRect, OutlinesOnTheEdgesAndFillsTheInside) {
    const RectCase& c = GetParam();
    const int32_t fill = 0x00FF0000, line = 0x000000FF;  // 0x00BBGGRR: blue, red
    elDraw::DrawRect(c.corners.left, c.corners.top, c.corners.right, c.corners.bottom, fill, line,
                     c.lineWidth);
    for (const RectProbe& probe : c.probes) {
        // In 565 the red line value comes out as 0xF800 and the blue fill as 0x001F.
        const uint16_t expected = probe.colour == RectProbe::Line   ? 0xF800
                                  : probe.colour == RectProbe::Fill ? 0x001F
                                                                    : 0;
        EXPECT_EQ(Back(probe.x, probe.y), expected) << "at (" << probe.x << ", " << probe.y << ")";
    }
}

constexpr auto U = RectProbe::Untouched, L = RectProbe::Line, F = RectProbe::Fill;
// For corners 10,10 to 20,15 the right and bottom are exclusive, so a 1-pixel outline sits on
// columns 10 and 19 and rows 10 and 14, with fill between and nothing at 20 or 15.
const std::vector<RectProbe> kTenByFive = {{10, 10, L}, {19, 10, L}, {10, 14, L}, {19, 14, L},
                                           {11, 11, F}, {18, 13, F}, {20, 12, U}, {15, 15, U},
                                           {9, 12, U},  {15, 9, U}};

// In pen_3_centred a 3-pixel pen straddles each edge: it covers 9 to 11 on the top-left and 18 to
// 20 around the last column, 19, so the fill starts at 12. In gauge_past_screen the lower and
// right outlines lie off screen, so the visible corner (319, 239) is fill.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineDrawRect,
    testing::Values(RectCase{"pen_1", {10, 10, 20, 15}, 1, kTenByFive},
                    RectCase{"corners_swapped", {20, 15, 10, 10}, 1, kTenByFive},
                    RectCase{"pen_0_draws_1", {10, 10, 20, 15}, 0, kTenByFive},
                    RectCase{
                        "one_row", {10, 10, 20, 11}, 1, {{10, 10, L}, {19, 10, L}, {15, 11, U}}},
                    RectCase{"empty", {10, 10, 20, 10}, 1, {{10, 10, U}, {15, 9, U}}},
                    RectCase{"pen_3_centred",
                             {10, 10, 20, 20},
                             3,
                             {{9, 9, L},
                              {11, 11, L},
                              {12, 12, F},
                              {17, 17, F},
                              {18, 18, L},
                              {20, 20, L},
                              {21, 21, U},
                              {8, 8, U}}},
                    RectCase{"gauge_past_screen",
                             {280, 230, 330, 250},
                             1,
                             {{280, 230, L}, {319, 239, F}, {281, 239, F}, {279, 235, U}}}),
    [](const auto& info) { return std::string(info.param.name); });

enum class LostTrigger { Draw, Present };

class EngineDrawRestore : public EngineDraw, public testing::WithParamInterface<LostTrigger> {};

// After a display switch the pictures come back from their files by name, with the
// picture a swap put in the slot, not the one first loaded.
TEST_P(EngineDrawRestore, ReloadsNamedSlotsFromTheirFiles) {
    const int slot = LoadSprite();
    data_.Write("data/swapped.bmp", testfiles::Picture(4, 4, [](int, int) { return 0xFF0000u; }));
    ASSERT_EQ(elDraw::SwapObject(Name("swapped.bmp"), slot), 1);
    const int empty = elDraw::LoadObject(Name("none.bmp"));
    ASSERT_EQ(empty, 0);
    // Clears the failed load's report so the later check sees only errors from restoring.
    errors_.clear();
    // Rewriting the file after the swap makes the restored width, 6 instead of 4, show that
    // restoring reads the file again by name.
    data_.Write("data/swapped.bmp", testfiles::Picture(6, 6, [](int, int) { return 0x0000FFu; }));

    // Either a draw or Present notices the lost surfaces and restores every slot, the back surface
    // and the buffer included.
    elDraw::MarkAllSurfacesLost();
    if (GetParam() == LostTrigger::Draw) {
        elDraw::DrawObject(0, 0, slot, 0, 0, 4, 4);
        EXPECT_EQ(Back(0, 0), 0) << "the draw that met the lost surface is not repeated";
    } else {
        elDraw::Present();
    }
    EXPECT_FALSE(elDraw::BackSurface()->IsLost());
    EXPECT_FALSE(elDraw::objects[elDraw::kBufferSlot].surface->IsLost());
    ASSERT_TRUE(elDraw::objects[slot].surface);
    EXPECT_EQ(elDraw::objects[slot].surface->Width(), 6);
    EXPECT_FALSE(elDraw::objects[3].surface);  // the slot without a picture stays so
    EXPECT_EQ(elDraw::objects[3].name, Name("none.bmp"));
    EXPECT_TRUE(errors_.empty());

    elDraw::DrawObject(0, 0, slot, 0, 0, 6, 6);
    EXPECT_EQ(Back(5, 5), 0x001F);
}

INSTANTIATE_TEST_SUITE_P(Triggers, EngineDrawRestore,
                         testing::Values(LostTrigger::Draw, LostTrigger::Present));

TEST_F(EngineDraw, StretchIntoBufferScalesTheSourceToTheBuffersCorner) {
    const int slot = LoadSprite();
    elDraw::StretchIntoBuffer(slot, 0, 0, 40, 20, 20, 10);
    const platform::Surface& buffer = *elDraw::objects[elDraw::kBufferSlot].surface;
    EXPECT_EQ(buffer.Pixel(0, 0), Display(SpriteColour(0, 0)));
    // Shrinking 40x20 to 20x10 keeps every second pixel, so (19, 9) comes from (38, 18), and
    // column 20 stays 0.
    EXPECT_EQ(buffer.Pixel(19, 9), Display(SpriteColour(38, 18)));
    EXPECT_EQ(buffer.Pixel(20, 9), 0);
    elDraw::DrawObject(300, 235, elDraw::kBufferSlot, 0, 0, 20, 10);
    // Drawn at (300, 235), the buffer is cut by the screen; (319, 239) is buffer pixel (19, 4),
    // which came from sprite pixel (38, 8).
    EXPECT_EQ(Back(319, 239), Display(SpriteColour(38, 8)));
}

TEST_F(EngineDraw, ReleaseEmptiesEverySlot) {
    LoadSprite();
    elDraw::Release();
    EXPECT_EQ(elDraw::BackSurface(), nullptr);
    for (const auto& entry : elDraw::objects) {
        EXPECT_FALSE(entry.surface);
        EXPECT_TRUE(entry.name.empty());
    }
    elDraw::DrawObject(0, 0, 2, 0, 0, 40, 20);  // nothing left to draw into, and no crash
    elDraw::Present();
}

// Without a usable video system the set-up stops at its first step: no surfaces, and no
// sound or joystick set-up after it.
TEST(EngineScreen, FailedDisplayStopsTheSetUpWithItsMessage) {
    std::vector<std::string> errors;
    elSystem::SetErrorObserver([&](const std::string& text) { errors.push_back(text); });
    Options() = RunOptions{};
    // No display server either, so that the error box cannot appear and wait.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // An unknown SDL_VIDEODRIVER value makes SDL's video start fail, so Screen returns 0 before
    // creating any surface.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(elDraw::Screen(320, 240), 0);
    EXPECT_EQ(errors, std::vector<std::string>{"elDraw::Screen : DirectDrawが使用できません"});
    EXPECT_EQ(elDraw::BackSurface(), nullptr);
    EXPECT_FALSE(elDraw::objects[elDraw::kBufferSlot].surface);
    elSystem::SetErrorObserver(nullptr);
}

}  // namespace

}  // namespace zorban
