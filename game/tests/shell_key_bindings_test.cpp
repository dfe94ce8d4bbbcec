// Bound keys and pad buttons: the game reads its own inputs whichever physical keys stand
// for them, so a game played with rebound keys records and plays like one with the old keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/run_options.h"
#include "base/shell_state.h"
#include "engine/el_input.h"
#include "platform/events.h"
#include "platform/joystick.h"
#include "platform/key_bindings.h"
#include "platform/system.h"
#include "rules/play_state_report.h"
#include "shell/replay.h"
#include "shell/scene_table.h"
#include "shell/settings.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using namespace platform;

// A fake keyboard and pad 0 (at rest in the centre) whose held keys and buttons the test sets.
class Bindings : public ::testing::Test {
  protected:
    void SetUp() override {
        Options() = RunOptions{};
        Options().headless = true;
        elInput::SetScriptedInputs(std::nullopt);
        SetFakeKeyboard([this](KeyCode key) { return held_.count(key) != 0; });
        SetFakeJoysticks([this](int index) -> std::optional<JoystickReading> {
            if (index != 0) return std::nullopt;
            return JoystickReading{kJoystickCentre, kJoystickCentre, padButtons_};
        });
    }
    void TearDown() override {
        SetFakeKeyboard(nullptr);
        SetFakeJoysticks(nullptr);
        SetKeyBindings(DefaultKeyBindings());
    }

    void Bind(const std::string& keysSection) {
        const auto reading = ParseSettings("[keys]\n" + keysSection, "settings.ini");
        ASSERT_TRUE(reading.warnings.empty()) << reading.warnings[0];
        SetKeyBindings(reading.settings.keys);
    }
    void Hold(const std::vector<std::string>& keyNames, uint32_t padButtons = 0) {
        held_.clear();
        for (const std::string& name : keyNames)
            held_.insert(*KeyFromName(name));
        padButtons_ = padButtons;
    }

    std::set<KeyCode> held_;
    uint32_t padButtons_ = 0;
};

struct BindingCase {
    const char* keys;  // the [keys] section
    std::vector<std::string> held;
    uint32_t padButtons;  // physical, bit b: button b + 1
    InputSet expected;
};

TEST_F(Bindings, PhysicalKeysAndButtonsBecomeTheGamesInputs) {
    const BindingCase cases[] = {
        {"", {"z", "Left"}, 0, kInputZ | kInputLeft},
        {"", {"Keypad Enter"}, 0, kInputEnter},
        {"", {}, 0b1001, kInputJoy1 | kInputJoy4},
        // Alt+Enter switches full screen; the title must not take it as Enter.
        {"", {"Left Alt", "Return"}, 0, 0},
        {"slow = Left Shift", {"z"}, 0, 0},
        {"slow = Left Shift", {"Left Shift"}, 0b1, kInputZ},  // Pad1 went with the old line
        {"laser = x, Pad5", {}, 0b10010, kInputJoy2},
        {"bomb = Pad2\nlaser = Pad3", {}, 0b110, kInputJoy2 | kInputJoy3},
        {"up = w, Pad7\nskip = Pad8", {}, 0b11000000, kInputUp | kInputNum5},
        {"start = Space", {"Space", "Return"}, 0, kInputEnter},
    };
    for (const BindingCase& c : cases) {
        Bind(c.keys);
        Hold(c.held, c.padButtons);
        EXPECT_EQ(InputSetText(elInput::SampleInputs()), InputSetText(c.expected))
            << "[keys] " << c.keys << " held " << ::testing::PrintToString(c.held);
    }
}

