#include "button_faces.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "data_files.h"

namespace launcher_data {
namespace {

enum class Arrow { None, Left, Right };

struct Face {
    const char* file;
    int width;
    const char* caption;
    Arrow arrow;
    bool active;
};

// The page colour the faces sit on; their corners are painted with it.
const QColor kPageColour(0x1B, 0x1F, 0x3A);

QImage drawFace(const Face& face) {
    QImage image(face.width, kFaceHeight, QImage::Format_RGB32);
    image.fill(kPageColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF body(1.5, 1.5, face.width - 3.0, kFaceHeight - 3.0);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (face.active) {
        fill.setColorAt(0.0, QColor(0x8E, 0x7C, 0xE8));
        fill.setColorAt(0.5, QColor(0x5B, 0x46, 0xC4));
        fill.setColorAt(1.0, QColor(0x3A, 0x2A, 0x8E));
    } else {
        fill.setColorAt(0.0, QColor(0x80, 0x80, 0x8A));
        fill.setColorAt(1.0, QColor(0x55, 0x55, 0x5E));
    }
    QPainterPath outline;
    outline.addRoundedRect(body, 7, 7);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(face.active ? QColor(0xE8, 0xE0, 0xFF) : QColor(0xA8, 0xA8, 0xB0), 1.2));
    painter.drawPath(outline);

    const QColor ink = face.active ? Qt::white : QColor(0xC4, 0xC4, 0xCC);
    QRectF textArea = body;
    if (face.arrow != Arrow::None) {
        const double tipX = face.arrow == Arrow::Left ? body.left() + 6 : body.right() - 6;
        const double baseX = face.arrow == Arrow::Left ? tipX + 9 : tipX - 9;
        const double middle = body.center().y();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF(
            {QPointF(tipX, middle), QPointF(baseX, middle - 6), QPointF(baseX, middle + 6)}));
        textArea =
            face.arrow == Arrow::Left ? body.adjusted(14, 0, 0, 0) : body.adjusted(0, 0, -14, 0);
    }
    painter.setPen(ink);
    painter.setFont(captionFont(13));
    painter.drawText(textArea, Qt::AlignCenter, QString::fromUtf8(face.caption));
    return image;
}

}  // namespace

void writeButtonFaces(const std::filesystem::path& data) {
    const Face faces[] = {
        {"1.DAT", kWideFaceWidth, "終了", Arrow::None, true},
        {"2.DAT", kWideFaceWidth, "メニュー", Arrow::None, true},
        {"3.DAT", kArrowFaceWidth, "前へ", Arrow::Left, true},
        {"4.DAT", kArrowFaceWidth, "前へ", Arrow::Left, false},
        {"5.DAT", kArrowFaceWidth, "次へ", Arrow::Right, true},
        {"6.DAT", kArrowFaceWidth, "次へ", Arrow::Right, false},
    };
    for (const Face& face : faces)
        writePicture(data / face.file, drawFace(face));
}

}  // namespace launcher_data
