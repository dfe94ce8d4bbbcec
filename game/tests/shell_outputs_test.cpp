// What the game writes on request (recording, state file, pictures): whole or absent, and
// never over the replay being played.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/run_options.h"
#include "shell/game_program.h"
#include "support/test_game.h"

namespace zorban {

namespace {

namespace fs = std::filesystem;

constexpr const char* kReplay =
    "zorban-replay 1\n"
    "seed 7\n"
    "16 - *40\n";

// 60 frames whose inputs change every frame: a recording of it takes a line each.
std::string ChangingInputs() {
    std::string replay = "zorban-replay 1\nseed 7\n";
    for (int i = 0; i < 30; ++i)
        replay += "16 -\n16 Up\n";
    return replay;
}

class OutputsTest : public ::testing::Test {
  protected:
    ~OutputsTest() override { fs::current_path(workingFolder_); }

    RunOptions Options(int64_t frames) const {
        RunOptions options;
        options.headless = true;
        options.root = data_.Root().string();
        options.frames = frames;
        return options;
    }
    std::string Path(const std::string& name) const { return (data_.Root() / name).string(); }

    TestDataFolder data_;
    fs::path workingFolder_ = fs::current_path();
};

// However the name is spelled, an output that is the replay's file is refused before the
// game starts, and the replay stays as it was.
TEST_F(OutputsTest, NoOutputOverwritesTheReplay) {
    data_.Write("keep.rep", std::string(kReplay));
    fs::create_symlink(data_.Root() / "keep.rep", data_.Root() / "link.rep");
    struct Case {
        const char* name;
        std::function<void(RunOptions&)> output;
    };
    const Case cases[] = {
        {"RecordWithDotSlash", [this](RunOptions& o) { o.recordFile = Path("./keep.rep"); }},
        {"RecordThroughALink", [this](RunOptions& o) { o.recordFile = Path("link.rep"); }},
        {"State", [this](RunOptions& o) { o.stateFile = Path("sub/../keep.rep"); }},
        {"Shot",
         [this](RunOptions& o) {
             o.shots.push_back({3, Path("./keep.rep")});
         }},
    };
    fs::create_directory(data_.Root() / "sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunOptions options = Options(10);
        options.replayFile = Path("keep.rep");
        c.output(options);
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(options), 2);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find("would overwrite the replay"), std::string::npos) << messages;
        EXPECT_EQ(ReadFileBytes(data_.Root() / "keep.rep"), kReplay);
    }
}

// On a nearly full disk an output is reported with its name and the reason, removed, and
// the run ends with exit code 1. (The room is more than the message, which is written under
// the same limit while stderr is captured to a file.)
TEST_F(OutputsTest, AnOutputThatCannotBeWrittenIsReportedAndRemoved) {
    data_.Write("play.rep", ChangingInputs());
    struct Case {
        const char* name;
        std::function<void(RunOptions&, const std::string&)> output;
        uint64_t room;
    };
    const Case cases[] = {
        {"Recording", [](RunOptions& o, const std::string& file) { o.recordFile = file; }, 200},
        {"State", [](RunOptions& o, const std::string& file) { o.stateFile = file; }, 200},
        {"Picture",
         [](RunOptions& o, const std::string& file) {
             o.shots.push_back({5, file});
         },
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path(std::string(c.name) + ".out");
        RunOptions options = Options(60);
        options.replayFile = Path("play.rep");
        c.output(options, file);
        testing::internal::CaptureStderr();
        int exitCode = 0;
        {
            const ScopedFileSizeLimit limit(c.room);
            exitCode = RunGame(options);
        }
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, 1);
        EXPECT_NE(messages.find(file), std::string::npos) << messages;
        EXPECT_NE(messages.find("File too large"), std::string::npos) << messages;
        EXPECT_FALSE(fs::exists(file));

        RunOptions roomy = Options(60);
        roomy.replayFile = Path("play.rep");
        c.output(roomy, file);
        EXPECT_EQ(RunGame(roomy), 0) << "with room the same output is written";
        EXPECT_TRUE(fs::exists(file));
    }
}

}  // namespace

}  // namespace zorban