// Title, STANDARD, the middle character, then play: move, slow down, fire the laser and a
// bomb. The recording and the play state afterwards are the same whatever keys were bound.
TEST_F(Bindings, AReboundGameRecordsAndPlaysLikeOneWithTheDefaultKeys) {
    TestDataFolder data(0, {200});
    struct Step {
        std::vector<std::string> defaultKeys, reboundKeys;
        int frames;
    };
    const std::vector<Step> steps = {
        {{"Return"}, {"Space"}, 1},
        {{}, {}, 1},
        {{"z"}, {"Left Shift"}, 1},
        {{}, {}, 1},
        {{"z"}, {"Left Shift"}, 1},
        {{"Left"}, {"a"}, 30},
        {{"Up", "z"}, {"w", "Left Shift"}, 20},
        {{"x"}, {"j"}, 10},
        {{"c", "Right"}, {"k", "d"}, 2},
        {{}, {}, 40},
    };
    auto play = [&](bool rebound) {
        if (rebound)
            Bind(
                "up = w\nright = d\nleft = a\nslow = Left Shift\nlaser = j\nbomb = k\n"
                "start = Space\n");
        const auto recording = data.Root() / (rebound ? "rebound.txt" : "default.txt");
        std::string state;
        {
            HeadlessGame game(data, 99);
            ReplayRecorder recorder;
            EXPECT_TRUE(recorder.Open(recording.string(), 99));
            for (const Step& step : steps) {
                Hold(rebound ? step.reboundKeys : step.defaultKeys);
                for (int i = 0; i < step.frames; ++i) {
                    elInput::SetScriptedInputs(std::nullopt);  // the live keyboard, as in play
                    recorder.AddFrame(16, elInput::SampleInputs());
                    realDelta = 0.016f;
                    RunScene(scene);
                }
            }
            recorder.Close();
            EXPECT_EQ(scene, scenes::kGame);
            state = PlayStateReport();
        }
        return std::make_pair(ReadFileBytes(recording), state);
    };
    const auto withDefaults = play(false);
    const auto rebound = play(true);
    EXPECT_EQ(rebound.first, withDefaults.first);
    EXPECT_EQ(rebound.second, withDefaults.second);
    EXPECT_NE(withDefaults.first.find("16 Left *30"), std::string::npos) << withDefaults.first;
}

// The port's own keys and pad buttons reach the shell as commands through the window's
// events: the pause by its default or bound keys and a pad's Start, the volume steps by
// - and +; the game's inputs and a key the pause lost are no command.
TEST(PortKeys, PauseAndVolumeKeysBecomeCommands) {
    ASSERT_TRUE(InitPlatform(true));
    struct Case {
        const char* pauseKeys;  // the pause line of [keys], or "" for the default
        std::function<void()> press;
        Command expected;
    };
    auto key = [](const char* name) { return [name] { QueueFakeKeyPress(name); }; };
    const Case cases[] = {
        {"", key("P"), Command::PauseGame},
        {"", key("Pause"), Command::PauseGame},
        {"", QueueFakePadStartPress, Command::PauseGame},
        {"", [] { QueueFakeJoystickButtonPress(8); }, Command::None},
        {"", key("-"), Command::VolumeDown},
        {"", key("Keypad -"), Command::VolumeDown},
        {"", key("="), Command::VolumeUp},
        {"", key("Keypad +"), Command::VolumeUp},
        {"", key("Z"), Command::None},
        {"pause = Q, Pad8", key("Q"), Command::PauseGame},
        {"pause = Q, Pad8", key("P"), Command::None},
        {"pause = Q, Pad8", [] { QueueFakeJoystickButtonPress(8); }, Command::PauseGame},
        {"pause = Q, Pad8", QueueFakePadStartPress, Command::PauseGame},
    };
    for (const Case& c : cases) {
        const auto reading = ParseSettings(std::string("[keys]\n") + c.pauseKeys, "s.ini");
        SetPauseBinding(reading.settings.pause);
        c.press();
        Command seen = Command::None;
        Event event;
        while (WindowEvents().Poll(event))
            if (event.kind == EventKind::Command) seen = event.command;
        EXPECT_EQ(seen, c.expected) << c.pauseKeys << " #" << (&c - cases);
    }
    SetPauseBinding(DefaultPauseBinding());
    ShutdownPlatform();
}

}  // namespace

}  // namespace zorban
