#pragma once

#include <QImage>
#include <QPoint>

#include <array>

namespace miramu {

// The finale's confetti: a 9 x 9 mask (a black leaf on white) and seven pieces of that
// shape in the colours of bits 0 ... 2, and 100 particles that fall, sway and wrap around
// the window. A piece is drawn by ANDing the mask into the picture, which cuts a black hole
// of the leaf's shape, then ORing the piece, which fills the hole with its colour.

inline constexpr int kConfettiSize = 9;
inline constexpr int kConfettiColours = 7;
inline constexpr int kParticleCount = 100;
inline constexpr int kSwaySteps = 16;

// 20 sin(j pi / 8) for j = 1 ... 16, rounded: the sideways offset of each phase.
inline constexpr std::array<int, kSwaySteps> kSway = {8,  14,  18,  20,  18,  14,  8,  0,
                                                      -8, -14, -18, -20, -18, -14, -8, 0};

struct Particle {
    int x = 0;
    int y = 0;
    int phase = 0;  // 0 ... 15, an index into kSway
    int dx = 0;     // -3 ... 3
    int speed = 0;  // 8, 11, 14, 17 or 20
};

// The mask, black on white, in RGB32.
QImage ConfettiMask();
// Piece k (1 ... 7): the mask's shape in the colour of k's bits on black.
QImage ConfettiPiece(const QImage& mask, int k);
// The colour of piece k: red 255 for bit 0, green 254 for bit 1, blue 252 for bit 2. None
// is white, so the second fill that blackens the surroundings stops at the shape.
QRgb ConfettiColour(int k);

// A particle drawn from the launcher's random source, its fields in the order x, y, phase,
// dx, speed, within an area of the given size.
Particle RandomParticle(int areaWidth, int areaHeight);
// One tick: falls by its speed (back to the top once below the area), sways one phase on,
// drifts by dx (wrapping at the sides).
void StepParticle(Particle& particle, int areaWidth, int areaHeight);
// Where the particle's piece is drawn: its position plus the sway of its phase.
QPoint PieceOrigin(const Particle& particle);

// The mask ANDed, then the piece ORed, into `target` (RGB32) at `at`, clipped by it.
void DrawConfettiPiece(QImage& target, const QImage& mask, const QImage& piece, QPoint at);

}  // namespace miramu
