// The desktop icons of the game and of the launcher, drawn from the game's own pixel art:
// a playable character on a rounded tile, in each of the usual icon sizes.
#pragma once

#include <QImage>

namespace tools::game_data {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// `size` x `size`, transparent outside the tile.
QImage GameIcon(int size);
QImage LauncherIcon(int size);

}  // namespace tools::game_data
