// Every recorded game in replays/ played by the real program on the demo data: the play
// state it writes at exit must equal the expectation recorded beside the game, byte for
// byte. A recording NAME.txt and its NAME.state are found when the test runs; after a
// deliberate rule change, scripts/record-replays writes the expectations anew.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_game.h"

extern char** environ;

namespace zorban {

namespace {

const std::filesystem::path kReplayFolder = ZORBAN_REPLAY_FOLDER;
const std::filesystem::path kGameProgram = ZORBAN_GAME_PROGRAM;

std::vector<std::string> RecordingNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kReplayFolder))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The exit status of the program run with these arguments, its output going to `output`;
// -1 when it could not be started or did not exit normally.
int RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The lines that differ, "- " expected and "+ " actual, in file order (a shortest edit
// script, so that one extra or missing line does not mark all that follow).
std::string LineDiff(const std::string& expectedText, const std::string& actualText) {
    const auto expected = Lines(expectedText), actual = Lines(actualText);
    const size_t rows = expected.size(), columns = actual.size();
    // common[i][j]: the longest common subsequence of expected[i..] and actual[j..].
    std::vector<std::vector<size_t>> common(rows + 1, std::vector<size_t>(columns + 1, 0));
    for (size_t i = rows; i-- > 0;)
        for (size_t j = columns; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    std::string diff;
    size_t i = 0, j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && expected[i] == actual[j]) {
            ++i, ++j;
        } else if (j == columns || (i < rows && common[i + 1][j] >= common[i][j + 1])) {
            diff += "- " + expected[i++] + "\n";
        } else {
            diff += "+ " + actual[j++] + "\n";
        }
    }
    return diff;
}

class RecordedGame : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedGame, EndsInTheRecordedState) {
    const auto recording = kReplayFolder / (GetParam() + ".txt");
    const auto expectedFile = kReplayFolder / (GetParam() + ".state");
    ASSERT_TRUE(std::filesystem::exists(expectedFile))
        << expectedFile << " is missing: scripts/record-replays writes it";

    TestDataFolder folder;
    ASSERT_TRUE(folder.CopyDemoData()) << "the build writes the demo data";
    const auto stateFile = folder.Root() / "state.txt", output = folder.Root() / "output.txt";
    const int exitCode =
        RunProgram({kGameProgram.string(), "--headless", "--root", folder.Root().string(),
                    "--replay", recording.string(), "--state", stateFile.string()},
                   output);
    ASSERT_EQ(exitCode, 0) << kGameProgram << " said:\n" << ReadFileBytes(output);

    const std::string expected = ReadFileBytes(expectedFile), actual = ReadFileBytes(stateFile);
    EXPECT_TRUE(actual == expected)
        << recording << " ends in another state (- expected, + now):\n"
        << LineDiff(expected, actual)
        << "If the rules changed on purpose, scripts/record-replays records the new states.";
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Replays, RecordedGame, ::testing::ValuesIn(RecordingNames()), TestName);

// An expectation whose recording was renamed or removed would otherwise be a test that
// silently stopped running.
TEST(RecordedGames, EveryExpectationHasItsRecording) {
    for (const auto& entry : std::filesystem::directory_iterator(kReplayFolder)) {
        auto recording = entry.path();
        if (recording.extension() != ".state") continue;
        EXPECT_TRUE(std::filesystem::exists(recording.replace_extension(".txt")))
            << entry.path() << " has no recording beside it";
    }
}

}  // namespace

}  // namespace zorban
