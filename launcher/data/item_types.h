#pragma once

#include <QString>

#include <array>

namespace miramu {

// The menu's items 1 ... 8 and their content types: 0 none, 1 ... 5 for types A ... E.
inline constexpr int kItemCount = 8;
inline constexpr int kTypeNone = 0;
inline constexpr int kTypeCount = 5;
using ItemTypes = std::array<int, kItemCount + 1>;  // index 0 unused

// The type of each item folder dataFolder + n + "/", from its marker files "TYPEA.DAT" ...
// "TYPEE.DAT" (any letter case). When several are present the last letter wins; a missing
// folder or a folder without a marker is type 0.
ItemTypes DetectItemTypes(const QString& dataFolder);

}  // namespace miramu
