#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorban {

// A picture in the display's 16-bit format, rows top to bottom.
struct Picture565 {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;  // width * height
};

// Reads a BMP file: 1, 4 and 8 bits per pixel with a colour table, 4 and 8 bits also
// run-length encoded, 16 and 32 bits as 5-5-5 and 8-8-8 or by bit masks, 24 bits;
// bottom-up and top-down rows. Colours are truncated to 5-6-5 bits. nullopt for anything
// else: other compressions, a truncated or inconsistent file, a size beyond 32767 pixels a
// side, a colour index beyond the table.
std::optional<Picture565> ReadBmp(const uint8_t* bytes, size_t size);

}  // namespace zorban
