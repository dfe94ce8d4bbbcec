#pragma once

#include <array>
#include <string_view>

// The 3 x 5 pixel letters of the digit sheet's small digits and counter tags. The demo
// data draws the sheet with them and the game writes its pause mark in them, so both
// speak in the same hand.
namespace zorban::pixel_font {

constexpr int kWidth = 3, kHeight = 5;
constexpr int kAdvance = kWidth + 1;

struct Glyph {
    char name;
    std::array<std::string_view, kHeight> rows;  // '#' a pixel, '.' none
};

inline constexpr Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", "###", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}}, {'P', {"###", "#.#", "###", "#..", "#.."}},
    {'F', {"###", "#..", "###", "#..", "#.."}}, {'S', {"###", "#..", "###", "..#", "###"}},
    {'C', {"###", "#..", "#..", "#..", "###"}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'E', {"###", "#..", "###", "#..", "###"}},
};

// The glyph of `c`; null for a character the font lacks (drawn as a space).
constexpr const Glyph* Find(char c) {
    for (const Glyph& glyph : kGlyphs)
        if (glyph.name == c) return &glyph;
    return nullptr;
}

// Calls `pixel(x, y)` for each set pixel of `text`, from (0, 0) at its top left.
template <typename Pixel>
constexpr void ForEachPixel(std::string_view text, Pixel pixel) {
    int left = 0;
    for (const char c : text) {
        if (const Glyph* glyph = Find(c)) {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (glyph->rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
                        pixel(left + x, y);
        }
        left += kAdvance;
    }
}

}  // namespace zorban::pixel_font
