// The finale's confetti: the mask and the seven pieces made from it, how a piece is drawn
// into a picture, and how the particles move.

#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "screens/gallery/finale_confetti.h"
#include "screens/gallery/launcher_random.h"

namespace miramu {

namespace {

// The mask's black pixels, top row first.
const char* const kLeaf[kConfettiSize] = {
    ".........", "....##...", "...####..", "..######.", ".######..",
    ".#####...", "..###....", "...#.....", ".........",
};

// Rows of kLeaf are strings, so kLeaf[y][x] is column x of row y; both must lie in
// 0..kConfettiSize-1.
bool InLeaf(int x, int y) {
    return kLeaf[y][x] == '#';
}

TEST(ConfettiTest, TheMaskIsABlackLeafOnWhite) {
    const QImage mask = ConfettiMask();
    ASSERT_EQ(mask.size(), QSize(kConfettiSize, kConfettiSize));
    for (int y = 0; y < kConfettiSize; ++y) {
        for (int x = 0; x < kConfettiSize; ++x) {
            EXPECT_EQ(mask.pixel(x, y), InLeaf(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                << x << ", " << y;
        }
    }
}

TEST(ConfettiTest, EachPieceIsTheLeafInTheColourOfItsBitsOnBlack) {
    // Indexed by piece number, with slot 0 unused: bit 0 of k gives red 255, bit 1 green 254 and
    // bit 2 blue 252, so piece 5 is (255, 0, 252) and piece 3 is (255, 254, 0).
    const QRgb colours[kConfettiColours + 1] = {
        0,
        qRgb(255, 0, 0),
        qRgb(0, 254, 0),
        qRgb(255, 254, 0),
        qRgb(0, 0, 252),
        qRgb(255, 0, 252),
        qRgb(0, 254, 252),
        qRgb(255, 254, 252),
    };
    const QImage mask = ConfettiMask();
    for (int k = 1; k <= kConfettiColours; ++k) {
        const QImage piece = ConfettiPiece(mask, k);
        for (int y = 0; y < kConfettiSize; ++y) {
            for (int x = 0; x < kConfettiSize; ++x) {
                EXPECT_EQ(piece.pixel(x, y), InLeaf(x, y) ? colours[k] : qRgb(0, 0, 0))
                    << "piece " << k << " at " << x << ", " << y;
            }
        }
    }
}

TEST(ConfettiTest, APieceReplacesTheLeafsPixelsOnlyAndIsClippedByThePicture) {
    // A background unlike black or any piece colour, so any pixel written outside the leaf would
    // show.
    const QRgb grey = qRgb(0x81, 0x7E, 0x42);
    const QImage mask = ConfettiMask();
    const QImage piece = ConfettiPiece(mask, 5);
    struct Case {
        QPoint at;
    };
    // The first case is wholly inside. At (-4, -3) columns 4 to 8 and rows 3 to 8 remain, and at
    // (25, 16) columns 0 to 4 and rows 0 to 3 remain. At (-8, 16) only column 8 is inside, and it
    // holds no leaf, so the picture must stay grey.
    const Case cases[] = {{{10, 6}}, {{-4, -3}}, {{25, 16}}, {{-8, 16}}};
    for (const Case& c : cases) {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(grey);
        DrawConfettiPiece(picture, mask, piece, c.at);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QPoint inPiece = QPoint(x, y) - c.at;
                const bool leaf = QRect(0, 0, kConfettiSize, kConfettiSize).contains(inPiece) &&
                                  InLeaf(inPiece.x(), inPiece.y());
                // Only the leaf takes the colour; the piece's black surround is not copied.
                EXPECT_EQ(picture.pixel(x, y), leaf ? ConfettiColour(5) : grey)
                    << "piece at " << c.at.x() << ", " << c.at.y() << "; pixel " << x << ", " << y;
            }
        }
    }
}

TEST(ConfettiTest, AParticleFallsSwaysAndWrapsAroundTheWindow) {
    constexpr int kWidth = 600;
    constexpr int kHeight = 420;
    struct Case {
        const char* what;
        Particle before;
        Particle after;
        QPoint pieceBefore;
        QPoint pieceAfter;
    };
    // In the first case x 598 plus dx 3 is 601 and wraps to 1, y 100 plus speed 8 is 108, and
    // phase 6 becomes 7. x wraps on reaching the width, but y wraps only past the height: 420
    // stays, while 423 becomes 0. Phase 15 goes back to 0. The piece's x offset from the particle
    // follows the phase: 8 at phases 0 and 6, 20 at 3, 18 at 4, and 0 at 7 and 15.
    const Case cases[] = {
        {"past the right edge", {598, 100, 6, 3, 8}, {1, 108, 7, 3, 8}, {606, 100}, {1, 108}},
        {"past the left edge", {1, 100, 6, -3, 8}, {598, 108, 7, -3, 8}, {9, 100}, {598, 108}},
        {"onto the right edge", {597, 100, 6, 3, 8}, {0, 108, 7, 3, 8}, {605, 100}, {0, 108}},
        {"below the bottom", {300, 415, 3, 0, 8}, {300, 0, 4, 0, 8}, {320, 415}, {318, 0}},
        {"onto the bottom", {300, 412, 3, 0, 8}, {300, 420, 4, 0, 8}, {320, 412}, {318, 420}},
        {"the last phase", {300, 10, 15, 0, 20}, {300, 30, 0, 0, 20}, {300, 10}, {308, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Particle particle = c.before;
        EXPECT_EQ(PieceOrigin(particle), c.pieceBefore);
        StepParticle(particle, kWidth, kHeight);
        EXPECT_EQ(particle.x, c.after.x);
        EXPECT_EQ(particle.y, c.after.y);
        EXPECT_EQ(particle.phase, c.after.phase);
        EXPECT_EQ(PieceOrigin(particle), c.pieceAfter);
    }
}

TEST(ConfettiTest, RandomParticlesCoverTheirRanges) {
    // Resetting first makes the 2000 draws repeatable; resetting at the end leaves the shared
    // generator restarted for whatever runs next.
    ResetLauncherRandom();
    std::set<int> xs, ys, phases, dxs, speeds;
    for (int k = 0; k < 2000; ++k) {
        const Particle p = RandomParticle(600, 420);
        xs.insert(p.x);
        ys.insert(p.y);
        phases.insert(p.phase);
        dxs.insert(p.dx);
        speeds.insert(p.speed);
    }
    EXPECT_GE(*xs.begin(), 0);
    EXPECT_LE(*xs.rbegin(), 599);
    EXPECT_GT(*xs.rbegin(), 590);
    EXPECT_GE(*ys.begin(), 0);
    EXPECT_LE(*ys.rbegin(), 419);
    EXPECT_GT(*ys.rbegin(), 410);
    // Sixteen distinct phases with 15 the largest, dx from -3 to 3, and speeds from 8 to 20 in
    // steps of 3.
    EXPECT_EQ(phases.size(), 16u);
    EXPECT_EQ(*phases.rbegin(), 15);
    EXPECT_EQ(dxs, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(speeds, (std::set<int>{8, 11, 14, 17, 20}));
    ResetLauncherRandom();
}

}  // namespace

}  // namespace miramu
