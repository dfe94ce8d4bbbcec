#pragma once

#include <QString>

#include <array>

namespace miramu {

// The content type of a menu item, named after its marker file "TYPEA.DAT" ... "TYPEE.DAT".
// The numbers are the ones the data set's tables are indexed by.
enum ItemType : int {
    kTypeNone = 0,
    kTypeGallery = 1,  // A
    kTypeBook = 2,     // B
    kTypeShow = 3,     // C
    kTypeMusic = 4,    // D
    kTypeStarter = 5,  // E
};
inline constexpr int kTypeCount = kTypeStarter;

// The menu's items 1 ... 8 and the type of each.
inline constexpr int kItemCount = 8;
using ItemTypes = std::array<int, kItemCount + 1>;  // index 0 unused

// The type of each item folder dataFolder + n + "/", from its marker files "TYPEA.DAT" ...
// "TYPEE.DAT" (any letter case). When several are present the last letter wins; a missing
// folder or a folder without a marker is type 0.
ItemTypes DetectItemTypes(const QString& dataFolder);

}  // namespace miramu
