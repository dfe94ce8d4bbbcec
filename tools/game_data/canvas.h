// Pictures for the game are drawn on a transparent canvas and then flattened for the
// game's colour key: black is see-through there, and so is every colour that becomes
// black in the game's 16-bit (5-6-5) pixels. Flattening turns what is mostly transparent
// into pure black and lifts any visible colour that would vanish to the darkest colour
// that survives, so dark outlines stay visible.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;

namespace tools::game_data {

// The darkest grey that still shows after the game's conversion to 5-6-5 pixels.
inline const QColor kDarkestVisible(8, 8, 8);

// True when the colour becomes the (transparent) black of the game's pixels.
bool VanishesInGame(QRgb colour);

QImage NewCanvas(int width, int height);
QImage FlattenForColourKey(const QImage& canvas);
// Flattens and writes a 24-bit BMP.
bool SaveGamePicture(const QImage& canvas, const std::filesystem::path& path, std::string& error);

// Pixel art: one string per row, one character per pixel, looked up in the palette;
// characters missing from it (such as '.') stay transparent.
using Palette = std::vector<std::pair<char, QColor>>;
QImage PixelArt(const std::vector<std::string>& rows, const Palette& palette);

// The Japanese Gothic face that the captions use, at a pixel size.
QFont GothicFont(int pixelSize, bool bold = false);

// The largest Gothic face, at most `pixelSize`, in which `text` is at most `width` wide.
QFont FittedGothicFont(const QString& text, double width, int pixelSize, bool bold = false);

// Text with an outline around every glyph, its box's top-left at `topLeft` baseline-free:
// the text is placed so that its ascent starts at topLeft.y().
void DrawOutlinedText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, double outlineWidth);
// The same, centred horizontally on `centreX`.
void DrawOutlinedTextCentred(QPainter& painter, double centreX, double top, const QString& text,
                             const QFont& font, const QColor& fill, const QColor& outline,
                             double outlineWidth);

}  // namespace tools::game_data
