/*
 * Builds each character's 20 x 40 walk frame as rows of pixel-art characters: her 15 head rows,
 * then the 18 shared body rows with her overlay stamped over their top, then the 7 leg rows of the
 * frame. The rows go to PixelArt together with the shared colours followed by her own palette,
 * which gives the body letters C/c, A/a, P/p, L and F her colours. Names and menu colours sit in a
 * separate table under the same character number. Each table is a function-local static, built on
 * first use.
 */
#include "game_data/character_art.h"

#include <QPainter>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/canvas.h"

namespace tools::game_data {
namespace {

using Rows = std::vector<std::string>;

// Rows given as their left half; the right half mirrors it.
Rows Mirrored(std::initializer_list<std::string_view> halves) {
    // Each row is its half followed by the half reversed, so ".......OSS" becomes
    // ".......OSSSSO......."; rows come out twice the half's width and the centre column pair is
    // always symmetric.
    Rows rows;
    for (std::string_view half : halves) {
        std::string row(half);
        row.append(half.rbegin(), half.rend());
        rows.push_back(row);
    }
    return rows;
}

// The figure below the head, shared by all three; the palette dresses it.
const Rows& BodyRows() {
    // Eighteen mirrored rows of 20, shared by every character; only the palette and an overlay
    // change how they look.
    static const Rows rows = Mirrored({
        ".......OSS",
        ".....OOWWW",
        "....OCCWWC",
        "...OCCCCWC",
        "..OCCcCCCC",
        "..OCCcOCCC",
        "..OCcOOCCC",
        "..OCcO.OCC",
        "..OWWO.OCC",
        "..OSSO.OAA",
        "...OO..OAa",
        "......OPPP",
        "......OPPp",
        ".....OPPPp",
        ".....OPPPp",
        "....OPPPPp",
        "....OPpPPp",
        "....OOOOOO",
    });
    return rows;
}

// Frame 0 stands with both legs mirrored; frames 1 and 2 are written in full because one foot ends
// two rows lower than the other. The caller must pass 0 to kWalkFrames - 1, as the index is not
// checked.
const Rows& LegRows(int frame) {
    static const std::array<Rows, kWalkFrames> frames = {
        Mirrored({"......OLLO", "......OLLO", "......OLLO", "......OLLO", "......OFFO",
                  ".....OFFFO", ".....OOOOO"}),
        Rows{"......OLLOOLLO......", "......OLLOOLLO......", "......OFFOOLLO......",
             ".....OFFFOOLLO......", ".....OOOOOOLLO......", "..........OFFFO.....",
             "..........OOOOO....."},
        Rows{"......OLLOOLLO......", "......OLLOOLLO......", "......OLLOOFFO......",
             "......OLLOOFFFO.....", "......OLLOOOOOO.....", ".....OFFFO..........",
             ".....OOOOO.........."},
    };
    return frames[static_cast<std::size_t>(frame)];
}

// The per-character parts: head rows of 20 characters, an optional overlay for the body, and the
// colours for her letters.
struct CharacterArt {
    Rows head;
    // Overlay row i lands on body row i, so an overlay may have at most 18 rows, each at least 20
    // characters.
    Rows overlay;  // drawn over the body from its first row on; '.' leaves it as it is
    Palette palette;
};

// Colours every character shares: the outline 'O', skin 'S', and 'J'/'j', which the heads use for
// the gem.
const Palette kSharedColours = {
    {'O', QColor(24, 16, 40)},    {'S', QColor(250, 214, 186)}, {'W', QColor(248, 248, 255)},
    {'J', QColor(255, 255, 255)}, {'j', QColor(255, 190, 230)},
};

// The caller must pass 0 to kCharacterCount - 1; the index is not checked. The heads are 15 rows
// each, so all sprites come out the same height.
const CharacterArt& ArtOf(int character) {
    static const std::array<CharacterArt, kCharacterCount> art = {{
        // A shrine maiden with twin tails and red ribbons.
        {Rows{"....................", ".......OOOOOO.......", ".....OOHHHHHHOO.....",
              "....OHHHkHHHHHHO....", "...OHHHkHHHHHHHHO...", "..ORROHHHHHHHHORRO..",
              ".ORrRROHHHHHHORRrRO.", ".ORRrROHHHHHHORrRRO.", "..OROHHHHHHHHHHORO..",
              "..OHOHHHHjjHHHHOHO..", ".OHHOHHHjJJjHHHOHHO.", ".OHhOHHHHjjHHHHOhHO.",
              ".OHhOhHHHHHHHHhOhHO.", ".OHhOOhhHHHHhhOOhHO.", ".OhHO.OOhhhhOO.OHhO."},
         Rows{},
         {{'H', QColor(236, 110, 160)},
          {'h', QColor(176, 60, 120)},
          {'k', QColor(255, 180, 210)},
          {'R', QColor(230, 40, 50)},
          {'r', QColor(150, 20, 40)},
          {'C', QColor(248, 248, 255)},
          {'c', QColor(200, 200, 225)},
          {'A', QColor(230, 40, 50)},
          {'a', QColor(150, 20, 40)},
          {'P', QColor(214, 36, 52)},
          {'p', QColor(150, 20, 40)},
          {'L', QColor(248, 248, 255)},
          {'F', QColor(150, 90, 60)}}},
        // A quick one in indigo with a high ponytail.
        {Rows{".........OO.........", ".......OOWWOO.......", ".....OOHOWWOHOO.....",
              "....OHHHkOOHHHHO....", "...OHHHkHHHHHHHHO...", "...OHHkHHHHHHHHHO...",
              "..OHHHHHHHHHHHHHHO..", "..OHHHHHHHHHHHHHHO..", "..OHHHHHHHHHHHHHHO..",
              "..OHHHHHHjjHHHHHHO..", "..OhHHHHjJJjHHHHhO..", "..OhHHHHHjjHHHHHhO..",
              "..OhhHHHHHHHHHHhhO..", "...OhhhHHHHHHhhhO...", "....OOOhHHHHhOOO...."},
         Rows{"........OHHO........", "........OHHO........", "........OHhO........",
              "........OhHO........", "........OHhO........", ".........OO........."},
         {{'H', QColor(70, 110, 230)},
          {'h', QColor(40, 60, 160)},
          {'k', QColor(150, 190, 255)},
          {'C', QColor(40, 60, 130)},
          {'c', QColor(28, 40, 96)},
          {'W', QColor(150, 220, 255)},
          {'A', QColor(250, 200, 60)},
          {'a', QColor(200, 140, 30)},
          {'P', QColor(40, 60, 130)},
          {'p', QColor(28, 40, 96)},
          {'L', QColor(28, 32, 60)},
          {'F', QColor(90, 90, 110)}}},
        // A wandering sorceress under a wide straw hat.
        {Rows{".........OO.........", "........OYYO........", ".......OYyYYO.......",
              "......OYYyYYYO......", ".....OYYYYyYYYO.....", "....OYYyYYYYyYYO....",
              "...OYYYYyYYYYyYYO...", "..OYYyYYYYYYYYYyYO..", ".OOOOOOOOjjOOOOOOOO.",
              "..OyyyyyjJJjyyyyyO..", "...OOOHHHjjHHHOOO...", "....OHHHHHHHHHHO....",
              "....OHhHHHHHHhHO....", ".....OhhHHHHhhO.....", "......OOhhhhOO......"},
         Rows{},
         {{'H', QColor(80, 200, 120)},
          {'h', QColor(40, 140, 80)},
          {'Y', QColor(236, 204, 120)},
          {'y', QColor(190, 150, 70)},
          {'C', QColor(60, 170, 110)},
          {'c', QColor(40, 120, 80)},
          {'W', QColor(230, 250, 230)},
          {'A', QColor(150, 80, 200)},
          {'a', QColor(100, 50, 150)},
          {'P', QColor(60, 170, 110)},
          {'p', QColor(40, 120, 80)},
          {'L', QColor(248, 248, 255)},
          {'F', QColor(120, 80, 50)}}},
    }};
    return art[static_cast<std::size_t>(character)];
}

}  // namespace

// Indexed by the same character number as ArtOf, so entry 0 here names the head drawn by entry 0
// there.
const CharacterLook& LookOf(int character) {
    static const std::array<CharacterLook, kCharacterCount> looks = {{
        {QStringLiteral("TERUNA"), QStringLiteral("テルナ"), QColor(230, 50, 90),
         QColor(255, 170, 200)},
        {QStringLiteral("PORIKA"), QStringLiteral("ポリカ"), QColor(60, 100, 230),
         QColor(160, 200, 255)},
        {QStringLiteral("SEFA"), QStringLiteral("セファ"), QColor(50, 170, 100),
         QColor(170, 240, 190)},
    }};
    return looks[static_cast<std::size_t>(character)];
}

QImage CharacterSprite(int character, int frame) {
    const CharacterArt& art = ArtOf(character);
    // A copy, because the overlay is written into the body rows that are appended to it.
    Rows rows = art.head;
    const Rows& body = BodyRows();
    // The body starts right under the head: row 15 for every head shown.
    const std::size_t bodyStart = rows.size();
    rows.insert(rows.end(), body.begin(), body.end());
    // Only non-'.' overlay characters replace body pixels; for the ponytail, columns 8 to 11 of
    // the first six body rows become hair while the rest of the body stays as drawn.
    for (std::size_t i = 0; i < art.overlay.size(); ++i) {
        std::string& row = rows[bodyStart + i];
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (art.overlay[i][x] != '.') row[x] = art.overlay[i][x];
        }
    }
    const Rows& legs = LegRows(frame);
    rows.insert(rows.end(), legs.begin(), legs.end());

    // Shared colours first, then hers, in one list that PixelArt looks characters up in.
    Palette palette = kSharedColours;
    palette.insert(palette.end(), art.palette.begin(), art.palette.end());
    return PixelArt(rows, palette);
}

}  // namespace tools::game_data
