// The six button faces DATA/1.DAT ... 6.DAT that every content screen shares.
#pragma once

#include <QImage>

#include <filesystem>

namespace tools::launcher_data {

// Sizes of the faces, as the screens' layouts leave room for them.
inline constexpr int kWideFaceWidth = 67;   // exit, back to the menu
inline constexpr int kArrowFaceWidth = 58;  // previous, next
inline constexpr int kFaceHeight = 32;

// 1 exit, 2 back to the menu, 3/4 previous (active/inactive), 5/6 next (active/inactive).
void WriteButtonFaces(const std::filesystem::path& data);

// Face k (1 ... 6) as written, or its pressed look: darker and one pixel down and right,
// which a page's background holds at the button's place.
QImage ButtonFace(int k, bool pressed);

}  // namespace tools::launcher_data
