// The sprite sheet: the three characters' walk frames and shots, the shots of the enemy
// (flat ones and the cells that the shots out of the depth are scaled from), sparks,
// explosion frames, icons, the result and game-over labels and the laser beam.
#pragma once

#include <QImage>

namespace tools::game_data {

QImage DrawSpriteSheet();

}  // namespace tools::game_data
