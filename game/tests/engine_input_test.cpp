#include <gtest/gtest.h>

#include "base/run_options.h"
#include "engine/el_input.h"
#include "platform/joystick.h"

namespace zorban {

namespace {

using platform::JoystickReading;

// A fake pad 0 whose reading the test sets; pad 1 is absent.
class EngineInput : public testing::Test {
  protected:
    void SetUp() override {
        Options() = RunOptions{};
        Options().headless = true;
        elInput::SetScriptedInputs(std::nullopt);
        platform::SetFakeJoysticks([this](int index) -> std::optional<JoystickReading> {
            return index == 0 ? pad_ : std::nullopt;
        });
    }
    void TearDown() override {
        platform::SetFakeJoysticks(nullptr);
        elInput::SetScriptedInputs(std::nullopt);
    }

    void StartWithRest(int32_t x, int32_t y) {
        pad_ = JoystickReading{x, y, 0};
        elInput::InitJoystick();
    }

    std::optional<JoystickReading> pad_;
};

struct DirectionCase {
    int32_t restX, restY, x, y;
    int32_t dirX, dirY;
};

void PrintTo(const DirectionCase& c, std::ostream* os) {
    *os << "rest (" << c.restX << ", " << c.restY << ") at (" << c.x << ", " << c.y << ")";
}

class EngineInputDirection : public EngineInput,
                             public testing::WithParamInterface<DirectionCase> {};

TEST_P(EngineInputDirection, ComparesAgainstHalfAndOneAndAHalfRest) {
    const DirectionCase& c = GetParam();
    StartWithRest(c.restX, c.restY);
    EXPECT_EQ(elInput::joyRestX[0], c.restX);
    pad_ = JoystickReading{c.x, c.y, 0};
    int32_t dirX = 7, dirY = 7;
    elInput::Direction(0, dirX, dirY);
    EXPECT_EQ(dirX, c.dirX);
    EXPECT_EQ(dirY, c.dirY);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, EngineInputDirection,
    testing::Values(
        // Rest 32767: half 16383, one and a half 49150.
        DirectionCase{32767, 32767, 32767, 32767, 0, 0},
        DirectionCase{32767, 32767, 16383, 16383, -1, -1},
        DirectionCase{32767, 32767, 16384, 16384, 0, 0},
        DirectionCase{32767, 32767, 49149, 49149, 0, 0},
        DirectionCase{32767, 32767, 49150, 65535, 1, 1},
        DirectionCase{32767, 32767, 0, 65535, -1, 1},
        // Each axis against its own rest.
        DirectionCase{32767, 1000, 40000, 1499, 0, 0},
        DirectionCase{32767, 1000, 40000, 1500, 0, 1},
        // An odd rest: half 1, so 2 is inside the band and 4 is past it.
        DirectionCase{3, 3, 1, 4, -1, 1}, DirectionCase{3, 3, 2, 3, 0, 0},
        // A negative rest halves toward zero (-5 / 2 = -2), as signed integers do.
        DirectionCase{-5, -5, -2, -3, -1, -1}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// A pad that stops answering counts as centred, both for the rules and for a recording,
// which samples it: a replay of the recording then plays what the game played.
TEST_F(EngineInput, UnreadableJoystickCountsAsCentred) {
    StartWithRest(32767, 32767);
    pad_ = JoystickReading{0, 65535, 0b1};
    int32_t dirX = 0, dirY = 0;
    elInput::Direction(0, dirX, dirY);
    EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(-1, 1));
    EXPECT_EQ(elInput::SampleInputs(),
              platform::kInputJoyLeft | platform::kInputJoyDown | platform::kInputJoy1);
    pad_.reset();
    elInput::Direction(0, dirX, dirY);
    EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(0, 0));
    EXPECT_EQ(elInput::SampleInputs(), platform::InputSet{0});
    for (int joystick : {1, 5}) {
        dirX = 1, dirY = -1;
        elInput::Direction(joystick, dirX, dirY);
        EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(0, 0)) << "joystick " << joystick;
    }
    EXPECT_EQ(elInput::Button(0, 1), 0);
}

TEST_F(EngineInput, ButtonsAreBitsOfTheButtonWord) {
    StartWithRest(32767, 32767);
    pad_->buttons = 0b1010u | (1u << 31);
    const std::pair<int, int> expected[] = {{1, 0},  {2, 1}, {3, 0}, {4, 1},
                                            {32, 1}, {0, 0}, {33, 0}};
    for (const auto& [button, down] : expected)
        EXPECT_EQ(elInput::Button(0, button), down) << "button " << button;
    EXPECT_EQ(elInput::Button(1, 2), 0);
}

TEST_F(EngineInput, PadAbsentAtStartRestsInTheCentreOnceItArrives) {
    elInput::InitJoystick();
    EXPECT_EQ(elInput::joyRestX[0], 0);
    EXPECT_EQ(elInput::joyRestY[0], 0);
    pad_ = JoystickReading{platform::kJoystickCentre, platform::kJoystickCentre, 0};
    int32_t dirX = 7, dirY = 7;
    elInput::Direction(0, dirX, dirY);
    EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(0, 0));
    pad_->x = 0;
    elInput::Direction(0, dirX, dirY);
    EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(-1, 0));
}

// A replay's joystick is the direction it names, whatever rest position start-up read from a
// live pad (here one held in a corner, against which an axis reading would be skewed).
TEST_F(EngineInput, ScriptedDirectionIgnoresThePadsRest) {
    StartWithRest(0, 65535);
    struct Case {
        platform::InputSet inputs;
        int32_t dirX, dirY;
    };
    using namespace platform;
    const Case cases[] = {{0, 0, 0},
                          {kInputJoyLeft | kInputJoyDown, -1, 1},
                          {kInputJoyRight | kInputJoyUp, 1, -1},
                          {kInputJoyLeft | kInputJoyRight | kInputJoyUp | kInputJoyDown, 0, 0}};
    for (const Case& c : cases) {
        elInput::SetScriptedInputs(c.inputs);
        int32_t dirX = 7, dirY = 7;
        elInput::Direction(0, dirX, dirY);
        EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(c.dirX, c.dirY)) << c.inputs;
        elInput::Direction(1, dirX, dirY);
        EXPECT_EQ(std::make_pair(dirX, dirY), std::make_pair(0, 0)) << "joystick 1";
    }
    elInput::SetScriptedInputs(kInputJoy4);
    EXPECT_EQ(elInput::Button(0, 4), 1);
    EXPECT_EQ(elInput::Button(0, 5), 0);
    EXPECT_EQ(elInput::Button(1, 4), 0);
}

// What a recording samples is what a replay of it scripts, input by input.
TEST_F(EngineInput, SampledInputsMatchTheScriptedOnes) {
    platform::SetFakeJoysticks(nullptr);
    elInput::SetScriptedInputs(platform::InputSet{0});
    elInput::InitJoystick();
    for (int bit = 0; bit < platform::kInputCount; ++bit) {
        const platform::InputSet inputs = platform::InputSet{1} << bit;
        elInput::SetScriptedInputs(inputs);
        EXPECT_EQ(elInput::SampleInputs(), inputs) << platform::InputName(bit);
    }
    elInput::SetScriptedInputs(platform::kInputLeft | platform::kInputJoyUp |
                               platform::kInputJoyRight | platform::kInputJoy3);
    EXPECT_EQ(elInput::SampleInputs(), platform::kInputLeft | platform::kInputJoyUp |
                                           platform::kInputJoyRight | platform::kInputJoy3);
}

}  // namespace

}  // namespace zorban
