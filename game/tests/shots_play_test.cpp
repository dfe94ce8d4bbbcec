/*
 * Plays whole frames of a stage, driven by the attack and move scripts written below, and checks
 * the results through the global `game` state. The stage is reached through the menus with
 * `HeadlessGame::StartGame`. One test checks that volleys fill both shot lists and hit a player
 * who stands still. Others check that input C (a bomb) reverses live 2D shots but leaves 3D shots
 * alone, and that input X (a laser) clears shots near the player's column and adds to the score.
 * The last checks that two runs with the same seed, inputs and step times give equal state reports
 * and back-buffer pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/el_draw.h"
#include "play/game_state.h"
#include "rules/play_state_report.h"
#include "support/test_game.h"

namespace zorban {

namespace {

// Whole frames of a stage whose scripts fire 3D and 2D volleys while the enemy moves.
using Bytes = std::vector<uint8_t>;

const Bytes kAttackScript = {
    2,  50, 4,  // an aimed 3D shot and an aimed 2D shot
    14, 89, 4,  // a 3D cross around the player and falling 2D shots
    41, 92, 4,  // a slow 3D shot and a 2D ring
    0,  62, 4,  // a 2D line
};
const Bytes kMoveScript = {13, 20, 9, 20, 41, 10, 46, 10};

// Writes over files the test data folder already holds; it is called from the fixture constructor,
// before any `HeadlessGame` reads them.
void WriteStage(TestDataFolder& data) {
    data.Write("data/bshp.dat", Bytes{200});  // 100,000 hit points: the stage lasts
    data.Write("data/stage0.da1", kAttackScript);
    data.Write("data/stage0.da2", kMoveScript);
}

// Sums the `active` field over every 2D slot, so the count is per slot, taken at the moment of the
// call.
int LiveShots2D() {
    int live = 0;
    for (const Shot2D& shot : game.shots2D)
        live += shot.active;
    return live;
}
int LiveShots3D() {
    int live = 0;
    for (const Shot3D& shot : game.shots3D)
        live += shot.active;
    return live;
}

class ShotsInPlay : public ::testing::Test {
  protected:
    ShotsInPlay() { WriteStage(data_); }
    TestDataFolder data_;
};

TEST_F(ShotsInPlay, ScriptsFillTheFieldAndHitTheStandingPlayer) {
    HeadlessGame headless(data_, 7);
    headless.StartGame(1, 0);
    ASSERT_EQ(game.attackScriptFile != nullptr, true);
    int most2D = 0, most3D = 0;
    bool hit = false;
    // Stops after 600 frames or on the first frame the life count is no longer 5, so the maxima
    // cover only the time before the first life is lost.
    for (int frame = 0; frame < 600 && game.lives == 5; ++frame) {
        headless.Frame();
        most2D = std::max(most2D, LiveShots2D());
        most3D = std::max(most3D, LiveShots3D());
        hit = hit || game.hitTimer > 0;
    }
    EXPECT_GE(most2D, 10);
    EXPECT_GE(most3D, 5);
    EXPECT_TRUE(hit);
    EXPECT_NE(game.enemyX, 120.0f) << "the move script moved the enemy";
    EXPECT_TRUE(headless.Errors().empty());
}

TEST_F(ShotsInPlay, BombTurnsTwoDShotsBackAndLeavesThreeDShots) {
    HeadlessGame headless(data_, 7);
    headless.StartGame(1, 0);
    // Needs at least five live 2D shots and one live 3D shot, so both halves of the check below
    // have something to compare.
    ASSERT_TRUE(headless.FramesUntil([] { return LiveShots2D() >= 5 && LiveShots3D() >= 1; }, 600));
    // A full copy of the state from just before the bomb frame; its shots are compared slot by
    // slot with the state after it.
    const GameState before = game;
    headless.Frame(platform::kInputC);
    ASSERT_EQ(game.bombs, before.bombs - 1);
    // Slots that a volley of this frame (after the bomb) filled anew are left out.
    std::vector<bool> respawned(kShot2DCount, false);
    // Walks the cursor forward from its old value to its new one, wrapping at `kShot2DCount`. It
    // marks each slot it passes, including the new cursor slot, since those slots may hold shots
    // fired after the bomb.
    for (int slot = before.shot2DCursor; slot != game.shot2DCursor;) {
        slot = (slot + 1) % kShot2DCount;
        respawned[slot] = true;
    }
    int reversed = 0;
    for (int i = 0; i < kShot2DCount; ++i) {
        // Only shots that were active before the bomb and were not refilled in that frame are
        // expected to have exactly negated velocities.
        if (before.shots2D[i].active != 1 || respawned[i]) continue;
        EXPECT_EQ(game.shots2D[i].velX, -before.shots2D[i].velX);
        EXPECT_EQ(game.shots2D[i].velY, -before.shots2D[i].velY);
        ++reversed;
    }
    EXPECT_GT(reversed, 0);
    for (int i = 0; i < kShot3DCount; ++i) {
        if (before.shots3D[i].active != 1) continue;
        EXPECT_EQ(game.shots3D[i].velX, before.shots3D[i].velX);
        EXPECT_EQ(game.shots3D[i].velY, before.shots3D[i].velY);
    }
}

TEST_F(ShotsInPlay, LaserClearsThePlayersColumn) {
    HeadlessGame headless(data_, 7);
    headless.StartGame(1, 0);
    // Waits until a live 2D shot is within 50 pixels of the player's x, so the laser has something
    // in its column to remove.
    ASSERT_TRUE(headless.FramesUntil(
        [] {
            for (const Shot2D& shot : game.shots2D)
                if (shot.active == 1 && std::fabs(shot.x - game.playerX) < 50) return true;
            return false;
        },
        600));
    // The laser is fired only from a state whose hit timer is not running.
    ASSERT_LE(game.hitTimer, 0.0f);
    const uint32_t scoreBefore = game.score;
    headless.Frame(platform::kInputX);
    ASSERT_GT(game.laserTime, 0.0f);
    EXPECT_GT(game.score, scoreBefore);
    // Uses the same 50-pixel band as the wait above, now on both shot lists after the laser frame.
    for (const Shot2D& shot : game.shots2D)
        EXPECT_FALSE(shot.active == 1 && std::fabs(shot.x - game.playerX) < 50.0f) << shot.x;
    for (const Shot3D& shot : game.shots3D)
        EXPECT_FALSE(shot.active == 1 && std::fabs(shot.x - game.playerX) < 50.0f) << shot.x;
}

// The same seed, steps and inputs give the same game, frame for frame and pixel for pixel.
TEST_F(ShotsInPlay, SameSeedAndInputsGiveTheSameGame) {
    // One run keeps a text report and a full copy of the back buffer at each checkpoint.
    struct Run {
        std::vector<std::string> states;
        std::vector<std::vector<uint16_t>> pictures;
    };
    auto play = [this] {
        Run run;
        HeadlessGame headless(data_, 31337);
        headless.StartGame(0, 2);
        for (int frame = 0; frame < 500; ++frame) {
            // Alternates the direction every 40 frames: frames 0 to 39 hold right, frames 40 to 79
            // hold left, and so on.
            platform::InputSet inputs =
                frame / 40 % 2 ? platform::kInputLeft : platform::kInputRight;
            if (frame == 250) inputs |= platform::kInputC;
            if (frame == 300) inputs |= platform::kInputX;
            // Step times cycle through 10 to 22 ms, so any frame-time dependence is exercised the
            // same way in both runs.
            headless.Frame(inputs, 10 + frame % 13);
            // Checkpoints fall on frames 49, 99, …, 499, which gives ten of them.
            if (frame % 50 != 49) continue;
            run.states.push_back(PlayStateReport());
            const platform::Surface& back = *elDraw::BackSurface();
            std::vector<uint16_t> pixels;
            // Copies `Width()` pixels per row, so any padding past the row's end is left out of
            // the comparison.
            for (int y = 0; y < back.Height(); ++y)
                pixels.insert(pixels.end(), back.Row(y), back.Row(y) + back.Width());
            run.pictures.push_back(std::move(pixels));
        }
        return run;
    };
    const Run first = play();
    const Run second = play();
    ASSERT_EQ(first.states.size(), second.states.size());
    for (size_t i = 0; i < first.states.size(); ++i) {
        SCOPED_TRACE("checkpoint " + std::to_string(i));
        EXPECT_EQ(first.states[i], second.states[i]);
        EXPECT_TRUE(first.pictures[i] == second.pictures[i]);
    }
    // Guards against a game that never changed, which would make the equality checks above pass
    // trivially.
    EXPECT_NE(first.states.front(), first.states.back());
}

}  // namespace

}  // namespace zorban
