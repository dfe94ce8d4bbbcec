/*
 * Draws the shared button faces from a table of width, caption, arrow side and active flag. It
 * writes each unpressed face as a GIF under its numbered file name, and hands any face, pressed or
 * not, to callers that paint it into a page background. Both paths use the same drawing routine,
 * so a written face and the pressed look held in a background share size and layout. The table is
 * read at face - 1, so its rows must follow the ButtonFace numbering.
 */
#include "button_faces.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "data/data_files.h"
#include "data_files.h"
#include "scenery.h"

namespace tools::launcher_data {
namespace {

enum class Arrow { None, Left, Right };

// One row of the face table; active false selects the grey gradient and paler outline and ink of
// the inactive previous and next faces.
struct Face {
    int width;
    const char* caption;
    Arrow arrow;
    bool active;
};

// By ButtonFace, from kExitFace on.
const Face kFaces[] = {
    {kWideFaceWidth, "終了", Arrow::None, true},   {kWideFaceWidth, "メニュー", Arrow::None, true},
    {kArrowFaceWidth, "前へ", Arrow::Left, true},  {kArrowFaceWidth, "前へ", Arrow::Left, false},
    {kArrowFaceWidth, "次へ", Arrow::Right, true}, {kArrowFaceWidth, "次へ", Arrow::Right, false},
};

// Paints on a page-coloured picture so the corners outside the rounded body match the page. The
// pressed look shifts everything one pixel and darkens each colour: darker(135) divides brightness
// by 1.35, while 100 leaves it unchanged.
QImage DrawFace(const Face& face, bool pressed) {
    QImage image = BlankPicture(QSize(face.width, kFaceHeight), kPageColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed) painter.translate(1, 1);
    const int darker = pressed ? 135 : 100;

    // The 1.5 inset keeps the 1.2-wide outline inside the picture.
    const QRectF body(1.5, 1.5, face.width - 3.0, kFaceHeight - 3.0);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (face.active) {
        fill.setColorAt(0.0, QColor(0x8E, 0x7C, 0xE8).darker(darker));
        fill.setColorAt(0.5, QColor(0x5B, 0x46, 0xC4).darker(darker));
        fill.setColorAt(1.0, QColor(0x3A, 0x2A, 0x8E).darker(darker));
    } else {
        fill.setColorAt(0.0, QColor(0x80, 0x80, 0x8A).darker(darker));
        fill.setColorAt(1.0, QColor(0x55, 0x55, 0x5E).darker(darker));
    }
    QPainterPath outline;
    outline.addRoundedRect(body, 7, 7);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(face.active ? QColor(0xE8, 0xE0, 0xFF) : QColor(0xA8, 0xA8, 0xB0), 1.2));
    painter.drawPath(outline);

    const QColor ink = face.active ? Qt::white : QColor(0xC4, 0xC4, 0xCC);
    QRectF textArea = body;
    if (face.arrow != Arrow::None) {
        // For a 58-wide face the body spans 1.5 to 56.5: a left arrow has its tip at 7.5 and base
        // at 16.5, a right arrow its tip at 50.5 and base at 41.5, each triangle 12 pixels tall.
        const double tipX = face.arrow == Arrow::Left ? body.left() + 6 : body.right() - 6;
        const double baseX = face.arrow == Arrow::Left ? tipX + 9 : tipX - 9;
        const double middle = body.center().y();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF(
            {QPointF(tipX, middle), QPointF(baseX, middle - 6), QPointF(baseX, middle + 6)}));
        // The caption is centred in what is left after giving 14 pixels to the arrow's side.
        textArea =
            face.arrow == Arrow::Left ? body.adjusted(14, 0, 0, 0) : body.adjusted(0, 0, -14, 0);
    }
    painter.setPen(ink);
    painter.setFont(CaptionFont(13));
    painter.drawText(textArea, Qt::AlignCenter, QString::fromUtf8(face.caption));
    return image;
}

}  // namespace

void WriteButtonFaces(const std::filesystem::path& data) {
    // The files hold only the unpressed looks; the pressed ones are drawn by ButtonFace into
    // backgrounds.
    for (int face = miramu::kExitFace; face <= miramu::kNextInactiveFace; ++face)
        WritePicture(data / miramu::ButtonFaceFile(face).toStdString(),
                     DrawFace(kFaces[face - 1], false));
}

QImage ButtonFace(miramu::ButtonFace face, bool pressed) {
    return DrawFace(kFaces[face - 1], pressed);
}

}  // namespace tools::launcher_data
