/*
 * Fills a rectangle with one of four repeating line patterns. Each filler first calls Begin, which
 * saves the painter, clips to the area, paints the background and returns a row range reaching
 * three rows past each edge. The filler then walks the rows and columns of its lattice. It ends
 * with p.restore(), which pairs with Begin's save; without it the clip and render hints would stay
 * on the caller's painter. Alternate rows are offset by half a cell, so each vertical period spans
 * two rows.
 */
#include "game_data/patterns.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tools::game_data {
namespace {

const double kSqrt3 = std::sqrt(3.0);

// Paints the background and clips to the area; returns the first and last row indices
// (of the given row height) that can reach into the area, with a margin of rows.
std::pair<int, int> Begin(QPainter& p, const QRectF& area, double rowHeight,
                          const PatternColours& colours) {
    p.save();
    p.setClipRect(area);
    p.fillRect(area, colours.background);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // An 80-high area with rowHeight 10 gives rows -3 to 11, so shapes centred outside the area
    // still paint their overlap into it.
    return {-3, static_cast<int>(std::ceil(area.height() / rowHeight)) + 3};
}

}  // namespace

void FillWaves(QPainter& p, const QRectF& area, double radius, const PatternColours& colours) {
    const double rowHeight = radius / 2;
    const auto [first, last] = Begin(p, area, rowHeight, colours);
    // Lower rows overlap the ones above, as scales do.
    for (int row = first; row <= last; ++row) {
        const double y = area.top() + row * rowHeight;
        // Parity is tested with != 0 because negative rows give -1 (e.g. -3 % 2), so they still
        // alternate.
        const double shift = (row % 2 != 0) ? radius : 0.0;
        for (double x = area.left() - 2 * radius + shift; x < area.right() + 2 * radius;
             x += 2 * radius) {
            // Each scale is first filled with the background so it hides the rings of the scale
            // drawn before it. The rings then shrink by radius / 4 from radius - 1 while above 2,
            // e.g. radii 19, 14, 9 and 4 for radius 20.
            p.setPen(Qt::NoPen);
            p.setBrush(colours.background);
            p.drawEllipse(QPointF(x, y), radius, radius);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colours.line, 1.3));
            for (double r = radius - 1; r > 2; r -= radius / 4)
                p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    p.restore();
}

void FillHempLeaf(QPainter& p, const QRectF& area, double period, const PatternColours& colours) {
    const double rowHeight = period / 2;
    // The side makes an equilateral triangle exactly one row high: period 40 gives row height 20
    // and side 40 / √3 ≈ 23.09.
    const double side = 2 * rowHeight / kSqrt3;
    const auto [first, last] = Begin(p, area, rowHeight, colours);
    p.setPen(QPen(colours.line, 1.0));
    auto vertex = [&](int column, int row) {
        const double shift = (row % 2 != 0) ? side / 2 : 0.0;
        return QPointF(area.left() + column * side + shift, area.top() + row * rowHeight);
    };
    const int columns = static_cast<int>(area.width() / side) + 3;
    for (int row = first; row <= last; ++row) {
        for (int column = -2; column <= columns; ++column) {
            // Two triangles per lattice point: one pointing down, one pointing up.
            const bool odd = row % 2 != 0;
            const QPointF a = vertex(column, row), b = vertex(column + 1, row);
            // Odd rows are shifted half a side, so the next row's vertex midway between a and b is
            // column on even rows and column + 1 on odd ones; belowLeft is the one half a side
            // left of a.
            const QPointF below = vertex(odd ? column + 1 : column, row + 1);
            const QPointF belowLeft = vertex(odd ? column : column - 1, row + 1);
            for (const auto& triangle :
                 {std::array{a, b, below}, std::array{a, below, belowLeft}}) {
                // Lines from each corner to the centroid split every triangle into three, and
                // where six triangles meet these lines form the star.
                const QPointF centre = (triangle[0] + triangle[1] + triangle[2]) / 3;
                p.drawPolygon(QPolygonF({triangle[0], triangle[1], triangle[2]}));
                for (const QPointF& corner : triangle)
                    p.drawLine(corner, centre);
            }
        }
    }
    p.restore();
}

void FillTortoiseShell(QPainter& p, const QRectF& area, double period,
                       const PatternColours& colours) {
    // Makes the flat-topped hexagon exactly period high, since its height is √3 × radius.
    const double radius = period / kSqrt3;
    const auto [first, last] = Begin(p, area, period / 2, colours);
    auto hexagon = [](QPointF centre, double r) {
        QPolygonF shape;
        for (int i = 0; i < 6; ++i) {
            const double angle = i * std::numbers::pi / 3;
            shape << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        }
        return shape;
    };
    const int columns = static_cast<int>(area.width() / (1.5 * radius)) + 3;
    for (int row = first; row <= last; ++row) {
        for (int column = -2; column <= columns; ++column) {
            // Only cells with even row + column hold a centre, so neighbouring columns, 1.5 ×
            // radius apart, are offset by half a period and the hexagons tile.
            if ((row + column) % 2 != 0) continue;
            const QPointF centre(area.left() + column * 1.5 * radius,
                                 area.top() + row * period / 2);
            p.setPen(QPen(colours.line, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(hexagon(centre, radius));
            p.setPen(QPen(colours.line, 1.0));
            p.drawPolygon(hexagon(centre, radius * 0.6));
        }
    }
    p.restore();
}

void FillSevenTreasures(QPainter& p, const QRectF& area, double period,
                        const PatternColours& colours) {
    // Circles of radius period / 2 on a checkerboard of step radius: diagonal neighbours are
    // radius × √2 apart, so the circles overlap, and a column repeats every two rows, i.e. every
    // period.
    const double radius = period / 2;
    const auto [first, last] = Begin(p, area, radius, colours);
    p.setPen(QPen(colours.line, 1.2));
    p.setBrush(Qt::NoBrush);
    const int columns = static_cast<int>(area.width() / radius) + 3;
    for (int row = first; row <= last; ++row) {
        for (int column = -2; column <= columns; ++column) {
            if ((row + column) % 2 != 0) continue;
            p.drawEllipse(QPointF(area.left() + column * radius, area.top() + row * radius), radius,
                          radius);
        }
    }
    p.restore();
}

}  // namespace tools::game_data
