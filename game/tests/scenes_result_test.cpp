// The result screen and the score log "point.txt".
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "base/shell_state.h"
#include "engine/el_draw.h"
#include "platform/surface.h"
#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using namespace platform;  // the input bits

constexpr int32_t kMaster = 0, kStandard = 1, kKids = 2;

uint16_t PixelAt(int x, int y) {
    return elDraw::BackSurface()->Pixel(x, y);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ResultTest : public ::testing::Test {
  protected:
    // Plays to stage `stageNo`, then loses the last life with this score and maximum
    // combo: the result screen.
    HeadlessGame& LoseAt(int32_t mode, int32_t character, int32_t stageNo, uint32_t score,
                         uint32_t maxCombo) {
        headless_.emplace(data_);
        headless_->StartGame(mode, character);
        while (game.stageNo < stageNo) {
            game.enemyHp = -1;
            headless_->Frame();
        }
        game.shotWait = 1000;
        game.score = score;
        game.maxCombo = maxCombo;
        game.lives = 0;
        game.hitTimer = 0.01f;
        headless_->Frame();
        EXPECT_EQ(scene, scenes::kResult);
        headless_->Frame();
        return *headless_;
    }
    std::filesystem::path LogPath() const { return data_.Root() / "point.txt"; }

    TestDataFolder data_{4, {255, 255, 255, 255, 255}};
    std::optional<HeadlessGame> headless_;
};

struct RecordCase {
    const char* name;
    int32_t mode, character, stageNo;
    uint32_t score, maxCombo;
    const char* line;
};

class RecordTest : public ResultTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, EnterAppendsOneLine) {
    const RecordCase& c = GetParam();
    HeadlessGame& headless = LoseAt(c.mode, c.character, c.stageNo, c.score, c.maxCombo);
    headless.Frames(3);
    EXPECT_FALSE(std::filesystem::exists(LogPath())) << "nothing before Enter";
    headless.Frame(kInputEnter);
    EXPECT_EQ(scene, scenes::kTitle);
    EXPECT_EQ(ReadFile(LogPath()), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Games, RecordTest,
    ::testing::Values(RecordCase{"KidsTerunaStage2", kKids, 0, 2, 3000000000u, 17,
                                 "STAGE 2 MAXCOMBO 17 POINT 3000000000 N:TERUNA M:KIDS\r\n"},
                      RecordCase{"MasterPorikaStage4", kMaster, 1, 4, 1234567, 312,
                                 "STAGE 4 MAXCOMBO 312 POINT 1234567 N:PORIKA M:MASTER\r\n"},
                      RecordCase{"StandardSefaNothing", kStandard, 2, 0, 0, 0,
                                 "STAGE 0 MAXCOMBO 0 POINT 0 N:SEFA M:STANDARD\r\n"},
                      RecordCase{
                          "LargestValues", kStandard, 0, 3, 4200000000u, 4294967295u,
                          "STAGE 3 MAXCOMBO 4294967295 POINT 4200000000 N:TERUNA M:STANDARD\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultTest, RecordsAreAppendedAfterWhatIsThere) {
    data_.Write("point.txt", std::string("STAGE 9 MAXCOMBO 1 POINT 2 N:SEFA M:KIDS\r\n"));
    HeadlessGame& headless = LoseAt(kStandard, 1, 1, 500, 20);
    headless.Frame(kInputEnter);
    headless.StartGame(kKids, 2);
    game.lives = 0;
    game.hitTimer = 0.01f;
    headless.Frame();
    headless.Frame(kInputEnter);
    EXPECT_EQ(ReadFile(LogPath()),
              "STAGE 9 MAXCOMBO 1 POINT 2 N:SEFA M:KIDS\r\n"
              "STAGE 1 MAXCOMBO 20 POINT 500 N:PORIKA M:STANDARD\r\n"
              "STAGE 0 MAXCOMBO 0 POINT 0 N:SEFA M:KIDS\r\n");
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Where the working folder's log cannot be opened, the per-user one takes the record and
// one line says where; only when neither opens is the record lost, with a message. Either
// way the game goes back to the title.
TEST_F(ResultTest, UnopenableLogSendsTheRecordToThePerUserFolder) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> block;
        bool perUserOpens;
    };
    auto folder = [](const std::filesystem::path& path) {
        std::filesystem::create_directory(path);
        std::ofstream(path / "keep") << "untouched";
    };
    auto fifo = [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const Case cases[] = {
        {"Folder", folder, true}, {"Fifo", fifo, true}, {"Neither", folder, false}};
    const std::string record = "STAGE 0 MAXCOMBO 1 POINT 100 N:TERUNA M:STANDARD\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(LogPath());
        c.block(LogPath());
        const std::filesystem::path share = data_.Root() / (std::string("share-") + c.name);
        if (!c.perUserOpens) std::ofstream(share) << "a file where the folder would go";
        const ScopedEnv dataHome("XDG_DATA_HOME", share.string());
        HeadlessGame& headless = LoseAt(kStandard, 0, 0, 100, 1);
        ::testing::internal::CaptureStderr();
        headless.Frame(kInputEnter);
        const std::string messages = ::testing::internal::GetCapturedStderr();
        const std::filesystem::path perUserLog = share / "zorban" / "point.txt";
        EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
        if (c.perUserOpens) {
            EXPECT_NE(messages.find(perUserLog.string()), std::string::npos) << messages;
            EXPECT_EQ(ReadFile(perUserLog), record);
        } else {
            EXPECT_NE(messages.find("not recorded"), std::string::npos) << messages;
        }
        EXPECT_EQ(scene, scenes::kTitle);
        if (std::filesystem::is_directory(LogPath())) {
            EXPECT_EQ(ReadFile(LogPath() / "keep"), "untouched");
        }
        headless.Frame();
        EXPECT_EQ(PixelAt(100, 100), ToRgb565(0x20, 0x30, 0x60)) << "the title's picture is back";
    }
}

// The log only ever holds whole lines: a record follows a last line that lacks its end on a
// line of its own, and one that does not fit on the disk is cut back, line end and all.
TEST_F(ResultTest, LogKeepsWholeLinesOnly) {
    struct Case {
        const char* name;
        std::string before;
        size_t room;  // bytes the disk takes beyond the old log; 0: no limit
        std::string after;
    };
    // Longer than the message, which the limit also stops while stderr is captured.
    const std::string kOld =
        "STAGE 9 MAXCOMBO 1 POINT 2 N:SEFA M:KIDS\r\nSTAGE 8 MAXCOMBO 3 POINT 4 N:SEFA M:KIDS";
    const std::string kRecord = "STAGE 1 MAXCOMBO 20 POINT 500 N:PORIKA M:STANDARD\r\n";
    const Case cases[] = {
        {"LastLineWithoutItsEnd", kOld, 0, kOld + "\r\n" + kRecord},
        {"DiskFullMidRecord", kOld + "\r\n", 20, kOld + "\r\n"},
        {"DiskFullMidLineEnd", kOld, 1, kOld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_.Write("point.txt", c.before);
        HeadlessGame& headless = LoseAt(kStandard, 1, 1, 500, 20);
        ::testing::internal::CaptureStderr();
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.room > 0) limit.emplace(c.before.size() + c.room);
            headless.Frame(kInputEnter);
        }
        const std::string messages = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFile(LogPath()), c.after);
        EXPECT_EQ(messages.find("could not be written") != std::string::npos, c.room > 0)
            << messages;
        EXPECT_EQ(scene, scenes::kTitle);
    }
}

// Eight columns of the score as twelve digits, most significant at the top, under the
// result label.
TEST_F(ResultTest, ScreenShowsTheScoreInEightColumns) {
    data_.Write("data/chips.bmp", MakeTracerBmp(40, 265));
    LoseAt(kStandard, 0, 0, 3000000000u, 0);
    for (int column = 0; column < 8; ++column) {
        std::string digits;
        for (int row = 0; row < 12; ++row) {
            const auto point = TracePixel(PixelAt(40 * column + 20, 20 * row + 2));
            digits += point ? static_cast<char>('0' + point->y / 20) : '?';
        }
        EXPECT_EQ(digits, "003000000000") << "column " << column;
    }
    EXPECT_EQ(PixelAt(125, 115), ToRgb565(0xC0, 0xC0, 0x40)) << "the result label";
}

}  // namespace

}  // namespace zorban
