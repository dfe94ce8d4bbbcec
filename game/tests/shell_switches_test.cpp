/*
 * Tests for the command-line parser and for replays: parsing replay text with file:line errors,
 * recording frames and reading them back through a cursor, and a pacer that decides for each frame
 * how long to wait and whether to show it. The pacer tests drive a fake clock by hand. Each call
 * to Next gets the current time and the recorded step, and the test adds the returned wait plus
 * the cost of showing or skipping that frame. The checks then cover the total elapsed time and the
 * longest gap between shown frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/command_line.h"
#include "shell/replay.h"

namespace zorban {

namespace {

// Takes the vector by value so that each case can be written as a brace list of strings.
CommandLineResult Parse(std::vector<std::string> arguments) {
    return ParseCommandLine(arguments);
}

// Mixes both forms, "--name=value" and "--name value". A shot is "frame=file", and the two shots
// keep their order, so shot 1 is frame 7.
TEST(CommandLine, ReadsEverySwitch) {
    const auto result = Parse({"--windowed=2", "--headless", "--step", "16", "--seed=42",
                               "--frames", "100", "--shot", "5=a.bmp", "--shot=7=b.bmp", "--state",
                               "s.txt", "--record", "r.txt", "--root", "/tmp"});
    // An empty error string means the whole line parsed.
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
    // The state file is resolved against the current folder like the shots, while --root is kept
    // exactly as given.
    EXPECT_EQ(o.stateFile, (std::filesystem::current_path() / "s.txt").string());
    EXPECT_EQ(o.root, "/tmp");
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
    // Each case must fail. They cover a missing value, non-numeric and negative numbers, "1e3" for
    // a count, a shot without '=' or without a file name, scale 0, 101 and -1 for volumes, an
    // empty root, the same file for replay and record, and a bare word.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--step"},
        {"--step", "fast"},
        {"--step", "-1"},
        {"--seed", "x"},
        {"--frames", "1e3"},
        {"--shot", "5"},
        {"--shot", "x=a.bmp"},
        {"--shot", "5="},
        {"--windowed=0"},
        {"--volume", "101"},
        {"--music-volume", "-1"},
        {"--effects-volume"},
        {"--replay"},
        {"--root="},
        {"--replay", "same", "--record", "same"},
        {"extra"},
    };
    // The first argument is streamed so that a failure names the case that parsed.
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
    // The comment and blank lines add no run, so four run lines give four runs.
    ASSERT_EQ(replay.runs.size(), 4u);
    // "-" stands for nothing held, a mask of 0.
    EXPECT_EQ(replay.runs[0].inputs, 0u);
    EXPECT_EQ(replay.runs[1].inputs, platform::kInputEnter);
    // Comma-separated names combine by bitwise OR into one mask.
    EXPECT_EQ(replay.runs[2].inputs, platform::kInputZ | platform::kInputRight);
    EXPECT_EQ(replay.runs[2].count, 120u);
    // A step of 0 is accepted, and the CRLF ending does not spoil the last input name.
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
        // Only the start of each message is compared, so the wording after it may go on.
        EXPECT_EQ(result.error.substr(0, start.size()), start) << text;
    }
}

TEST(Replay, RecordingPlaysBackTheSameInputsFrameByFrame) {
    // Seven frames where equal neighbours merge: two {16, 0}, one Enter, two Z, one triple
    // combination and a {0, 0}, making five runs.
    const std::vector<std::pair<uint32_t, platform::InputSet>> frames = {
        {16, 0},
        {16, 0},
        {17, platform::kInputEnter},
        {16, platform::kInputZ},
        {16, platform::kInputZ},
        {16, platform::kInputZ | platform::kInputLeft | platform::kInputJoy3},
        {0, 0},
    };
    // The file is removed right after reading, before any assertion can stop the test and leave it
    // behind.
    const auto path = std::filesystem::temp_directory_path() / "zorban-replay-test.txt";
    {
        // The recorder lives in its own block, so it is gone before the file is read back.
        ReplayRecorder recorder;
        ASSERT_TRUE(recorder.Open(path.string(), 777));
        for (const auto& [step, inputs] : frames)
            recorder.AddFrame(step, inputs);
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
    // FramesPlayed counts the Advance calls, here all seven frames.
    EXPECT_EQ(cursor.FramesPlayed(), frames.size());
}

// A replay in a window against a fake clock, on a display that takes 17 ms to show a frame
// (60 Hz) and 1 ms (or more, on a slow machine) to run one unseen: 240 recorded frames take
// their recorded time, and some frame is shown at least every 100 ms.
TEST(Replay, PacerKeepsTheRecordedTimeWhateverTheRefresh) {
    struct Case {
        const char* name;
        uint32_t stepMs, unseenCostMs;
        bool everyFrameShown;
    };
    constexpr uint32_t kShowCostMs = 17;
    const Case cases[] = {
        {"Step5", 5, 1, false},
        {"Recorded144Hz", 7, 1, false},
        {"StepsLongerThanTheRefresh", 20, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayPacer pacer;
        // lastShown starts at the start time, so the first gap is measured from the beginning.
        uint32_t clock = 1000, lastShown = clock, longestUnseen = 0;
        int shown = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const ReplayPacer::Frame next = pacer.Next(clock, c.stepMs);
            clock += next.waitMs;
            if (next.show) {
                longestUnseen = std::max(longestUnseen, clock - lastShown);
                lastShown = clock;
                clock += kShowCostMs;
                ++shown;
            } else {
                clock += c.unseenCostMs;
            }
        }
        // For step 5, recorded is 1200 ms, so elapsed must lie between 1195 and 1217 ms: one step
        // short to one show cost over.
        const uint32_t recorded = 240 * c.stepMs;
        EXPECT_GE(clock - 1000, recorded - c.stepMs);
        EXPECT_LE(clock - 1000, recorded + kShowCostMs);
        EXPECT_LE(longestUnseen, ReplayPacer::kMaxUnshownMs);
        // Only the 20 ms step outlasts the 17 ms show, so only there is every frame shown.
        EXPECT_EQ(shown == 240, c.everyFrameShown) << shown << " frames shown";
    }
}

// On a machine too slow for the recorded pace, a frame is still shown every 100 ms or so,
// and a stall does not make the replay hurry afterwards.
TEST(Replay, PacerShowsFramesWhenItCannotKeepUp) {
    ReplayPacer pacer;
    uint32_t clock = 0, lastShown = 0, longestUnseen = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const ReplayPacer::Frame next = pacer.Next(clock, 5);
        clock += next.waitMs;
        if (next.show) {
            longestUnseen = std::max(longestUnseen, clock - lastShown);
            lastShown = clock;
        }
        // Unseen frames cost 8 ms against a 5 ms step, so the machine cannot keep the recorded
        // pace.
        clock += next.show ? 17 : 8;
    }
    // The bound allows one unseen frame's 8 ms past the pacer's limit.
    EXPECT_LE(longestUnseen, ReplayPacer::kMaxUnshownMs + 8);
    pacer.Next(clock, 5);
    // After a 1000 ms jump the pacer shows at once without waiting. A call 1 ms later waits 4 ms,
    // so the pace restarts from the stall rather than hurrying to make up the lost second.
    const ReplayPacer::Frame afterStall = pacer.Next(clock + 1000, 5);
    EXPECT_TRUE(afterStall.show);
    EXPECT_EQ(afterStall.waitMs, 0u);
    EXPECT_EQ(pacer.Next(clock + 1001, 5).waitMs, 4u) << "paced from the stall on";
}

}  // namespace

}  // namespace zorban
