/*
 * Draws the pause mark: a blue plate with a two-pixel gold edge, with the word PAUSE centred on it
 * in the pixel font. Each font pixel is drawn as a filled 4 x 4 gold square.
 */
#include "rules/pause_mark.h"

#include <string_view>

#include "engine/el_draw.h"
#include "rules/pixel_font.h"

namespace zorban {

namespace {

constexpr std::string_view kText = "PAUSE";
constexpr int kPixelSize = 4;
// 0x00BBGGRR, the colours of the result label: deep blue, and pale gold for edge and text.
constexpr int32_t kPlateColour = 0x5A181E;
constexpr int32_t kGoldColour = 0x78E1FF;

}  // namespace

void DrawPauseMark() {
    const sheet::Region& plate = kPausePlate;
    elDraw::DrawRect(plate.left, plate.top, plate.right, plate.bottom, kPlateColour, kGoldColour,
                     2);
    // The last letter has no gap after it, so the width is (5 - 1) x 4 + 3 = 19 font pixels.
    constexpr int textWidth =
        (static_cast<int>(kText.size()) - 1) * pixel_font::kAdvance + pixel_font::kWidth;
    // Centred on the plate: 19 x 4 = 76 screen pixels, so left = (116 + 204 - 76) / 2 = 122;
    // likewise top = (106 + 134 - 20) / 2 = 110.
    const int left = (plate.left + plate.right - textWidth * kPixelSize) / 2;
    const int top = (plate.top + plate.bottom - pixel_font::kHeight * kPixelSize) / 2;
    pixel_font::ForEachPixel(kText, [&](int x, int y) {
        const int pixelLeft = left + x * kPixelSize, pixelTop = top + y * kPixelSize;
        elDraw::DrawRect(pixelLeft, pixelTop, pixelLeft + kPixelSize, pixelTop + kPixelSize,
                         kGoldColour, kGoldColour, 1);
    });
}

}  // namespace zorban
