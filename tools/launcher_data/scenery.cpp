/*
 * Shared drawing helpers for the demo pictures: a filled starting image, a gradient sky with
 * seeded stars, text with a layered halo and a rounded panel. DrawNightSky fills the gradient and
 * then saves the painter before it changes render hints, pen or brush; the other two drawing
 * functions save at the start. All of them restore at the end, so callers keep their own painter
 * settings. The stars depend only on the seed and the area, so the same arguments always give the
 * same pixels.
 */
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tools::launcher_data {
namespace {

// A small linear congruential generator: the same stars on every machine.
class StarPlacer {
  public:
    explicit StarPlacer(unsigned seed) : state_(seed) {}
    int Next(int bound) {
        state_ = state_ * 1103515245u + 12345u;
        // The low 8 bits are dropped because they repeat with short periods in this kind of
        // generator. `bound` must be positive: zero would divide by zero.
        return static_cast<int>((state_ >> 8) % static_cast<unsigned>(bound));
    }

  private:
    unsigned state_;
};

}  // namespace

QImage BlankPicture(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void DrawNightSky(QPainter& painter, const QRect& area, QColor top, QColor bottom, int stars,
                  unsigned seed) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, top);
    sky.setColorAt(1.0, bottom);
    painter.fillRect(area, sky);
    StarPlacer placer(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Each star takes four draws in a fixed order: x, y, brightness, radius. Reordering them would
    // change every picture made from the same seed.
    for (int k = 0; k < stars; ++k) {
        const int x = area.left() + placer.Next(area.width());
        const int y = area.top() + placer.Next(area.height());
        // Brightness is 150..255, and blue gets 30 more, clamped at 255, for a slight blue tint;
        // for example 240 gives (240, 240, 255).
        const int brightness = 150 + placer.Next(106);
        // The radius runs from 0.6 to 1.5 in steps of 0.1.
        const double radius = 0.6 + placer.Next(10) / 10.0;
        painter.setBrush(QColor(brightness, brightness, std::min(255, brightness + 30)));
        // The half-pixel offset centres the disc on the pixel rather than on its top-left corner.
        painter.drawEllipse(QPointF(x + 0.5, y + 0.5), radius, radius);
    }
    painter.restore();
}

void DrawGlowingText(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                     QColor ink, QColor glow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    // There are four rings, from radius 4 in to 1. Each ring draws the text nine times at offsets
    // of -r, 0 and +r on both axes, at alpha 40. The copies overlap most near the glyphs, so the
    // halo is densest there and the ink pass lands on top of it.
    for (int radius = 4; radius >= 1; --radius) {
        QColor halo = glow;
        halo.setAlpha(40);
        painter.setPen(halo);
        for (int dx = -radius; dx <= radius; dx += radius) {
            for (int dy = -radius; dy <= radius; dy += radius)
                painter.drawText(area.translated(dx, dy), Qt::AlignCenter, text);
        }
    }
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignCenter, text);
    painter.restore();
}

void DrawFrame(QPainter& painter, const QRectF& area, QColor fill, QColor border) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(area, 8, 8);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(border, 1.5));
    painter.drawPath(outline);
    painter.restore();
}

}  // namespace tools::launcher_data
