// The player's settings file: what it binds and chooses, what it warns about, how the
// display's values are written back without losing the player's own lines, and how the
// switches win over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/display.h"
#include "shell/command_line.h"
#include "shell/settings.h"
#include "shell/window_commands.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using platform::GameInput;
using platform::KeyFromName;

const platform::InputBinding& Binding(const Settings& settings, GameInput input) {
    // Bindings are indexed by the GameInput's integer value.
    return settings.keys[static_cast<int>(input)];
}

platform::InputBinding Keys(std::initializer_list<const char*> names, uint32_t padButtons = 0) {
    platform::InputBinding binding;
    for (const char* name : names)
        binding.keys.push_back(*KeyFromName(name));
    // A pad mask bit N-1 stands for PadN, as the cases show: Pad6 is 1u << 5 and Pad8 is 1u << 7.
    binding.padButtons = padButtons;
    return binding;
}

bool operator==(const platform::InputBinding& a, const platform::InputBinding& b) {
    return a.keys == b.keys && a.padButtons == b.padButtons;
}

struct ParseCase {
    const char* name;
    const char* text;
    // nullopt means the file left the value unset. A bad line keeps the last good value, or
    // nullopt if there was none.
    std::optional<bool> fullscreen;
    std::optional<int> scale;
    GameInput input;                 // the binding looked at
    platform::InputBinding binding;  // what it must be
    std::vector<std::string> warnings;
};

class SettingsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParse, BindsChoosesAndWarns) {
    const ParseCase& c = GetParam();
    // The name only labels warnings, as in "settings.ini:3:", with lines counted from 1.
    const SettingsReading reading = ParseSettings(c.text, "settings.ini");
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reading.settings.fullscreen, c.fullscreen);
    EXPECT_EQ(reading.settings.scale, c.scale);
    EXPECT_TRUE(Binding(reading.settings, c.input) == c.binding);
    EXPECT_EQ(reading.warnings, c.warnings);
}

// What Slow keeps when its line is rejected: z plus Pad1.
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
                  "[keys]\nslow = Pad33\njump = Space\n[sound]\nvolume = 3\n[sounds]\n",
                  std::nullopt,
                  1,  // a wrong line leaves the last good value
                  GameInput::Slow,
                  kDefaultSlow,
                  {"settings.ini:1: \"scale\" is outside [display], [keys] and [sound]",
                   "settings.ini:3: expected NAME = VALUE, not \"fullscreen\"",
                   "settings.ini:5: scale is a whole number from 1 to 16, not \"17\"",
                   "settings.ini:6: fullscreen is yes or no, not \"maybe\"",
                   "settings.ini:8: unknown key name \"Pad33\"; slow keeps its default keys",
                   "settings.ini:9: unknown input \"jump\" (up, down, left, right, slow, laser, "
                   "bomb, start, skip, pause)",
                   "settings.ini:11: unknown sound setting \"volume\" (music-volume, "
                   "effects-volume)",
                   "settings.ini:12: unknown section [sounds]"}},
        ParseCase{"empty", "", std::nullopt, std::nullopt, GameInput::Slow, kDefaultSlow, {}}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// Volumes run from 0 to 100 inclusive. In the third case music keeps its earlier 40 after 101 is
// rejected, while effects never gets a good value and stays unset. One unknown pause key name
// drops the whole line, leaving the default.
TEST(SettingsSound, VolumesAndThePauseKeys) {
    struct Case {
        const char* text;
        std::optional<int> music, effects;
        platform::InputBinding pause;
        std::vector<std::string> warnings;
    };
    const platform::InputBinding kDefaultPause = platform::DefaultPauseBinding();
    const Case cases[] = {
        {"", std::nullopt, std::nullopt, kDefaultPause, {}},
        {"[sound]\nmusic-volume = 0\nEffects-Volume=100\n[keys]\npause = Space, Pad8\n",
         0,
         100,
         Keys({"Space"}, 1u << 7),
         {}},
        {"[sound]\nmusic-volume = 40\nmusic-volume = 101\neffects-volume = -1\n"
         "effects-volume = loud\n[keys]\npause = P, Any Key\n",
         40,
         std::nullopt,
         kDefaultPause,
         {"s.ini:3: music-volume is a whole number from 0 to 100, not \"101\"",
          "s.ini:4: effects-volume is a whole number from 0 to 100, not \"-1\"",
          "s.ini:5: effects-volume is a whole number from 0 to 100, not \"loud\"",
          "s.ini:7: unknown key name \"Any Key\"; pause keeps its default keys"}},
    };
    for (const Case& c : cases) {
        const SettingsReading reading = ParseSettings(c.text, "s.ini");
        EXPECT_EQ(reading.settings.musicVolume, c.music) << c.text;
        EXPECT_EQ(reading.settings.effectsVolume, c.effects) << c.text;
        EXPECT_TRUE(reading.settings.pause == c.pause) << c.text;
        EXPECT_EQ(reading.warnings, c.warnings) << c.text;
    }
}

