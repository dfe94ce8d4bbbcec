// Traditional Japanese surface patterns, drawn so that they repeat seamlessly downwards:
// each pattern's vertical period is given and must divide the height of the area, so
// that a strip scrolled by the game joins its own top to its bottom.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tools::game_data {

struct PatternColours {
    QColor background;
    QColor line;
};

// Overlapping rows of concentric wave arcs; vertical period `radius`.
void FillWaves(QPainter& p, const QRectF& area, double radius, const PatternColours& colours);
// Hemp-leaf stars on a triangle lattice; vertical period `period`.
void FillHempLeaf(QPainter& p, const QRectF& area, double period, const PatternColours& colours);
// Tortoise-shell hexagons with an inner line; vertical period `period`.
void FillTortoiseShell(QPainter& p, const QRectF& area, double period,
                       const PatternColours& colours);
// Interlocking circles; vertical period `period`.
void FillSevenTreasures(QPainter& p, const QRectF& area, double period,
                        const PatternColours& colours);

}  // namespace tools::game_data
