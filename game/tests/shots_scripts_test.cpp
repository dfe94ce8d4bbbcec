#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/random.h"
#include "play/game_state.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"
#include "support/play_fixture.h"
#include "support/reference_random.h"

namespace zorban {

namespace {

using Bytes = std::vector<uint8_t>;

class StageScripts : public PlayFixture {
  protected:
    // Writes the stage's script and opens it as the stage start does, with its 3 s wait.
    void OpenAttackScript(const Bytes& bytes) {
        data_.Write("data/stage0.da1", bytes);
        game.attackScriptFile = std::fopen("./data/stage0.da1", "rb");
        ASSERT_NE(game.attackScriptFile, nullptr);
        game.attackScriptWait = 3.0f;
    }
    void OpenMoveScript(const Bytes& bytes) {
        data_.Write("data/stage0.da2", bytes);
        game.moveScriptFile = std::fopen("./data/stage0.da2", "rb");
        ASSERT_NE(game.moveScriptFile, nullptr);
        game.moveScriptWait = 3.0f;
    }
};

// Code 50 fires one 2D shot, so the shots fired in a frame count the records read in it.
// Steps of 1/16 s and 1/4 s and delays in quarter seconds keep the times exact.
TEST_F(StageScripts, AttackScriptTimeline) {
    struct Case {
        const char* name;
        Bytes script;
        float step;
        int frames;
        std::map<int, int> shotsByFrame;  // frame number (from 1) -> shots fired in it
    };
    const Case cases[] = {
        {"the first record once 3 s have passed", {50, 0, 200}, 0.0625f, 60, {{49, 1}}},
        {"delay 0 makes the next record due on the next frame",
         {50, 0, 0, 50, 0, 0, 50, 0, 200},
         0.0625f,
         60,
         {{49, 1}, {50, 1}, {51, 1}}},
        // The frame of record 1 overshoots by 0.25 s, so its 0.5 s delay ends 0.25 s later.
        {"an overshoot is taken off the next delay",
         {50, 0, 10, 50, 0, 200},
         0.25f,
         20,
         {{13, 1}, {15, 1}}},
        // Frame 15 reads -1, -1, -1 and reopens; frame 16 reads record 1 again.
        {"3k bytes: one record of -1s, then the first record again",
         {50, 0, 10},
         0.25f,
         17,
         {{13, 1}, {16, 1}}},
        {"a partial record runs with -1s for its missing bytes",
         {50, 0, 10, 50},
         0.25f,
         16,
         {{13, 1}, {15, 1}, {16, 1}}},
        {"both commands of a record in the same frame", {50, 50, 200}, 0.25f, 14, {{13, 2}}},
        {"an empty script fires nothing", {}, 0.25f, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAttackScript(c.script);
        game.frameDelta = c.step;
        std::map<int, int> fired;
        for (int frame = 1; frame <= c.frames; ++frame) {
            const int before = game.shot2DCursor;
            RunAttackScript();
            if (game.shot2DCursor != before) fired[frame] = game.shot2DCursor - before;
        }
        EXPECT_EQ(fired, c.shotsByFrame);
        EXPECT_NE(game.attackScriptFile, nullptr);
        std::fclose(game.attackScriptFile);
        game.attackScriptFile = nullptr;
    }
    EXPECT_TRUE(headless_.Errors().empty());
}

// The four bytes 13, 20, 9, 20 in steps of 1/16 s: right for 1 s, then left for 1 s; the
// enemy reaches 210 first and comes back, so "left" finds it moving left already.
TEST_F(StageScripts, MoveScriptRightThenLeft) {
    OpenMoveScript({13, 20, 9, 20});
    game.enemyX = 120;
    game.enemyY = 50;
    game.frameDelta = 0.0625f;
    struct Checkpoint {
        int frame;
        float x;
        int velX;
    };
    const Checkpoint checkpoints[] = {
        {48, 120, 0},       {49, 126.25f, 100},  {62, 207.5f, 100},
        {63, 210, -100},    {64, 203.75f, -100},  // the second record is due one frame later
        {65, 197.5f, -100},                       // "left" changes nothing
        {81, 97.5f, -100},                        // reads the end mark and reopens the script
        {82, 103.75f, 100},                       // and reads its first record again
    };
    int frame = 0;
    for (const Checkpoint& checkpoint : checkpoints) {
        while (frame < checkpoint.frame) {
            RunMoveScript();
            ++frame;
        }
        SCOPED_TRACE("after frame " + std::to_string(frame));
        EXPECT_EQ(game.enemyX, checkpoint.x);
        EXPECT_EQ(game.enemyVelX, checkpoint.velX);
        EXPECT_EQ(game.enemyY, 50);
    }
}

TEST_F(StageScripts, MoveCommandsSetTheEnemysVelocity) {
    struct Case {
        int code;
        float enemyX, enemyY;
        int velX, velY;
    };
    const Case cases[] = {
        {0, 100, 100, 0, 0},        {4, 100, 100, 0, -400},     {8, 100, 100, 0, 400},
        {12, 100, 100, -400, 0},    {13, 100, 100, 100, 0},     {18, 100, 100, 200, -200},
        {23, 100, 100, 300, 300},   {28, 100, 100, -400, -400}, {29, 100, 100, -100, 100},
        {33, 100, 80, 20, -50},     {34, 121, 50, 0, -10},      {36, 100.5f, 50.5f, 9, 79},
        {37, 100, 80, -70, 40},     {40, 209, 119.5f, 0, 0},    {42, 121, 119, 0, 0},
        {48, 140.7f, 60, -40, 120}, {49, 140.7f, 60, -20, 60},  {50, 100, 100, 7, -7},
        {255, 100, 100, 7, -7},     {-1, 100, 100, 7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        game.enemyX = c.enemyX;
        game.enemyY = c.enemyY;
        game.enemyVelX = 7;
        game.enemyVelY = -7;
        ExecMoveCommand(c.code);
        EXPECT_EQ(game.enemyVelX, c.velX);
        EXPECT_EQ(game.enemyVelY, c.velY);
        EXPECT_EQ(game.enemyX, c.enemyX);
        EXPECT_EQ(game.enemyY, c.enemyY);
    }
}

// Random points are (r mod 180) + 30, x drawn first; 46 and 47 draw one number each.
TEST_F(StageScripts, MoveCommandsWithRandomPoints) {
    struct Expect {
        float x, y;
        int velX, velY;
    };
    struct Case {
        int code;
        Expect (*expected)(int rx, int ry);
    };
    const Case cases[] = {
        {43,
         [](int rx, int ry) {
             return Expect{100, 100, rx - 100, ry - 100};
         }},
        {45,
         [](int rx, int ry) {
             return Expect{100, 100, static_cast<int>((rx - 100) / 3.0f),
                           static_cast<int>((ry - 100) / 3.0f)};
         }},
        {46,
         [](int rx, int) {
             return Expect{static_cast<float>(rx), 100, 7, -7};
         }},
        {47,
         [](int first, int) {
             return Expect{100, static_cast<float>(first), 7, -7};
         }},
    };
    for (uint32_t seed : {1u, 77u, 9001u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("code " + std::to_string(c.code) + ", seed " + std::to_string(seed));
            ReferenceRandom reference(seed);
            const int rx = reference.Next() % 180 + 30;
            const int ry = reference.Next() % 180 + 30;
            const Expect expected = c.expected(rx, ry);
            game.enemyX = game.enemyY = 100;
            game.enemyVelX = 7;
            game.enemyVelY = -7;
            SeedRandom(seed);
            ExecMoveCommand(c.code);
            EXPECT_EQ(game.enemyX, expected.x);
            EXPECT_EQ(game.enemyY, expected.y);
            EXPECT_EQ(game.enemyVelX, expected.velX);
            EXPECT_EQ(game.enemyVelY, expected.velY);
        }
    }
}

TEST_F(StageScripts, EnemyBouncesInsideThirtyToTwoTen) {
    struct Case {
        float x, y;
        int velX, velY;
        float expectedX, expectedY;
        int expectedVelX, expectedVelY;
    };
    const Case cases[] = {
        {205, 35, 100, -100, 210, 30, -100, 100},
        {35, 205, -100, 100, 30, 210, 100, -100},
        {200, 220, 100, 0, 210, 210, 100, 0},  // exactly 210 is inside; 220 is put back
        {120, 120, 0, 0, 120, 120, 0, 0},
    };
    game.frameDelta = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << ", " << c.y);
        game.enemyX = c.x;
        game.enemyY = c.y;
        game.enemyVelX = c.velX;
        game.enemyVelY = c.velY;
        RunMoveScript();
        EXPECT_EQ(game.enemyX, c.expectedX);
        EXPECT_EQ(game.enemyY, c.expectedY);
        EXPECT_EQ(game.enemyVelX, c.expectedVelX);
        EXPECT_EQ(game.enemyVelY, c.expectedVelY);
    }
}

// A script that was there at the stage start but is gone at its end stays closed for the
// rest of the stage: reported once, then nothing is read, fired or reopened.
TEST_F(StageScripts, ScriptThatCannotBeReopenedStaysClosed) {
    struct Case {
        const char* file;
        Bytes script;
        std::FILE* GameState::*member;
        float GameState::*wait;
        void (*run)();
    };
    const Case cases[] = {
        {"data/stage0.da1",
         {50, 0, 0},
         &GameState::attackScriptFile,
         &GameState::attackScriptWait,
         RunAttackScript},
        {"data/stage0.da2",
         {13, 0},
         &GameState::moveScriptFile,
         &GameState::moveScriptWait,
         RunMoveScript},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        data_.Write(c.file, c.script);
        game.*c.member = std::fopen((std::string("./") + c.file).c_str(), "rb");
        ASSERT_NE(game.*c.member, nullptr);
        game.*c.wait = 0.0f;
        data_.Remove(c.file);
        const size_t errorsBefore = headless_.Errors().size();
        c.run();  // the record
        c.run();  // the end mark, then the failed reopen
        EXPECT_EQ(game.*c.member, nullptr);
        ASSERT_EQ(headless_.Errors().size(), errorsBefore + 1);
        EXPECT_NE(headless_.Errors().back().find("./data/stage0"), std::string::npos);

        const int poseBefore = game.enemyAnimFrame;
        const float waitBefore = game.*c.wait;
        for (int i = 0; i < 50; ++i)
            c.run();
        EXPECT_EQ(headless_.Errors().size(), errorsBefore + 1);
        EXPECT_EQ(game.enemyAnimFrame, poseBefore);
        EXPECT_EQ(game.*c.wait, waitBefore);
        data_.Write(c.file, c.script);
        c.run();
        EXPECT_EQ(game.*c.member, nullptr) << "no later attempt to reopen";
    }
}

}  // namespace

}  // namespace zorban
