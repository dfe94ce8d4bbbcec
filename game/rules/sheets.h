#pragma once

#include <cstdint>

namespace zorban {

// Regions of the sprite sheet ("chips2.bmp"), the digit sheet ("chips.bmp") and the
// highlight bars ("tlop.bmp"), and the draws made from them. Right and bottom exclusive.
namespace sheet {

struct Region {
    int32_t left, top, right, bottom;
};

// Sprite sheet.
constexpr Region PlayerWalk(int32_t character, int32_t frame) {
    return {20 * character, 40 * frame, 20 * character + 20, 40 * frame + 40};
}
constexpr Region PlayerShot(int32_t character) {
    return {20 * character, 140, 20 * character + 20, 160};
}
constexpr Region kBombIcon{60, 140, 80, 150};
constexpr Region kLaserStockIcon{60, 180, 80, 190};
constexpr Region Explosion(int32_t frame) {
    return {20 * frame, 190, 20 * frame + 20, 210};
}
constexpr Region kResultLabel{0, 120, 80, 140};
constexpr Region kGameOverLabel{0, 210, 80, 230};
constexpr Region kLaserSegment{0, 230, 80, 250};

// Digit sheet.
constexpr Region BigDigit(int32_t digit) {
    return {0, 20 * digit, 40, 20 * digit + 20};
}
constexpr Region SmallDigit(int32_t digit) {
    return {4 * digit, 260, 4 * digit + 4, 265};
}
constexpr Region kPanelLabel{0, 220, 40, 260};

// Highlight bars: two 320 x 80 frames, one above the other.
constexpr Region HighlightBar(int32_t phase) {
    return {0, 80 * phase, 320, 80 * phase + 80};
}

}  // namespace sheet

// Draws `region` of picture `slot` with its top-left corner at screen (x, y).
void DrawRegion(int32_t slot, const sheet::Region& region, int32_t x, int32_t y);

// A decimal digit (0 .. 9) from the digit sheet.
void DrawBigDigit(int32_t digit, int32_t x, int32_t y);
void DrawSmallDigit(int32_t digit, int32_t x, int32_t y);

// Decimal place `place` (0 = units) of a counter: (value / 10^place) mod 10.
int32_t DigitAt(uint64_t value, int32_t place);

}  // namespace zorban
