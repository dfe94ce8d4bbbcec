/*
 * Draws regions of the sheets by passing their four edges to elDraw::DrawObject as the source
 * rectangle, and picks out single decimal places of a counter so that it can be drawn digit by
 * digit.
 */
#include "rules/sheets.h"

#include "engine/el_draw.h"
#include "play/assets.h"

namespace zorban {

void DrawRegion(int32_t slot, const sheet::Region& region, int32_t x, int32_t y) {
    elDraw::DrawObject(x, y, slot, region.left, region.top, region.right, region.bottom);
}

void DrawBigDigit(int32_t digit, int32_t x, int32_t y) {
    DrawRegion(digitSheetObj, sheet::BigDigit(digit), x, y);
}

void DrawSmallDigit(int32_t digit, int32_t x, int32_t y) {
    DrawRegion(digitSheetObj, sheet::SmallDigit(digit), x, y);
}

// Divides by ten `place` times. For example, value 1234 at place 2 goes 1234, 123, 12, and 12 % 10
// gives 2. A place past the counter's last digit gives 0, and a place of zero or less gives the
// units digit.
int32_t DigitAt(uint64_t value, int32_t place) {
    for (int32_t i = 0; i < place; ++i)
        value /= 10;
    return static_cast<int32_t>(value % 10);
}

}  // namespace zorban