// Points XDG_CONFIG_HOME at a temporary folder, so SettingsPath resolves to
// <folder>/zorban/settings.ini.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // savedConfig_ stays empty when the variable was unset, so TearDown knows to unset it
        // rather than set it to an empty value.
        if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = config;
        setenv("XDG_CONFIG_HOME", folder_.Root().c_str(), 1);
    }
    void TearDown() override {
        if (savedConfig_)
            setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // Puts back the global key and pause bindings, so that bindings installed during a test do
        // not carry into later tests.
        platform::SetKeyBindings(platform::DefaultKeyBindings());
        platform::SetPauseBinding(platform::DefaultPauseBinding());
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
    // An empty file gets a new section. A file without [display] gets one appended after a blank
    // line. An existing section gains the fullscreen line at its top, while scale=5 is replaced in
    // place as "scale = 2", with the comment and the other sections kept.
    const Case cases[] = {
        {"", "[display]\nfullscreen = no\nscale = 2\n"},
        {"# keys\n[keys]\nup = W\n",
         "# keys\n[keys]\nup = W\n\n[display]\nfullscreen = no\nscale = 2\n"},
        {"[display]\n; scale first\nscale=5\n[keys]\nup = W\n",
         "[display]\nfullscreen = no\n; scale first\nscale = 2\n[keys]\nup = W\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDisplaySettings(c.before, false, 2), c.after) << c.before;

    // The first write has to create the missing zorban folder. The second rewrites the file, and
    // reading it back must show the later values with no .part file left behind.
    ASSERT_TRUE(WriteDisplaySettings(Path().string(), true, 4));  // makes the folder
    ASSERT_TRUE(WriteDisplaySettings(Path().string(), false, 3));
    const SettingsReading reading = ReadSettingsFile(Path().string());
    EXPECT_EQ(reading.settings.fullscreen, false);
    EXPECT_EQ(reading.settings.scale, 3);
    EXPECT_FALSE(std::filesystem::exists(Path().string() + ".part"));
}

TEST_F(SettingsFile, SwitchesWinOverTheFile) {
    folder_.Write("zorban/settings.ini",
                  "[display]\nfullscreen = no\nscale = 4\n[keys]\nup = W\n"
                  "[sound]\nmusic-volume = 40\neffects-volume = 70\n");
    struct Case {
        std::vector<std::string> switches;
        bool windowed;
        int scale;
        int music, effects;
    };
    // With no switches, windowed is true because the file says fullscreen = no. --windowed=2 also
    // sets the scale, and --volume sets both volumes. --music-volume=90 keeps music at 90 even
    // though --volume 20 follows it.
    const Case cases[] = {
        {{}, true, 4, 40, 70},
        {{"--fullscreen"}, false, 4, 40, 70},
        {{"--windowed"}, true, 4, 40, 70},
        {{"--windowed=2"}, true, 2, 40, 70},
        {{"--volume", "20"}, true, 4, 20, 20},
        {{"--music-volume=90", "--volume", "20"}, true, 4, 90, 20},
        {{"--effects-volume", "0"}, true, 4, 40, 0},
    };
    for (const Case& c : cases) {
        RunOptions options = ParseCommandLine(c.switches).options;
        WindowCommands commands;
        // The options hold only what the switches gave. Between them these two calls take from the
        // file what the switches left unset.
        commands.ApplySettings(options);
        commands.ApplyVolumes(options);
        const std::string switches = ::testing::PrintToString(c.switches);
        EXPECT_EQ(options.windowed, c.windowed) << switches;
        EXPECT_EQ(options.windowScale, c.scale) << switches;
        EXPECT_EQ(commands.MusicVolume(), c.music) << switches;
        EXPECT_EQ(commands.EffectsVolume(), c.effects) << switches;
    }
}

// - and + step both volumes, each kept within 0 to 100, and the title shows where they are.
TEST_F(SettingsFile, VolumeKeysStepBothAndShowTheLevels) {
    RunOptions options;
    options.musicVolume = 95;
    options.effectsVolume = 5;
    WindowCommands commands;
    commands.ApplyVolumes(options);
    struct Step {
        platform::Command key;
        int music, effects;
    };
    // Each key moves both volumes by 10, clamped. Music goes 95 → 100 (clamped) → 90 → 80, and
    // effects goes 5 → 15 → 5 → 0 (clamped from −5).
    const Step steps[] = {{platform::Command::VolumeUp, 100, 15},
                          {platform::Command::VolumeDown, 90, 5},
                          {platform::Command::VolumeDown, 80, 0}};
    for (const Step& step : steps) {
        commands.Handle(step.key);
        EXPECT_EQ(commands.MusicVolume(), step.music);
        EXPECT_EQ(commands.EffectsVolume(), step.effects);
    }
    // The notice reflects the levels after the last step.
    EXPECT_EQ(platform::TitleNoticeShown(), "music 80%, effects 0%");
}

}  // namespace

}  // namespace zorban
