// Start-up: the assets' slots, the title, and the last stage number from "stageno.txt".
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/shell_state.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

namespace {

// Right after construction, and before any game starts, the five assets sit in slots 2 to 6 and
// the scene is already the title, with nothing reported.
TEST(StartUpTest, PicturesTakeTheirSlotsAndTheTitleComesFirst) {
    TestDataFolder data;
    HeadlessGame headless(data);
    EXPECT_EQ(menuPictureObj, 2);
    EXPECT_EQ(stagePictureObj, 3);
    EXPECT_EQ(spriteSheetObj, 4);
    EXPECT_EQ(digitSheetObj, 5);
    EXPECT_EQ(barSheetObj, 6);
    EXPECT_EQ(scene, scenes::kTitle);
    EXPECT_TRUE(headless.Errors().empty());
}

TEST(StartUpTest, MissingPictureIsReportedAndTheTitleStillComes) {
    TestDataFolder data;
    data.Remove("data/chips.bmp");
    HeadlessGame headless(data);
    ASSERT_EQ(headless.Errors().size(), 1u);
    EXPECT_EQ(headless.Errors()[0], "elDraw::LoadObject : BMPファイルを読み込めません");
    // Without chips.bmp the digit sheet keeps slot 0, which is where the one error comes from, yet
    // a game can still be started.
    EXPECT_EQ(digitSheetObj, 0);
    EXPECT_EQ(scene, scenes::kTitle);
    headless.StartGame(1, 0);
    EXPECT_EQ(scene, scenes::kGame);
}

struct StageNumberCase {
    const char* name;
    std::optional<std::string> text;  // nullopt: no file
    int32_t lastStageNo;
};

class StageNumberTest : public ::testing::TestWithParam<StageNumberCase> {};

// The first two characters, every one taken as a digit: a line feed after a single digit
// counts as one.
TEST_P(StageNumberTest, ReadFromTheFirstTwoCharacters) {
    const StageNumberCase& c = GetParam();
    TestDataFolder data;
    if (c.text)
        data.Write("data/stageno.txt", *c.text);
    else
        data.Remove("data/stageno.txt");
    // Construction alone reads the file: no game is started before lastStageNo is checked.
    HeadlessGame headless(data);
    EXPECT_EQ(game.lastStageNo, c.lastStageNo);
    if (c.text) {
        EXPECT_TRUE(headless.Errors().empty());
    } else {
        ASSERT_EQ(headless.Errors().size(), 1u);
        // The report names the file by its relative path, "./data/stageno.txt".
        EXPECT_NE(headless.Errors()[0].find("./data/stageno.txt"), std::string::npos);
    }
    EXPECT_EQ(scene, scenes::kTitle);
}

// Each character counts as its code minus '0', so "5\n" gives 5 x 10 + (10 - 48) = 12. "123" stops
// after "12", and an empty file gives 0. A missing file also gives 0, but it adds one report.
INSTANTIATE_TEST_SUITE_P(Files, StageNumberTest,
                         ::testing::Values(StageNumberCase{"LeadingZero", "07", 7},
                                           StageNumberCase{"TwoDigits", "12", 12},
                                           StageNumberCase{"OneDigitAlone", "5", 5},
                                           StageNumberCase{"OneDigitAndLineFeed", "5\n", 12},
                                           StageNumberCase{"OnlyTwoCharactersRead", "123", 12},
                                           StageNumberCase{"Empty", "", 0},
                                           StageNumberCase{"MissingMeansOneStage", std::nullopt,
                                                           0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zorban
