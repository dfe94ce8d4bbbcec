// Drawing pieces that the launcher's demo pictures share: the night sky they are set in,
// glowing captions and framed panels. Everything is deterministic.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace tools::launcher_data {

// The colour of the pages' plain areas; the button faces' corners are painted with it.
inline const QColor kPageColour(0x1B, 0x1F, 0x3A);

// A picture of `size` filled with `colour`. Every picture starts as one: a QImage holds
// whatever memory held until it is filled, and antialiased edges and partial drawing would
// carry that noise into the data set (and make two runs differ).
QImage BlankPicture(QSize size, QColor colour);

// A vertical gradient from `top` to `bottom` over `area`, sprinkled with `stars` stars
// placed by a fixed generator started from `seed`.
void DrawNightSky(QPainter& painter, const QRect& area, QColor top, QColor bottom, int stars,
                  unsigned seed);

// Text centred in `area` with a soft halo of `glow` around it.
void DrawGlowingText(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                     QColor ink, QColor glow);

// A rounded panel: a translucent fill and a thin light border.
void DrawFrame(QPainter& painter, const QRectF& area, QColor fill, QColor border);

}  // namespace tools::launcher_data
