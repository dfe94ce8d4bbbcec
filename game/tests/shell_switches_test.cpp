#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/command_line.h"
#include "shell/replay.h"

namespace {

CommandLineResult Parse(std::vector<std::string> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLine, ReadsEverySwitch) {
    const auto result = Parse({"--windowed=2", "--headless", "--step", "16", "--seed=42",
                               "--frames", "100", "--shot", "5=a.bmp", "--shot=7=b.bmp",
                               "--state", "s.txt", "--record", "r.txt", "--root", "/tmp"});
    ASSERT_EQ(result.error, "");
    const RunOptions& o = result.options;
    EXPECT_TRUE(o.windowed);
    EXPECT_EQ(o.windowScale, 2);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.stepMs, 16);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 100);
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[1].frame, 7);
    // File names are made absolute, so that --root can change the working folder.
    EXPECT_EQ(o.shots[0].file, (std::filesystem::current_path() / "a.bmp").string());
    EXPECT_EQ(o.stateFile, (std::filesystem::current_path() / "s.txt").string());
    EXPECT_EQ(o.root, "/tmp");
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},         {"--step"},          {"--step", "fast"}, {"--step", "-1"},
        {"--seed", "x"},     {"--frames", "1e3"}, {"--shot", "5"},    {"--shot", "x=a.bmp"},
        {"--shot", "5="},    {"--windowed=0"},    {"--replay"},       {"--root="},
        {"--replay", "same", "--record", "same"}, {"extra"},
    };
    for (const auto& arguments : cases)
        EXPECT_NE(Parse(arguments).error, "") << arguments[0];
}

TEST(Replay, ParsesTheDocumentedForm) {
    const auto result = ParseReplay(
        "zorban-replay 1\n"
        "# a comment line\n"
        "seed 12345\n"
        "16 -            one frame, nothing held\n"
        "16 Enter\n"
        "16 Z,Right *120 120 frames with Z and Right held\n"
        "\n"
        "0 JoyLeft,Joy4\r\n",
        "r.txt");
    ASSERT_TRUE(result.replay) << result.error;
    const Replay& replay = *result.replay;
    EXPECT_EQ(replay.seed, 12345u);
    ASSERT_EQ(replay.runs.size(), 4u);
    EXPECT_EQ(replay.runs[0].inputs, 0u);
    EXPECT_EQ(replay.runs[1].inputs, platform::kInputEnter);
    EXPECT_EQ(replay.runs[2].inputs, platform::kInputZ | platform::kInputRight);
    EXPECT_EQ(replay.runs[2].count, 120u);
    EXPECT_EQ(replay.runs[3].stepMs, 0u);
    EXPECT_EQ(replay.runs[3].inputs, platform::kInputJoyLeft | platform::kInputJoy4);
}

TEST(Replay, ReportsTheFileAndLineOfWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "r.txt:0: empty file"},
        {"16 -\n", "r.txt:1: not a replay"},
        {"zorban-replay 2\n", "r.txt:1: replay format version 2 is not supported"},
        {"zorban-replay 1\nseed\n", "r.txt:2: \"seed\" needs"},
        {"zorban-replay 1\n16 -\nseed 4\n", "r.txt:3: \"seed\" must come before"},
        {"zorban-replay 1\n\n16 Fire\n", "r.txt:3: unknown input \"Fire\""},
        {"zorban-replay 1\n16 Z,\n", "r.txt:2: unknown input \"\""},
        {"zorban-replay 1\nx -\n", "r.txt:2: frame step \"x\""},
        {"zorban-replay 1\n99999 -\n", "r.txt:2: frame step"},
        {"zorban-replay 1\n16 - *x\n", "r.txt:2: repeat count \"*x\""},
        {"zorban-replay 1\n16 - *0\n", "r.txt:2: repeat count"},
        {"zorban-replay 1\n16 Z Right\n", "r.txt:2: inputs are separated by commas"},
        {"zorban-replay 1\n16 Z *2 X\n", "r.txt:2: inputs are separated by commas"},
        {"zorban-replay 1\n16\n", "r.txt:2: expected"},
    };
    for (const auto& [text, start] : cases) {
        const auto result = ParseReplay(text, "r.txt");
        EXPECT_FALSE(result.replay) << text;
        EXPECT_EQ(result.error.substr(0, start.size()), start) << text;
    }
}

TEST(Replay, RecordingPlaysBackTheSameInputsFrameByFrame) {
    const std::vector<std::pair<uint32_t, platform::InputSet>> frames = {
        {16, 0}, {16, 0}, {17, platform::kInputEnter}, {16, platform::kInputZ},
        {16, platform::kInputZ}, {16, platform::kInputZ | platform::kInputLeft | platform::kInputJoy3},
        {0, 0},
    };
    const auto path = std::filesystem::temp_directory_path() / "zorban-replay-test.txt";
    {
        ReplayRecorder recorder;
        ASSERT_TRUE(recorder.Open(path.string(), 777));
        for (const auto& [step, inputs] : frames) recorder.AddFrame(step, inputs);
    }
    const auto result = ReadReplayFile(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(result.replay) << result.error;
    EXPECT_EQ(result.replay->seed, 777u);
    EXPECT_EQ(result.replay->runs.size(), 5u);  // equal frames share a line
    ReplayCursor cursor(*result.replay);
    for (const auto& [step, inputs] : frames) {
        ASSERT_FALSE(cursor.AtEnd());
        EXPECT_EQ(cursor.Current().stepMs, step);
        EXPECT_EQ(cursor.Current().inputs, inputs);
        cursor.Advance();
    }
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(cursor.FramesPlayed(), frames.size());
}

}  // namespace
