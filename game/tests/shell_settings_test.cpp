// The player's settings file: what it binds and chooses, what it warns about, how the
// display's values are written back without losing the player's own lines, and how the
// switches win over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "shell/command_line.h"
#include "shell/settings.h"
#include "shell/window_commands.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using platform::GameInput;
using platform::KeyFromName;

const platform::InputBinding& Binding(const Settings& settings, GameInput input) {
    return settings.keys[static_cast<int>(input)];
}

platform::InputBinding Keys(std::initializer_list<const char*> names, uint32_t padButtons = 0) {
    platform::InputBinding binding;
    for (const char* name : names)
        binding.keys.push_back(*KeyFromName(name));
    binding.padButtons = padButtons;
    return binding;
}

bool operator==(const platform::InputBinding& a, const platform::InputBinding& b) {
    return a.keys == b.keys && a.padButtons == b.padButtons;
}

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<bool> fullscreen;
    std::optional<int> scale;
    GameInput input;                 // the binding looked at
    platform::InputBinding binding;  // what it must be
    std::vector<std::string> warnings;
};

class SettingsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParse, BindsChoosesAndWarns) {
    const ParseCase& c = GetParam();
    const SettingsReading reading = ParseSettings(c.text, "settings.ini");
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reading.settings.fullscreen, c.fullscreen);
    EXPECT_EQ(reading.settings.scale, c.scale);
    EXPECT_TRUE(Binding(reading.settings, c.input) == c.binding);
    EXPECT_EQ(reading.warnings, c.warnings);
}

const platform::InputBinding kDefaultSlow = Keys({"z"}, 1u << 0);

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsParse,
    ::testing::Values(
        ParseCase{"valid",
                  "# mine\n[display]\nfullscreen = no\nscale = 2\n\n[keys]\n"
                  "slow = Left Shift, z, Pad6\nup = W\n",
                  false,
                  2,
                  GameInput::Slow,
                  Keys({"Left Shift", "z"}, 1u << 5),
                  {}},
        ParseCase{"names are case-blind, lines may end in CR LF",
                  "[Display]\r\nFullScreen = YES\r\n[KEYS]\r\nStart = keypad 5, ENTER\r\n",
                  true,
                  std::nullopt,
                  GameInput::Start,
                  Keys({"Keypad 5", "Return"}),
                  {}},
        ParseCase{"unknown key name",
                  "[keys]\nslow = Left Shift, Hyper Button\n",
                  std::nullopt,
                  std::nullopt,
                  GameInput::Slow,
                  kDefaultSlow,
                  {"settings.ini:2: unknown key name \"Hyper Button\"; slow keeps its default "
                   "keys"}},
        ParseCase{"malformed lines",
                  "scale = 2\n[display]\nfullscreen\nscale = 1\nscale = 17\nfullscreen = maybe\n"
                  "[keys]\nslow = Pad33\njump = Space\n[sound]\nvolume = 3\n",
                  std::nullopt,
                  1,  // a wrong line leaves the last good value
                  GameInput::Slow,
                  kDefaultSlow,
                  {"settings.ini:1: \"scale\" is outside [display] and [keys]",
                   "settings.ini:3: expected NAME = VALUE, not \"fullscreen\"",
                   "settings.ini:5: scale is a whole number from 1 to 16, not \"17\"",
                   "settings.ini:6: fullscreen is yes or no, not \"maybe\"",
                   "settings.ini:8: unknown key name \"Pad33\"; slow keeps its default keys",
                   "settings.ini:9: unknown input \"jump\" (up, down, left, right, slow, laser, "
                   "bomb, start, skip)",
                   "settings.ini:10: unknown section [sound]"}},
        ParseCase{"empty", "", std::nullopt, std::nullopt, GameInput::Slow, kDefaultSlow, {}}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = config;
        setenv("XDG_CONFIG_HOME", folder_.Root().c_str(), 1);
    }
    void TearDown() override {
        if (savedConfig_)
            setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        platform::SetKeyBindings(platform::DefaultKeyBindings());
    }
    std::filesystem::path Path() const { return folder_.Root() / "zorban" / "settings.ini"; }

    TestDataFolder folder_;
    std::optional<std::string> savedConfig_;
};

TEST_F(SettingsFile, MissingFileGivesTheDefaultsQuietly) {
    EXPECT_EQ(SettingsPath(), Path().string());
    const SettingsReading reading = ReadSettingsFile(SettingsPath());
    EXPECT_TRUE(reading.warnings.empty());
    EXPECT_FALSE(reading.settings.fullscreen);
    EXPECT_TRUE(Binding(reading.settings, GameInput::Slow) == kDefaultSlow);
}

TEST_F(SettingsFile, DisplayValuesAreWrittenBackKeepingThePlayersLines) {
    struct Case {
        std::string before, after;
    };
    const Case cases[] = {
        {"", "[display]\nfullscreen = no\nscale = 2\n"},
        {"# keys\n[keys]\nup = W\n",
         "# keys\n[keys]\nup = W\n\n[display]\nfullscreen = no\nscale = 2\n"},
        {"[display]\n; scale first\nscale=5\n[keys]\nup = W\n",
         "[display]\nfullscreen = no\n; scale first\nscale = 2\n[keys]\nup = W\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDisplaySettings(c.before, false, 2), c.after) << c.before;

    ASSERT_TRUE(WriteDisplaySettings(Path().string(), true, 4));  // makes the folder
    ASSERT_TRUE(WriteDisplaySettings(Path().string(), false, 3));
    const SettingsReading reading = ReadSettingsFile(Path().string());
    EXPECT_EQ(reading.settings.fullscreen, false);
    EXPECT_EQ(reading.settings.scale, 3);
    EXPECT_FALSE(std::filesystem::exists(Path().string() + ".part"));
}

TEST_F(SettingsFile, SwitchesWinOverTheFile) {
    folder_.Write("zorban/settings.ini", "[display]\nfullscreen = no\nscale = 4\n[keys]\nup = W\n");
    struct Case {
        std::vector<std::string> switches;
        bool windowed;
        int scale;
    };
    const Case cases[] = {
        {{}, true, 4},
        {{"--fullscreen"}, false, 4},
        {{"--windowed"}, true, 4},
        {{"--windowed=2"}, true, 2},
    };
    for (const Case& c : cases) {
        RunOptions options = ParseCommandLine(c.switches).options;
        WindowCommands().ApplySettings(options);
        EXPECT_EQ(options.windowed, c.windowed) << ::testing::PrintToString(c.switches);
        EXPECT_EQ(options.windowScale, c.scale) << ::testing::PrintToString(c.switches);
    }
}

}  // namespace

}  // namespace zorban
