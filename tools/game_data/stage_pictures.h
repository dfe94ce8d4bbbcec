// One picture per stage (240 px wide): the scrolling side strips (columns 0..59 and
// 180..239), the centre tile (60, 0)-(180, 120) and the enemy's two poses at
// (60, 120)-(120, 180) and (120, 120)-(180, 180). Strips repeat every 240 px and the tile
// every 120 px down the screen, so both are drawn to join top to bottom.
#pragma once

#include <QImage>

namespace tools::game_data {

// Stages cycle through the looks when there are more stages than looks.
constexpr int kStageLooks = 5;

QImage DrawStagePicture(int stage);

}  // namespace tools::game_data
