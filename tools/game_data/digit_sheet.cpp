/*
 * Draws the 40-pixel-wide counter sheet from top to bottom: ten big seven-segment digit plates for
 * 0 to 9, each 20 rows tall, then the plate behind the small counters, then the ten small 3 x 5
 * digits. The plate and small-digit rows come from the game's shared sheet layout, so the picture
 * matches where the game cuts it. Shapes go through a QPainter, while the tiny text is set pixel
 * by pixel on the image. Each painter is therefore scoped to close before the next step touches
 * the image.
 */
#include "game_data/digit_sheet.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <string>
#include <string_view>

#include "game_data/canvas.h"
#include "rules/pixel_font.h"
#include "rules/sheets.h"

namespace tools::game_data {

namespace sheet = zorban::sheet;

namespace {

// Digit d's plate spans rows 20d to 20d + 19, so the ten plates fill rows 0 to 199.
constexpr int kBigDigitHeight = 20;
constexpr int kPlateTop = sheet::kPanelLabel.top;
constexpr int kSmallDigitTop = sheet::SmallDigit(0).top;

const QColor kLit(255, 190, 70);
// Unlit segments are still filled in this dim colour, so a digit shows the faint ghost of all
// seven segments.
const QColor kUnlit(58, 46, 74);

// Seven segments a..g (top, top right, bottom right, bottom, bottom left, top left,
// middle), lit per digit.
constexpr std::array<std::string_view, 10> kSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// The digit is 12 x 16 with 2-pixel strokes, and the verticals are split at half height. For
// example, 'c' starts at top + 9 and is 6 rows tall, ending just above 'd' at top + 14. Each
// segment is lit when its letter appears in kSegments[digit]. The digit must be 0 to 9.
void DrawSegmentDigit(QPainter& p, int left, int top, int digit) {
    constexpr int w = 12, h = 16, t = 2;
    const struct {
        char name;
        QRect rect;
    } segments[] = {
        {'a', QRect(left + 1, top, w - 2, t)},
        {'b', QRect(left + w - t, top + 1, t, h / 2 - 1)},
        {'c', QRect(left + w - t, top + h / 2 + 1, t, h / 2 - 2)},
        {'d', QRect(left + 1, top + h - t, w - 2, t)},
        {'e', QRect(left, top + h / 2 + 1, t, h / 2 - 2)},
        {'f', QRect(left, top + 1, t, h / 2 - 1)},
        {'g', QRect(left + 1, top + h / 2 - 1, w - 2, t)},
    };
    const std::string_view lit = kSegments[static_cast<std::size_t>(digit)];
    for (const auto& segment : segments) {
        p.fillRect(segment.rect, lit.find(segment.name) != std::string_view::npos ? kLit : kUnlit);
    }
}

void DrawBigDigits(QPainter& p) {
    for (int d = 0; d < 10; ++d) {
        const int top = d * kBigDigitHeight;
        QLinearGradient plate(0, top, 0, top + kBigDigitHeight);
        plate.setColorAt(0, QColor(44, 40, 84));
        plate.setColorAt(1, QColor(20, 18, 44));
        p.fillRect(QRect(0, top, 40, kBigDigitHeight), plate);
        p.fillRect(QRect(0, top, 40, 1), QColor(80, 76, 140));
        p.fillRect(QRect(0, top + kBigDigitHeight - 1, 40, 1), QColor(12, 10, 28));
        p.fillRect(QRect(2, top + 3, 2, 14), QColor(90, 200, 255));
        p.fillRect(QRect(36, top + 3, 2, 14), QColor(90, 200, 255));
        // Drawing at x 14 centres the 12-wide digit on the 40-wide plate, since (40 - 12) / 2 =
        // 14, between the two cyan side bars.
        DrawSegmentDigit(p, 14, top + 2, d);
    }
}

// The counters' tags and the small digits, in the game's 3 x 5 pixel font.
void DrawTinyText(QImage& image, int left, int top, std::string_view text, const QColor& colour) {
    // The font hands back pixel positions relative to the text's top-left, which are shifted here
    // to where the text goes.
    zorban::pixel_font::ForEachPixel(
        text, [&](int x, int y) { image.setPixelColor(left + x, top + y, colour); });
}

// The plate behind the small counters: enemy hit points, lives, frame rate and combo,
// top to bottom, each a row of six digits on the left and its tag on the right.
void DrawCounterPlate(QImage& sheet) {
    {
        QPainter p(&sheet);
        QLinearGradient plate(0, kPlateTop, 0, kPlateTop + 40);
        plate.setColorAt(0, QColor(70, 40, 110));
        plate.setColorAt(1, QColor(34, 20, 60));
        p.fillRect(QRect(0, kPlateTop, 40, 40), plate);
        p.fillRect(QRect(0, kPlateTop, 40, 2), QColor(255, 190, 70));
        // Four dark wells for the digits, 25 wide and 7 tall, at 4, 14, 24 and 34 rows below the
        // plate's top.
        for (int row = 0; row < 4; ++row) {
            p.fillRect(QRect(0, kPlateTop + 4 + 10 * row, 25, 7), QColor(16, 12, 30));
        }
    }
    const struct {
        std::string_view tag;
        QColor colour;
    } rows[] = {{"HP", QColor(255, 120, 120)},
                {"LV", QColor(255, 170, 210)},
                {"FPS", QColor(160, 230, 160)},
                {"CMB", QColor(255, 210, 100)}};
    for (int row = 0; row < 4; ++row) {
        // Each tag starts one row below its well's top, so its 5-row glyphs sit inside the 7-row
        // band, right of the 25-wide well.
        DrawTinyText(sheet, 26, kPlateTop + 5 + 10 * row, rows[row].tag, rows[row].colour);
    }
}

void DrawSmallDigits(QImage& sheet) {
    for (int d = 0; d < 10; ++d) {
        // A 4-pixel pitch, made of a 3-pixel glyph and a 1-pixel gap, puts digit d at x = 4d, so
        // the ten fill the sheet's 40 columns.
        DrawTinyText(sheet, 4 * d, kSmallDigitTop, std::string(1, static_cast<char>('0' + d)),
                     QColor(225, 250, 255));
    }
}

}  // namespace

QImage DrawDigitSheet() {
    // The extra 5 rows hold exactly the 5-row glyphs of the small digits.
    QImage sheet = NewCanvas(40, kSmallDigitTop + 5);
    {
        QPainter p(&sheet);
        DrawBigDigits(p);
    }
    DrawCounterPlate(sheet);
    DrawSmallDigits(sheet);
    return sheet;
}

}  // namespace tools::game_data
