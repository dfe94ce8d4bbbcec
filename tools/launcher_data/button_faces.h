// The six button faces DATA/1.DAT ... 6.DAT that every content screen shares.
#pragma once

#include <QImage>

#include <filesystem>

#include "data/page_layout.h"

namespace tools::launcher_data {

// Sizes of the faces, as the screens' layouts leave room for them.
inline constexpr int kWideFaceWidth = 67;   // exit, back to the menu
inline constexpr int kArrowFaceWidth = 58;  // previous, next
inline constexpr int kFaceHeight = 32;

// Written by number: exit, back to the menu, previous and next (active and inactive each).
void WriteButtonFaces(const std::filesystem::path& data);

// A face as written, or its pressed look: darker and one pixel down and right,
// which a page's background holds at the button's place.
QImage ButtonFace(miramu::ButtonFace face, bool pressed);

}  // namespace tools::launcher_data
