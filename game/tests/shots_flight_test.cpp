#include <cstdint>
#include <optional>
#include <string>

#include "engine/el_draw.h"
#include "play/assets.h"
#include "play/game_state.h"
#include "shots/attack_script.h"
#include "shots/move_script.h"
#include "support/play_fixture.h"

namespace zorban {

namespace {

// Shots in flight: movement, the hit on the player, leaving the table, and where they are
// drawn from and to. The sprite sheet is a tracer picture, so every drawn pixel tells which
// source pixel it came from.
class ShotFlight : public PlayFixture {
  protected:
    ShotFlight() {
        data_.Write("data/chips2.bmp", MakeTracerBmp(100, 260));
        elDraw::SwapObject("./data/chips2.bmp", spriteSheetObj);
        elDraw::Clear();
    }
    static std::optional<TracedPoint> Traced(int x, int y) {
        return TracePixel(elDraw::BackSurface()->Pixel(x, y));
    }
};

TEST_F(ShotFlight, ThreeDShotsHitOnlyCloseToThePlayersPlane) {
    struct Case {
        const char* name;
        float depth;
        int approachSpeed;
        float dx, dy;
        float hitTimer;
        float expectedHitTimer;
        int expectedActive;
    };
    const Case cases[] = {
        {"depth 9.9, just inside the box", 9.9f, 0, 9.9f, -9.9f, 0, 4, 1},
        {"depth 10 never hits", 10, 0, 0, 0, 0, 0, 1},
        {"falls below 10 in this frame", 12, 50, 0, 0, 0, 4, 1},
        {"10 px off on x", 5, 0, 10, 0, 0, 0, 1},
        {"10 px off on y", 5, 0, 0, -10, 0, 0, 1},
        {"the player already exploding", 5, 0, 0, 0, 1.5f, 1.5f, 1},
        {"below depth 0: still tests, then gone", -0.5f, 0, 0, 0, 0, 4, 0},
        {"below depth 0 and off the player", -0.5f, 0, 20, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.hitTimer = c.hitTimer;
        game.shots3D[5] =
            Shot3D{kPlayerX + c.dx, kPlayerY + c.dy, c.depth, 0, 0, c.approachSpeed, 0, 1};
        RunAttackScript();
        EXPECT_EQ(game.hitTimer, c.expectedHitTimer);
        EXPECT_EQ(game.shots3D[5].active, c.expectedActive);
    }
}

TEST_F(ShotFlight, ThreeDShotsMoveByTheirVelocities) {
    game.frameDelta = 0.25f;
    game.shots3D[0] = Shot3D{10, 200, 100, 40, -20, 60, 0, 1};
    RunAttackScript();
    EXPECT_EQ(game.shots3D[0].x, 20);
    EXPECT_EQ(game.shots3D[0].y, 195);
    EXPECT_EQ(game.shots3D[0].depth, 85);
    EXPECT_EQ(game.shots3D[0].active, 1);
}

// A shot at depth d is (100 - d) / 5 px large and drawn d / 200 of the way toward the
// playfield centre, scaled from its kind's 20 x 20 cell.
TEST_F(ShotFlight, ThreeDShotsAreDrawnScaledTowardTheCentre) {
    struct Case {
        float x, y, depth;
        int kind;
        int left, top, side;  // expected screen square
    };
    const Case cases[] = {
        {200, 40, 50, 0, 215, 55, 10},  // drawn at (180, 60) of the field
        {10, 220, 0, 3, 40, 210, 20},   // at depth 0 exactly on its point
        {120, 120, 75, 4, 157, 117, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shot at " << c.x << ", " << c.y << ", " << c.depth);
        elDraw::Clear();
        for (Shot3D& shot : game.shots3D)
            shot.active = 0;
        game.shots3D[9] = Shot3D{c.x, c.y, c.depth, 0, 0, 0, c.kind, 1};
        RunAttackScript();
        const auto corner = Traced(c.left, c.top);
        ASSERT_TRUE(corner.has_value());
        EXPECT_EQ(corner->x4, 60 / 4);
        EXPECT_EQ(corner->y, 20 * c.kind);
        const auto farCorner = Traced(c.left + c.side - 1, c.top + c.side - 1);
        ASSERT_TRUE(farCorner.has_value());
        EXPECT_GE(farCorner->y, 20 * c.kind + 20 - 20 / c.side);
        EXPECT_FALSE(Traced(c.left - 1, c.top).has_value());
        EXPECT_FALSE(Traced(c.left + c.side, c.top).has_value());
        EXPECT_FALSE(Traced(c.left, c.top - 1).has_value());
        EXPECT_FALSE(Traced(c.left, c.top + c.side).has_value());
    }
}

// Near the screen's edge the stretched sprite is clipped to the back buffer.
TEST_F(ShotFlight, ThreeDShotsAtTheEdgeAreClipped) {
    game.shots3D[0] = Shot3D{235, 235, -5, 0, 0, 0, 1, 1};
    RunAttackScript();
    EXPECT_TRUE(Traced(267, 239).has_value());
    EXPECT_EQ(game.shots3D[0].active, 0);
}

TEST_F(ShotFlight, TwoDShotsHitInsideFivePixelsAndLeaveOutsideTheField) {
    struct Case {
        float x, y;
        float hitTimer;
        float expectedHitTimer;
        int expectedActive;
    };
    const Case cases[] = {
        {kPlayerX + 4.9f, kPlayerY, 0, 4, 1},
        {kPlayerX + 5, kPlayerY, 0, 0, 1},
        {kPlayerX - 4.9f, kPlayerY - 4.9f, 0, 4, 1},
        {kPlayerX, kPlayerY + 5, 0, 0, 1},
        {kPlayerX, kPlayerY, 1, 1, 1},
        {120, 240, 0, 0, 1},
        {120, 240.01f, 0, 0, 0},
        {0, 0, 0, 0, 1},
        {-0.01f, 100, 0, 0, 0},
        {240.01f, 100, 0, 0, 0},
        {100, -0.01f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shot at " << c.x << ", " << c.y);
        game.hitTimer = c.hitTimer;
        game.shots2D[17] = Shot2D{c.x, c.y, 0, 0, 0, 1};
        RunMoveScript();
        EXPECT_EQ(game.hitTimer, c.expectedHitTimer);
        EXPECT_EQ(game.shots2D[17].active, c.expectedActive);
    }
}

// A shot moves first and is tested where it lands; one that left the field is drawn there
// once more, centred on its x with its top on its y.
TEST_F(ShotFlight, TwoDShotLeavingTheFieldIsDrawnOnceMore) {
    game.frameDelta = 0.05f;
    game.shots2D[4] = Shot2D{239.5f, 100, 20, 0, 2, 1};
    RunMoveScript();
    EXPECT_EQ(game.shots2D[4].x, 240.5f);
    EXPECT_EQ(game.shots2D[4].active, 0);
    const auto corner = Traced(240 + 35, 100);
    ASSERT_TRUE(corner.has_value());
    EXPECT_EQ(corner->x4, 20 / 4);
    EXPECT_EQ(corner->y, 180);

    elDraw::Clear();
    RunMoveScript();
    EXPECT_FALSE(Traced(240 + 35, 100).has_value());
}

TEST_F(ShotFlight, SparksShowFourFramesThenGo) {
    game.sparks[3] = Spark{10, 20, 1, 0};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        elDraw::Clear();
        RunMoveScript();
        const auto corner = Traced(10, 20);
        ASSERT_TRUE(corner.has_value());
        EXPECT_EQ(corner->x4, 20 * frame / 4);
        EXPECT_EQ(corner->y, 160);
    }
    EXPECT_EQ(game.sparks[3].active, 0);
    elDraw::Clear();
    RunMoveScript();
    EXPECT_FALSE(Traced(10, 20).has_value());
}

}  // namespace

}  // namespace zorban
