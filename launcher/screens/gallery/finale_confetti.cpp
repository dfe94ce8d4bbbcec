/*
 * Builds and moves the finale's confetti. ConfettiMask draws a black shape on white from
 * kMaskRows. ConfettiPiece paints that shape in one of eight colours chosen by the bits of k, on a
 * black surround. DrawConfettiPiece stamps mask then piece, so only the shape's pixels of the
 * target change. RandomParticle places a particle, StepParticle moves it one frame with
 * wrap-around, and PieceOrigin adds its sideways sway.
 */
#include "screens/gallery/finale_confetti.h"

#include <QPainter>

#include <vector>

#include "screens/gallery/launcher_random.h"

namespace miramu {

namespace {

// The mask's black pixels per row, as columns first ... last counted from 0; an empty row
// has first > last.
struct MaskRow {
    int first;
    int last;
};
// A row such as {1, 0} has first > last and draws nothing.
constexpr MaskRow kMaskRows[kConfettiSize] = {{1, 0}, {4, 5}, {3, 6}, {2, 7}, {1, 6},
                                              {1, 5}, {2, 4}, {3, 3}, {1, 0}};

// Row 4 is black from column 1 to 6, so (4, 4) lies inside the shape, while (0, 0) lies in the
// white surround.
constexpr QPoint kShapeSeed(4, 4);
constexpr QPoint kSurroundingSeed(0, 0);

// Fills, with `fill`, every pixel joined to `seed` by a path (left, right, up, down) that
// meets no `border` pixel: a flood fill bounded by a colour.
void FloodFillToBorder(QImage& image, QPoint seed, QRgb border, QRgb fill) {
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        if (!image.valid(at)) continue;
        const QRgb pixel = image.pixel(at);
        // Stopping on pixels already filled ends the walk. When fill equals the seed's own colour,
        // nothing changes.
        if (pixel == border || pixel == fill) continue;
        image.setPixel(at, fill);
        pending.push_back(at + QPoint(1, 0));
        pending.push_back(at - QPoint(1, 0));
        pending.push_back(at + QPoint(0, 1));
        pending.push_back(at - QPoint(0, 1));
    }
}

void DrawWithRasterOp(QImage& target, const QImage& source, QPoint at,
                      QPainter::CompositionMode op) {
    QPainter painter(&target);
    painter.setCompositionMode(op);
    painter.drawImage(at, source);
}

}  // namespace

QImage ConfettiMask() {
    QImage mask(kConfettiSize, kConfettiSize, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 0; y < kConfettiSize; ++y) {
        for (int x = kMaskRows[y].first; x <= kMaskRows[y].last; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    }
    return mask;
}

QRgb ConfettiColour(int k) {
    // Bits 0, 1 and 2 of k pick red, green and blue: k = 5 gives (255, 0, 252), k = 0 gives black.
    return qRgb((k & 1) ? 255 : 0, (k & 2) ? 254 : 0, (k & 4) ? 252 : 0);
}

QImage ConfettiPiece(const QImage& mask, int k) {
    QImage piece = mask.convertToFormat(QImage::Format_RGB32);
    const QRgb colour = ConfettiColour(k);
    // The shape's black turns to the colour up to the white surround. Then the surround turns
    // black up to the coloured shape.
    FloodFillToBorder(piece, kShapeSeed, qRgb(255, 255, 255), colour);
    FloodFillToBorder(piece, kSurroundingSeed, colour, qRgb(0, 0, 0));
    return piece;
}

Particle RandomParticle(int areaWidth, int areaHeight) {
    Particle particle;
    particle.x = LauncherRandom(areaWidth);
    particle.y = LauncherRandom(areaHeight);
    particle.phase = LauncherRandom(kSwaySteps);
    particle.dx = LauncherRandom(7) - 3;
    particle.speed = 3 * LauncherRandom(5) + 8;
    return particle;
}

void StepParticle(Particle& particle, int areaWidth, int areaHeight) {
    particle.y += particle.speed;
    // Past the bottom the particle restarts at the top, at 0, not at the overflow.
    if (particle.y > areaHeight) particle.y = 0;
    particle.phase = (particle.phase + 1) % kSwaySteps;
    particle.x += particle.dx;
    // One add or subtract of areaWidth brings x back across the edge it passed.
    if (particle.x < 0) {
        particle.x += areaWidth;
    } else if (particle.x >= areaWidth) {
        particle.x -= areaWidth;
    }
}

QPoint PieceOrigin(const Particle& particle) {
    // StepParticle keeps phase within 0 to kSwaySteps - 1, the range this index uses.
    return {particle.x + kSway[particle.phase], particle.y};
}

void DrawConfettiPiece(QImage& target, const QImage& mask, const QImage& piece, QPoint at) {
    // AND with the mask blackens the target under the shape and leaves it unchanged under the
    // white surround. OR with the piece then adds the colour there, and its black surround changes
    // nothing.
    DrawWithRasterOp(target, mask, at, QPainter::RasterOp_SourceAndDestination);
    DrawWithRasterOp(target, piece, at, QPainter::RasterOp_SourceOrDestination);
}

}  // namespace miramu
