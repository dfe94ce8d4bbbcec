// Which music plays through the scenes, and the combo-end sound: on the dummy audio
// device, so that a test can tell what is playing.
#include <gtest/gtest.h>

#include <string>

#include "base/run_options.h"
#include "base/shell_state.h"
#include "engine/el_sound.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "support/test_game.h"

namespace zorban {

namespace {

using namespace platform;  // the input bits

class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Options().headless = false;
        ASSERT_EQ(elSound::Init(), 1);
        data_.Write("data/long.wav", MakeWav(5000));
        for (int32_t* sound : {&loopSnd, &musicSnd, &xSnd})
            *sound = elSound::LoadObject("./data/long.wav", 1);
    }
    // "loop", "music", "x": what is playing now.
    static std::string Playing() {
        std::string playing;
        if (elSound::CopyPlaying(loopSnd, 0)) playing += "loop ";
        if (elSound::CopyPlaying(musicSnd, 0)) playing += "music ";
        if (elSound::CopyPlaying(xSnd, 0)) playing += "x ";
        return playing;
    }

    TestDataFolder data_{0, {255}};
    HeadlessGame headless_{data_};
};

TEST_F(MusicTest, MenuLoopThenStageMusicThenMenuLoopAgain) {
    headless_.Frame();
    EXPECT_EQ(Playing(), "") << "title";
    headless_.Frame(kInputEnter);
    EXPECT_EQ(Playing(), "loop ") << "mode select";
    headless_.Frame(kInputZ);
    headless_.Frame();
    EXPECT_EQ(Playing(), "loop ") << "character select";
    headless_.Frame(kInputZ);
    EXPECT_EQ(Playing(), "music ") << "play";

    game.lives = 0;
    game.hitTimer = 0.01f;
    headless_.Frame();
    ASSERT_EQ(scene, scenes::kResult);
    EXPECT_EQ(Playing(), "loop ") << "result";
    headless_.Frame(kInputEnter);
    EXPECT_EQ(Playing(), "") << "title again";
}

// A stage that could not be set up leaves the menu loop playing into the result.
TEST_F(MusicTest, FailedStageKeepsTheMenuLoop) {
    data_.Remove("data/stage0.da2");
    headless_.StartGame(1, 0);
    EXPECT_EQ(scene, scenes::kResult);
    EXPECT_EQ(Playing(), "loop ");
}

// The combo-end sound marks the moment the gauge runs out, once per combo.
TEST_F(MusicTest, ComboEndIsHeardOnce) {
    headless_.StartGame(1, 0);
    game.shotWait = 1000;
    game.combo = 30;
    game.comboGauge = 100;
    headless_.Frame(0, 100);  // 100 - 36: still running
    EXPECT_EQ(Playing(), "music ");
    headless_.Frames(2, 0, 100);  // 28, then out
    EXPECT_EQ(Playing(), "music x ");
    elSound::Stop(xSnd, -1);
    headless_.Frames(3, 0, 100);
    EXPECT_EQ(Playing(), "music ") << "not again until a new hit";
}

}  // namespace

}  // namespace zorban
