// Small line drawings of the demo menu's items, used on their buttons and previews.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tools::launcher_data {

enum class ItemIcon { Gallery, Book, SlideShow, Music, Game, Folder };

// Draws the icon to fill `box` (best square), in `ink` with a little of `accent`.
void DrawItemIcon(QPainter& painter, ItemIcon icon, const QRectF& box, QColor ink, QColor accent);

}  // namespace tools::launcher_data
