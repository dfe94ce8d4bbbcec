// The stages' enemies, drawn into a 60 x 60 cell in two poses: at rest, and firing.
// Each is a creature of old Japanese tales, drawn from plain shapes.
#pragma once

class QPainter;
class QRectF;

namespace tools::game_data {

enum class Enemy { Lantern, Octopus, Umbrella, Ogre, Fox };

void DrawEnemy(QPainter& p, Enemy enemy, const QRectF& cell, bool firing);

}  // namespace tools::game_data
