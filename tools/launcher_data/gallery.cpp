/*
 * Produces every file of the demo gallery item from one table of five entries. Each entry's scores
 * and judges' comments go into the type file and its description into its own text, and its scene
 * is drawn at several sizes: for the page, for the viewer's JPEG and as the viewer's pencil
 * sketch. Around the entries it paints the page background with the pressed looks of all buttons,
 * the judges' face sheet, the score drum strip, both covers and the two text buttons, and it
 * writes a GIF animation and a synthesised sound for each stage of the show. WriteGallery is the
 * only entry point; every writer throws on failure, so the run stops at the first file that cannot
 * be written.
 */
#include "gallery.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>
#include <string>

#include "button_faces.h"
#include "common/gif_writer.h"
#include "common/synth.h"
#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::GalleryAnimationFile;
using miramu::GalleryCommentFile;
using miramu::GalleryDrumAt;
using miramu::GalleryPictureFile;
using miramu::GalleryPlateFile;
using miramu::GallerySoundFile;
using miramu::kExitButtonAt;
using miramu::kExitFace;
using miramu::kGalleryAnimationArea;
using miramu::kGalleryBackground;
using miramu::kGalleryCell;
using miramu::kGalleryCommentBox;
using miramu::kGalleryCommentCover;
using miramu::kGalleryDrumCell;
using miramu::kGalleryDrumCover;
using miramu::kGalleryDrumStrip;
using miramu::kGalleryFaceSheet;
using miramu::kGalleryMusic;
using miramu::kGalleryPictureAt;
using miramu::kGalleryPlateAt;
using miramu::kGalleryRows;
using miramu::kGalleryStartAt;
using miramu::kGalleryStartFace;
using miramu::kGalleryStepsFile;
using miramu::kGalleryTypeFile;
using miramu::kGalleryViewAt;
using miramu::kGalleryViewerList;
using miramu::kGalleryViewFace;
using miramu::kMenuButtonAt;
using miramu::kMenuFace;
using miramu::kNextButtonAt;
using miramu::kNextFace;
using miramu::kPageSize;
using miramu::kPreviousButtonAt;
using miramu::kPreviousFace;

using tools::synth::FinishedPcm16;
using tools::synth::Mix;
using tools::synth::PlayNotes;
using tools::synth::Tone;
using tools::synth::Waveform;

// Where the launcher puts things on the gallery page.
// Mended: the entry's picture stops above the view button, whose pressed face the background
// holds at its place; 189 pixels high it covered that face, so the held button vanished.
constexpr QRect kPictureArea(kGalleryPictureAt, QSize(231, 164));
// The title plate's place and size; TitlePlate draws at exactly this size.
constexpr QRect kPlateArea(kGalleryPlateAt, QSize(231, 167));
// The start and view button sizes, used both by the written faces and by the pressed looks in the
// background, so the two line up.
constexpr QSize kStartSize(150, 24);
constexpr QSize kViewSize(96, 22);

// Accent and panel colours shared by the background, plates and text buttons.
const QColor kAccent(0xE8, 0x7C, 0xA8);
const QColor kPanel(0x26, 0x2B, 0x52);

// One entry: title, one score and one comment for each of the three judges, the description text
// and three colours for its scene.
struct Entry {
    const char* title;
    // Scores lie in 0 to 10, the digits the drum strip prints. The high counts noted above match
    // counting scores of 8 or more, the digits the strip prints in red: {9, 5, 3} has one, {10, 9,
    // 8} three.
    int scores[3];
    const char* comments[3];  // lines separated by '\n'
    const char* description;  // lines separated by '\n'
    QColor skyTop, skyBottom, ground;
};

// High counts 1, 2, 3, 1, 2 (entry 5 is the 9, 3, 8 of the show's notes).
const Entry kEntries[] = {
    {"星降る丘",
     {9, 5, 3},
     {"光の粒が\n丘を包んでいる。", "空が少し\n寂しいかな。", "構図が\n平凡です。"},
     "No.1「星降る丘」\n夜空いっぱいの星を、\n小高い丘から\n見上げた絵です。\n"
     "右下の「次へ」で\n次の作品に進みます。",
     QColor(0x06, 0x0A, 0x2A),
     QColor(0x2C, 0x24, 0x6A),
     QColor(0x10, 0x24, 0x1C)},
    {"海辺の灯台",
     {8, 10, 6},
     {"波の表情が\n生きている。", "文句なし！\n満点です。\n灯りが温かい。", "もう一工夫\n欲しい。"},
     "No.2「海辺の灯台」\n夕暮れの岬に立つ灯台。\n海の光を描きました。",
     QColor(0xF0, 0x90, 0x60),
     QColor(0x5A, 0x3C, 0x78),
     QColor(0x1C, 0x3C, 0x68)},
    {"桜の小径",
     {10, 9, 8},
     {"春の香りが\nします。", "花びらの\n舞い方が見事。", "三人そろって\n高得点！"},
     "No.3「桜の小径」\n満開の桜並木を歩く\n春の午後です。",
     QColor(0x9C, 0xD4, 0xF4),
     QColor(0xF4, 0xE4, 0xF0),
     QColor(0x7C, 0xB0, 0x5C)},
    {"雪の街",
     {4, 8, 7},
     {"少し暗い\nですね。", "窓の灯りが\nやさしい。", "雪の質感は\n良いです。"},
     "No.4「雪の街」\n雪の降る夜の街角。\n家々の窓が灯っています。",
     QColor(0x20, 0x28, 0x48),
     QColor(0x60, 0x6C, 0x8C),
     QColor(0xE0, 0xE8, 0xF4)},
    {"月と猫",
     {9, 3, 8},
     {"猫の背中が\n語っている。", "月が\n大きすぎる。", "しみじみと\n良い絵です。"},
     "No.5「月と猫」\n屋根の上で月を眺める\n一匹の猫。\n最後の作品です。",
     QColor(0x0A, 0x10, 0x30),
     QColor(0x34, 0x30, 0x5C),
     QColor(0x18, 0x14, 0x20)},
};
// Five; every writer loops e from 1 to this count and reads kEntries[e - 1].
constexpr int kEntryCount = static_cast<int>(std::size(kEntries));

// The illustration of entry e, drawn in the 231 x 189 frame scaled onto `size`.
QImage Illustration(int e, QSize size) {
    // e must lie in 1 to kEntryCount since it indexes kEntries; the switch sends every e above 4
    // to the last scene.
    const Entry& entry = kEntries[e - 1];
    QImage image = BlankPicture(size, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling lets one set of coordinates serve every size: onto the 231 x 164 page picture the
    // vertical scale is about 0.87, onto the 2600 x 1700 JPEG it is 11.3 across and 9.0 down, so
    // shapes stretch rather than crop.
    painter.scale(size.width() / 231.0, size.height() / 189.0);
    const QRect frame(0, 0, 231, 189);
    // Entry 1 gets 140, entry 3 gets 0 for its daytime sky, the others 50; the last argument, e *
    // 7, differs for each entry.
    const int stars = e == 1 ? 140 : (e == 3 ? 0 : 50);
    DrawNightSky(painter, frame, entry.skyTop, entry.skyBottom, stars,
                 static_cast<unsigned>(e * 7));
    painter.setPen(Qt::NoPen);
    switch (e) {
        case 1: {  // a hill under falling stars
            painter.setPen(QPen(QColor(255, 250, 210, 200), 1.2));
            // Four short diagonal streaks, each 45 to the right of and 9 lower than the one
            // before.
            for (int k = 0; k < 4; ++k)
                painter.drawLine(QPointF(40 + k * 45, 10 + k * 9),
                                 QPointF(60 + k * 45, 30 + k * 9));
            painter.setPen(Qt::NoPen);
            QPainterPath hill;
            hill.moveTo(0, 189);
            // One curve from the bottom left to the right edge at height 150, closed along the
            // bottom.
            hill.cubicTo(60, 110, 150, 110, 231, 150);
            hill.lineTo(231, 189);
            painter.fillPath(hill, entry.ground);
            painter.setBrush(QColor(0x08, 0x10, 0x0C));
            painter.drawEllipse(QPointF(120, 128), 4, 9);  // someone looking up
            painter.drawEllipse(QPointF(120, 116), 3.5, 3.5);
            break;
        }
        case 2: {  // a lighthouse at dusk
            painter.fillRect(QRectF(0, 120, 231, 69), entry.ground);
            painter.setBrush(QColor(0xFF, 0xE8, 0x90, 60));
            // A translucent beam from the lamp to the left edge, drawn before the tower so the
            // tower covers its start.
            painter.drawPolygon(QPolygonF({QPointF(160, 58), QPointF(0, 20), QPointF(0, 95)}));
            painter.setBrush(QColor(0x30, 0x28, 0x30));
            painter.drawPolygon(QPolygonF(
                {QPointF(130, 189), QPointF(231, 189), QPointF(231, 120), QPointF(175, 112)}));
            painter.setBrush(QColor(0xF4, 0xF0, 0xE8));
            painter.drawPolygon(QPolygonF(
                {QPointF(150, 118), QPointF(170, 118), QPointF(166, 62), QPointF(154, 62)}));
            painter.setBrush(QColor(0xC8, 0x30, 0x30));
            painter.drawRect(QRectF(152, 86, 16, 8));
            painter.setBrush(QColor(0xFF, 0xE8, 0x90));
            painter.drawEllipse(QPointF(160, 57), 7, 6);
            painter.setPen(QPen(QColor(255, 220, 180, 150), 1));
            // Six light strokes on the water, each 20 to the right and 8 lower than the last.
            for (int k = 0; k < 6; ++k)
                painter.drawLine(QPointF(10 + k * 20, 135 + k * 8),
                                 QPointF(40 + k * 20, 135 + k * 8));
            break;
        }
        case 3: {  // a path under cherry trees
            painter.fillRect(QRectF(0, 130, 231, 59), entry.ground);
            painter.setBrush(QColor(0xD8, 0xC0, 0x98));
            painter.drawPolygon(QPolygonF(
                {QPointF(100, 130), QPointF(131, 130), QPointF(200, 189), QPointF(30, 189)}));
            // Five trees 50 apart from x 15; the crowns are 30 wide on each side, so the last one,
            // at 215, reaches past the frame's right edge.
            for (int k = 0; k < 5; ++k) {
                const double x = 15 + k * 50;
                painter.setBrush(QColor(0x5C, 0x40, 0x30));
                painter.drawRect(QRectF(x - 3, 95, 6, 45));
                painter.setBrush(QColor(0xF8, 0xB8, 0xD0));
                painter.drawEllipse(QPointF(x, 80), 30, 26);
                painter.setBrush(QColor(0xFC, 0xD8, 0xE4));
                painter.drawEllipse(QPointF(x - 8, 72), 14, 12);
            }
            painter.setBrush(QColor(0xF8, 0xB8, 0xD0));
            // Petal positions come from multiples of 37 and 23 taken modulo the frame, a fixed
            // pattern, so each run draws the same picture.
            for (int k = 0; k < 20; ++k)
                painter.drawEllipse(QPointF((k * 37) % 231, 100 + (k * 23) % 85), 2, 1.4);
            break;
        }
        case 4: {  // a snowy street at night
            painter.fillRect(QRectF(0, 150, 231, 39), entry.ground);
            // Four houses 56 apart, every second one 18 taller; each gets a snow cap 2 wider on
            // each side and two lit windows 10 below its roof's top.
            for (int k = 0; k < 4; ++k) {
                const double x = 8 + k * 56;
                const double h = 50 + (k % 2) * 18;
                painter.setBrush(QColor(0x3C, 0x34, 0x44));
                painter.drawRect(QRectF(x, 150 - h, 48, h));
                painter.setBrush(QColor(0xF0, 0xF4, 0xFC));
                painter.drawRect(QRectF(x - 2, 146 - h, 52, 6));
                painter.setBrush(QColor(0xFF, 0xD0, 0x70));
                painter.drawRect(QRectF(x + 8, 160 - h, 10, 10));
                painter.drawRect(QRectF(x + 28, 160 - h, 10, 10));
            }
            painter.setBrush(Qt::white);
            // Sixty flakes at fixed positions, all above the ground line at 150.
            for (int k = 0; k < 60; ++k)
                painter.drawEllipse(QPointF((k * 53) % 231, (k * 31) % 150), 1.3, 1.3);
            break;
        }
        // Reached by entry 5.
        default: {  // a cat watching the moon from a roof
            painter.setBrush(QColor(0xFF, 0xF4, 0xC8));
            painter.drawEllipse(QPointF(160, 55), 34, 34);
            painter.setBrush(entry.ground);
            painter.drawPolygon(QPolygonF(
                {QPointF(0, 189), QPointF(0, 140), QPointF(231, 120), QPointF(231, 189)}));
            painter.setBrush(QColor(0x04, 0x04, 0x08));
            painter.drawEllipse(QPointF(80, 118), 14, 12);
            painter.drawEllipse(QPointF(84, 100), 8, 8);
            painter.drawPolygon(QPolygonF({QPointF(78, 96), QPointF(79, 86), QPointF(84, 93)}));
            painter.drawPolygon(QPolygonF({QPointF(86, 93), QPointF(91, 86), QPointF(91, 97)}));
            painter.setPen(QPen(QColor(0x04, 0x04, 0x08), 3, Qt::SolidLine, Qt::RoundCap));
            // Qt counts angles in sixteenths of a degree: the tail's arc starts at 90° and sweeps
            // 150°.
            painter.drawArc(QRectF(56, 110, 24, 24), 90 * 16, 150 * 16);
            break;
        }
    }
    return image;
}

// The same scene as a pencil sketch: its lines in grey on paper.
QImage Sketch(int e, QSize size) {
    // The edge at each pixel is the difference from its left neighbour plus that from the one
    // above, in the grayscale scene; ink = max(60, 246 - 3 * edge), so a flat area stays 246, a
    // jump of 20 gives 186, and any edge of 62 or more is held at 60.
    QImage gray = Illustration(e, size).convertToFormat(QImage::Format_Grayscale8);
    // The first row and column have no neighbours to compare with: they stay plain paper.
    QImage paper = BlankPicture(size, QColor(246, 246, 250));
    for (int y = 1; y < size.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        const uchar* above = gray.constScanLine(y - 1);
        for (int x = 1; x < size.width(); ++x) {
            const int edge = std::abs(line[x] - line[x - 1]) + std::abs(line[x] - above[x]);
            const int ink = std::max(60, 246 - edge * 3);
            // Blue is 4 above red and green, capped at 255, which tints the grey slightly cool.
            paper.setPixel(x, y, qRgb(ink, ink, std::min(255, ink + 4)));
        }
    }
    return paper;
}

// The second picture: the entry's title plate, then paper under the description box.
QImage TitlePlate(int e) {
    // The band is 66 pixels high with the entry number at its top left and the glowing title under
    // it; a rule follows at y 67 and five dots run down from y 88, 16 apart.
    QImage image = BlankPicture(kPlateArea.size(), QColor(0xF6, 0xF0, 0xE4));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 66);
    band.setColorAt(0, kAccent.darker(160));
    band.setColorAt(1, kPanel);
    painter.fillRect(QRect(0, 0, kPlateArea.width(), 66), band);
    painter.setPen(QColor(0xFF, 0xE0, 0xEC));
    painter.setFont(CaptionFont(12, false));
    painter.drawText(QRect(8, 4, 120, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("作品 No.%1").arg(e));
    DrawGlowingText(painter, QRect(0, 22, kPlateArea.width(), 38),
                    QString::fromUtf8(kEntries[e - 1].title), CaptionFont(22), Qt::white, kAccent);
    painter.setPen(QPen(kAccent.lighter(120), 2));
    painter.drawLine(0, 67, kPlateArea.width(), 67);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent.lighter(140));
    for (int k = 0; k < 5; ++k)
        painter.drawEllipse(QPointF(22, 88 + k * 16), 4, 4);
    return image;
}

// Face kind (column): 0 disappointed, 1 waiting, 2 delighted, 3 delighted with a sparkle.
QImage FaceSheet() {
    // Three rows, each with its own hair and backdrop colour, and four columns of the face kinds
    // listed above. Each cell is drawn in its own coordinates by translating the painter, and save
    // and restore undo the shift before the next cell.
    const QColor hair[] = {QColor(0x3A, 0x28, 0x20), QColor(0xC8, 0x9C, 0x40),
                           QColor(0x60, 0x60, 0x70)};
    const QColor back[] = {QColor(0x40, 0x58, 0xA0), QColor(0xA0, 0x48, 0x70),
                           QColor(0x48, 0x88, 0x60)};
    QImage sheet = BlankPicture(QSize(4 * kGalleryCell, 3 * kGalleryCell), Qt::black);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.save();
            painter.translate(column * kGalleryCell, row * kGalleryCell);
            QRadialGradient glow(28, 28, 40);
            // The delighted columns get a brighter centre and the disappointed column darker
            // edges.
            glow.setColorAt(0, back[row].lighter(column >= 2 ? 150 : 110));
            glow.setColorAt(1, back[row].darker(column == 0 ? 200 : 140));
            painter.fillRect(QRect(0, 0, kGalleryCell, kGalleryCell), glow);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(QColor(0xF8, 0xDC, 0xC0));
            painter.drawEllipse(QRectF(10, 10, 36, 40));
            painter.setBrush(hair[row]);
            painter.setPen(Qt::NoPen);
            // A chord from 0° to 180° is the top half of the ellipse, drawn over the face as hair.
            painter.drawChord(QRectF(8, 6, 40, 30), 0, 180 * 16);
            if (row == 2) painter.drawRect(QRectF(12, 44, 32, 3));  // a beard
            painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            switch (column) {
                case 0:
                    painter.drawLine(QPointF(18, 28), QPointF(24, 30));
                    painter.drawLine(QPointF(38, 28), QPointF(32, 30));
                    painter.drawArc(QRectF(21, 39, 14, 8), 20 * 16, 140 * 16);
                    break;
                case 1:
                    painter.drawPoint(QPointF(22, 30));
                    painter.drawPoint(QPointF(34, 30));
                    painter.drawLine(QPointF(23, 42), QPointF(33, 42));
                    break;
                default:
                    painter.drawArc(QRectF(18, 27, 8, 6), 0, 180 * 16);
                    painter.drawArc(QRectF(30, 27, 8, 6), 0, 180 * 16);
                    painter.setBrush(QColor(0xC0, 0x30, 0x40));
                    painter.drawChord(QRectF(20, 34, 16, 12), 180 * 16, 180 * 16);
                    break;
            }
            if (column == 3) {  // the blink frame: a sparkle beside the face
                painter.setPen(QPen(QColor(0xFF, 0xF0, 0x80), 2));
                painter.drawLine(QPointF(48, 6), QPointF(48, 18));
                painter.drawLine(QPointF(42, 12), QPointF(54, 12));
                painter.drawLine(QPointF(4, 40), QPointF(4, 50));
                painter.drawLine(QPointF(-1, 45), QPointF(9, 45));
            }
            painter.restore();
        }
    }
    return sheet;
}

// Eleven cells of 41 x 41 with the digits 0 ... 10, printed on a drum.
QImage DrumStrip() {
    // Cells stack downward, so digit n sits n * kGalleryDrumCell from the top of the strip.
    QImage strip = BlankPicture(QSize(kGalleryDrumCell, 11 * kGalleryDrumCell), Qt::black);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int cell = 0; cell <= 10; ++cell) {
        const QRect area(0, cell * kGalleryDrumCell, kGalleryDrumCell, kGalleryDrumCell);
        QLinearGradient shade(area.topLeft(), area.bottomLeft());
        shade.setColorAt(0, QColor(0xB8, 0xB0, 0xA0));
        shade.setColorAt(0.5, QColor(0xFF, 0xFC, 0xF0));
        shade.setColorAt(1, QColor(0xB8, 0xB0, 0xA0));
        painter.fillRect(area, shade);
        // Digits 8 and above print in red; 10 uses a smaller font so its two digits fit the cell.
        painter.setPen(cell >= 8 ? QColor(0xC0, 0x20, 0x30) : QColor(0x20, 0x20, 0x30));
        painter.setFont(CaptionFont(cell == 10 ? 22 : 28));
        painter.drawText(area, Qt::AlignCenter, QString::number(cell));
    }
    return strip;
}

QImage DrumCover() {
    QImage image = BlankPicture(QSize(kGalleryDrumCell, kGalleryDrumCell), Qt::black);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, kGalleryDrumCell);
    shade.setColorAt(0, QColor(0x80, 0x10, 0x20));
    shade.setColorAt(0.5, QColor(0xD0, 0x30, 0x40));
    shade.setColorAt(1, QColor(0x80, 0x10, 0x20));
    painter.fillRect(image.rect(), shade);
    painter.setPen(QColor(0xFF, 0xE0, 0x80));
    painter.setFont(CaptionFont(26));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// A red curtain over the comment box.
QImage CommentCover() {
    QImage image = BlankPicture(kGalleryCommentBox, Qt::black);
    QPainter painter(&image);
    // Each column's red follows a sine of period about 18 pixels (2π / 0.35), running from 0x70 to
    // 0xC0, which draws the folds.
    for (int x = 0; x < kGalleryCommentBox.width(); ++x) {
        const double fold = 0.5 + 0.5 * std::sin(x * 0.35);
        painter.setPen(QColor(0x70 + static_cast<int>(fold * 0x50), 0x10, 0x20));
        painter.drawLine(x, 0, x, kGalleryCommentBox.height());
    }
    painter.fillRect(QRect(0, 0, kGalleryCommentBox.width(), 6), QColor(0xD0, 0xA0, 0x30));
    painter.setPen(QColor(0xFF, 0xE8, 0xA0));
    painter.setFont(CaptionFont(14));
    // The caption is centred in the area below the 6-pixel gold band.
    painter.drawText(image.rect().adjusted(0, 6, 0, 0), Qt::AlignCenter,
                     QStringLiteral("審査員のコメント"));
    return image;
}

// The same scheme as the standard button faces: a page-coloured ground, and when pressed a
// one-pixel shift with darker(140) applied to the fill, the outline and the text alike.
QImage TextButton(QSize size, const QString& caption, bool pressed) {
    QImage image = BlankPicture(size, kPageColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed) painter.translate(1, 1);
    const int darker = pressed ? 140 : 100;
    const QRectF body(1.5, 1.5, size.width() - 3.0, size.height() - 3.0);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, kAccent.lighter(120).darker(darker));
    fill.setColorAt(1, kAccent.darker(170).darker(darker));
    QPainterPath outline;
    outline.addRoundedRect(body, 6, 6);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(QColor(0xFF, 0xE0, 0xEC).darker(darker), 1.2));
    painter.drawPath(outline);
    painter.setPen(QColor(Qt::white).darker(darker));
    painter.setFont(CaptionFont(13));
    painter.drawText(body, Qt::AlignCenter, caption);
    return image;
}

QImage StartFace(bool pressed) {
    return TextButton(kStartSize, QStringLiteral("▶ 審査スタート"), pressed);
}
QImage ViewFace(bool pressed) {
    return TextButton(kViewSize, QStringLiteral("拡大して見る"), pressed);
}

// The page: a header, the picture's frame, the animation box's stage, the judges' table,
// and the pressed look of every button at its place.
QImage Background() {
    QImage image = BlankPicture(kPageSize, kPageColour);
    QPainter painter(&image);
    DrawNightSky(painter, QRect(0, 0, kPageSize.width(), 60), QColor(0x06, 0x08, 0x1E), kPageColour,
                 40, 11);
    DrawGlowingText(painter, QRect(12, 8, 250, 46), QStringLiteral("見本ギャラリー"),
                    CaptionFont(26), Qt::white, kAccent);
    DrawFrame(painter, QRectF(kPictureArea.adjusted(-5, -5, 5, 5)), Qt::black, kAccent);
    DrawFrame(painter, QRectF(kGalleryAnimationArea.adjusted(-6, -6, 6, 6)), Qt::black,
              QColor(0xD0, 0xA0, 0x30));
    // The judges' table panel; its label is drawn above the panel's top edge, at y 176.
    DrawFrame(painter, QRectF(250, 195, 340, 184), kPanel, QColor(0x7A, 0x70, 0xD0));
    painter.setPen(QColor(0xC8, 0xC4, 0xF0));
    painter.setFont(CaptionFont(12, false));
    painter.drawText(QRect(262, 176, 58, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("審査員"));
    // A gold mount 2 pixels wider on each side behind each drum, for rows 1 to kGalleryRows.
    for (int r = 1; r <= kGalleryRows; ++r) {
        painter.fillRect(QRect(GalleryDrumAt(r), QSize(kGalleryDrumCell, kGalleryDrumCell))
                             .adjusted(-2, -2, 2, 2),
                         QColor(0xD0, 0xA0, 0x30));
    }
    DrawFrame(painter, QRectF(314, 385, 72, 32), Qt::black, QColor(0x5A, 0x56, 0x9C));

    // The pressed looks come from the same functions that give the unpressed faces written below,
    // so each held look covers its button exactly.
    painter.drawImage(kGalleryStartAt, StartFace(true));
    painter.drawImage(kGalleryViewAt, ViewFace(true));
    painter.drawImage(kPreviousButtonAt, ButtonFace(kPreviousFace, true));
    painter.drawImage(kNextButtonAt, ButtonFace(kNextFace, true));
    painter.drawImage(kMenuButtonAt, ButtonFace(kMenuFace, true));
    painter.drawImage(kExitButtonAt, ButtonFace(kExitFace, true));
    return image;
}

// The animation box while nothing is judged: a spotlight sweeping over a closed curtain.
std::vector<tools::GifFrame> WaitingAnimation() {
    std::vector<tools::GifFrame> frames;
    // Twelve frames of 30° each take the spotlight's centre once round an ellipse about (82, 62)
    // with half-axes 55 across and 20 down: frame 0 is at (82, 82), frame 3 at (137, 62), and
    // frame 11 leads back to frame 0.
    for (int k = 0; k < 12; ++k) {
        QImage image = BlankPicture(kGalleryAnimationArea.size(), Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The closed curtain: each column's red follows a sine, as in DrawStage below with nothing
        // open.
        for (int x = 0; x < image.width(); ++x) {
            const double fold = 0.5 + 0.5 * std::sin(x * 0.3);
            painter.setPen(QColor(0x60 + static_cast<int>(fold * 0x40), 0x08, 0x18));
            painter.drawLine(x, 0, x, image.height());
        }
        const double angle = k * 2 * M_PI / 12;
        QRadialGradient spot(82 + 55 * std::sin(angle), 62 + 20 * std::cos(angle), 36);
        spot.setColorAt(0, QColor(255, 240, 200, 150));
        spot.setColorAt(1, QColor(255, 240, 200, 0));
        painter.fillRect(image.rect(), spot);
        DrawGlowingText(painter, QRect(0, 40, image.width(), 40), QStringLiteral("審査待ち"),
                        CaptionFont(20), Qt::white, QColor(0xD0, 0xA0, 0x30));
        // Every frame has the same delay of 120, so the sweep turns at an even speed.
        frames.push_back({image, 120});
    }
    return frames;
}

// A gentle waltz of 24 beats that loops without a seam.
Samples GalleryMusic() {
    // 24 beats at 132 per minute make eight bars of three; the melody's last note starts on beat
    // 21 and lasts 3, ending on the loop's end.
    constexpr double kBeat = 60.0 / 132;
    Mix mix(kSoundRate, 24 * kBeat, true);
    const Tone flute{.waveform = Waveform::Triangle,
                     .volume = 0.4,
                     .vibratoRate = 5,
                     .vibratoDepth = 0.08,
                     .envelope = {.attack = 0.04, .decay = 0.2, .sustain = 0.6, .release = 0.3}};
    PlayNotes(mix,
              {{0, 2, 76},
               {2, 1, 79},
               {3, 3, 77},
               {6, 2, 74},
               {8, 1, 76},
               {9, 3, 72},
               {12, 2, 74},
               {14, 1, 77},
               {15, 2, 76},
               {17, 1, 74},
               {18, 3, 71},
               {21, 3, 72}},
              kBeat, flute);
    const int roots[] = {48, 45, 41, 43, 41, 43, 36, 43};
    std::vector<tools::synth::Note> accompaniment;
    for (int bar = 0; bar < 8; ++bar) {
        const int root = roots[bar];
        // Each bar plays its root on beat 1 and the root plus 16 and plus 19 on beats 2 and 3: bar
        // 0 plays 48, 64, 67.
        accompaniment.push_back({bar * 3.0, 1, root});
        accompaniment.push_back({bar * 3.0 + 1, 1, root + 16});
        accompaniment.push_back({bar * 3.0 + 2, 1, root + 19});
    }
    PlayNotes(mix, accompaniment, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.25,
               .envelope = {.attack = 0.01, .decay = 0.3, .sustain = 0.3, .release = 0.2}});
    // The echo falls one and a half beats after each note.
    mix.Echo(kBeat * 1.5, 0.2);
    return FinishedPcm16(mix, 0.6);
}

// Throws the writer's own message, as WritePicture does for single pictures.
void WriteAnimation(const std::filesystem::path& path, const std::vector<tools::GifFrame>& frames) {
    std::string error;
    if (!tools::WriteGifAnimation(path, frames, error)) throw std::runtime_error(error);
}

// The stage every show animation plays on: a dark red curtain drawn `open` (0 closed ...
// 1 fully open) over a warm backdrop.
void DrawStage(QPainter& painter, double open) {
    // Drawn at the animation box's size from the origin. covered = half * (1 - open) curtain
    // columns come in from each side: open 0 covers both halves, 0.5 covers a quarter of the width
    // from each edge, 1 none.
    const QRect area(QPoint(0, 0), kGalleryAnimationArea.size());
    QRadialGradient backdrop(area.center(), 100);
    backdrop.setColorAt(0, QColor(0x50, 0x38, 0x70));
    backdrop.setColorAt(1, QColor(0x14, 0x0C, 0x24));
    painter.fillRect(area, backdrop);
    const int half = area.width() / 2;
    const int covered = static_cast<int>(half * (1.0 - open));
    for (int x = 0; x < covered; ++x) {
        const double fold = 0.5 + 0.5 * std::sin(x * 0.3);
        const QColor cloth(0x60 + static_cast<int>(fold * 0x40), 0x08, 0x18);
        painter.setPen(cloth);
        painter.drawLine(x, 0, x, area.height());
        painter.drawLine(area.width() - 1 - x, 0, area.width() - 1 - x, area.height());
    }
    // The gold pelmet is painted last, so it lies over the curtain's top.
    painter.fillRect(QRect(0, 0, area.width(), 8), QColor(0xD0, 0xA0, 0x30));
}

void DrawStar(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        // Ten points 36° apart, starting straight up, alternating the full radius and 0.45 of it,
        // make a five-pointed star.
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(star);
}

using Frames = std::vector<tools::GifFrame>;

// Ani2: the curtain opens on the show's title.
Frames OpeningAnimation() {
    Frames frames;
    for (int k = 0; k < 14; ++k) {
        QImage image = BlankPicture(kGalleryAnimationArea.size(), Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // open = min(1, k / 9): frames 0 to 9 open the curtain a ninth at a time, and frames 9 to
        // 13 show it fully open.
        DrawStage(painter, std::min(1.0, k / 9.0));
        DrawGlowingText(painter, QRect(0, 36, image.width(), 50), QStringLiteral("審査開始！"),
                        CaptionFont(24), Qt::white, QColor(0xFF, 0x80, 0xB0));
        // The last frame is held 600 against 90 for the others.
        frames.push_back({image, k == 13 ? 600 : 90});
    }
    return frames;
}

// Ani3: a drum beaten fast under flickering lights.
Frames DrumRollAnimation() {
    Frames frames;
    for (int k = 0; k < 6; ++k) {
        QImage image = BlankPicture(kGalleryAnimationArea.size(), Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawStage(painter, 1.0);
        for (int light = 0; light < 5; ++light) {
            // The lights alternate on and off, and the pattern shifts by one each frame.
            const bool on = (light + k) % 2 == 0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(on ? QColor(0xFF, 0xF0, 0x90) : QColor(0x60, 0x50, 0x30));
            painter.drawEllipse(QPointF(18 + light * 32, 18), 5, 5);
        }
        painter.setBrush(QColor(0xC0, 0x30, 0x30));
        painter.setPen(QPen(QColor(0xF0, 0xD0, 0x80), 2));
        painter.drawRect(QRectF(52, 70, 60, 34));
        painter.setBrush(QColor(0xF4, 0xEC, 0xD8));
        painter.drawEllipse(QRectF(52, 62, 60, 16));
        painter.setPen(QPen(QColor(0x80, 0x50, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
        // The sticks are raised on odd frames and down on even ones, so the six frames beat the
        // drum three times.
        const double lift = k % 2 == 0 ? 0 : 10;
        painter.drawLine(QPointF(40, 40 + lift), QPointF(66, 68 - lift / 2));
        painter.drawLine(QPointF(124, 50 - lift), QPointF(98, 68 + lift / 2 - 5));
        painter.setFont(CaptionFont(14));
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 24, image.width(), 30), Qt::AlignCenter,
                         QStringLiteral("ドラムロール…"));
        frames.push_back({image, 60});
    }
    return frames;
}

// Read at high count minus one.
const char* const kEndingWords[] = {"まずまず！", "すばらしい！", "パーフェクト！"};

// Ani4 ... Ani6: the verdict for high counts 1, 2, 3; stars that grow in number with it.
Frames EndingAnimation(int k) {
    Frames frames;
    for (int f = 0; f < 10; ++f) {
        QImage image = BlankPicture(kGalleryAnimationArea.size(), Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawStage(painter, 1.0);
        // Stars grow to full size on frame 4, since (4 + 1) / 5 = 1, and stay there.
        const double grow = std::min(1.0, (f + 1) / 5.0);
        for (int s = 0; s < k; ++s) {
            // The stars are centred on the box 40 apart: with k = 3 they sit at -40, 0 and +40
            // from the middle, with k = 1 at the middle.
            const double x = image.width() / 2.0 + (s - (k - 1) / 2.0) * 40;
            DrawStar(painter, QPointF(x, 34), 16 * grow, QColor(0xFF, 0xD8, 0x40));
        }
        DrawGlowingText(painter, QRect(0, 60, image.width(), 44),
                        QString::fromUtf8(kEndingWords[k - 1]), CaptionFont(k == 3 ? 20 : 22),
                        Qt::white, QColor(0xFF, 0x80, 0xB0));
        // The last frame is held 800 against 80 for the others.
        frames.push_back({image, f == 9 ? 800 : 80});
    }
    return frames;
}

// Ani7 ... Ani9: the encore, confetti falling, thicker with the high count.
Frames EncoreAnimation(int k) {
    const QColor colours[] = {QColor(0xFF, 0x60, 0x80), QColor(0xFF, 0xD0, 0x40),
                              QColor(0x60, 0xD0, 0xFF), QColor(0x90, 0xF0, 0x80)};
    Frames frames;
    for (int f = 0; f < 10; ++f) {
        QImage image = BlankPicture(kGalleryAnimationArea.size(), Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawStage(painter, 1.0);
        DrawGlowingText(painter, QRect(0, 40, image.width(), 44), QStringLiteral("おめでとう！"),
                        CaptionFont(20), Qt::white, QColor(0xD0, 0xA0, 0x30));
        painter.setPen(Qt::NoPen);
        // 12 pieces per high count; x = piece * 47 modulo the width, and y = (piece * 29 + f *
        // 12.3) modulo the height, so each piece falls 12.3 per frame and wraps back to the top.
        for (int piece = 0; piece < 12 * k; ++piece) {
            const double x = (piece * 47) % image.width();
            const double y = std::fmod(piece * 29 + f * 12.3, image.height());
            painter.setBrush(colours[piece % 4]);
            painter.drawRect(QRectF(x, y, 4, 3));
        }
        frames.push_back({image, 100});
    }
    return frames;
}

void WriteShowAnimations(const std::filesystem::path& folder) {
    // Animation 1, the waiting loop, is written by WriteGallery; here 2 is the opening, 3 the drum
    // roll, 4 to 6 the verdicts and 7 to 9 the encores.
    WriteAnimation(folder / GalleryAnimationFile(2).toStdString(), OpeningAnimation());
    WriteAnimation(folder / GalleryAnimationFile(3).toStdString(), DrumRollAnimation());
    for (int k = 1; k <= 3; ++k) {
        WriteAnimation(folder / GalleryAnimationFile(k + 3).toStdString(), EndingAnimation(k));
        WriteAnimation(folder / GalleryAnimationFile(k + 6).toStdString(), EncoreAnimation(k));
    }
}

// The gallery's brass: slightly lower vibrato rate, low-pass and sustain than the finale's.
const Tone kBrass{.waveform = Waveform::Saw,
                  .volume = 0.3,
                  .vibratoRate = 5,
                  .vibratoDepth = 0.04,
                  .lowpass = 2400,
                  .envelope = {.attack = 0.03, .decay = 0.15, .sustain = 0.7, .release = 0.25}};

// GallerySoundFile(1).toStdString(): the opening fanfare.
Samples Fanfare() {
    Mix mix(kSoundRate, 2.4);
    // The beat here is 0.3 s: three pickups of half a beat, then 72 held 2.5 beats from 0.45 s,
    // with 64 and 60 under it, all ending at 1.2 s.
    PlayNotes(mix, {{0, 0.5, 67}, {0.5, 0.5, 67}, {1, 0.5, 67}, {1.5, 2.5, 72}}, 0.3, kBrass);
    PlayNotes(mix, {{1.5, 2.5, 64}, {1.5, 2.5, 60}}, 0.3, kBrass);
    return FinishedPcm16(mix, 0.7);
}

// GallerySoundFile(2).toStdString(): a rising run into the drum roll.
Samples BuildUp() {
    Mix mix(kSoundRate, 1.5);
    std::vector<tools::synth::Note> run;
    // Eight notes rising from 60 to 74 in steps of 2, each half of 0.16 s, so the run lasts 0.64
    // s.
    for (int k = 0; k < 8; ++k)
        run.push_back({k * 0.5, 0.5, 60 + k * 2});
    PlayNotes(mix, run, 0.16, kBrass);
    return FinishedPcm16(mix, 0.6);
}

// GallerySoundFile(3).toStdString(): one second of snare strokes written into a looped mix, so that
// the roll played over and over has no seam.
Samples DrumRoll() {
    Mix mix(kSoundRate, 1.0, true);
    // 25 strokes 0.04 s apart fill the second: the last falls at 0.96 s, leaving the same 0.04 s
    // gap to the loop's start, with loud and soft strokes alternating.
    for (int k = 0; k < 25; ++k) {
        mix.Add({.waveform = Waveform::Noise,
                 .frequency = 9000,
                 .duration = 0.01,
                 .volume = k % 2 == 0 ? 0.5 : 0.38,
                 .lowpass = 5000,
                 .envelope = {.attack = 0.001, .decay = 0.03, .sustain = 0.2, .release = 0.03}},
                k * 0.04);
    }
    return FinishedPcm16(mix, 0.6);
}

// GallerySoundFile(4).toStdString(): the hit as a drum stops: a cymbal crash and a low thump.
Samples StopHit() {
    Mix mix(kSoundRate, 0.9);
    // Both parts start at 0; the noise has no sustain, so its 0.6 s decay forms the crash's tail.
    mix.Add({.waveform = Waveform::Noise,
             .frequency = 12000,
             .duration = 0.05,
             .volume = 0.5,
             .envelope = {.attack = 0.001, .decay = 0.6, .sustain = 0.0, .release = 0.2}},
            0);
    mix.Add({.waveform = Waveform::Sine,
             .frequency = 120,
             .endFrequency = 60,
             .duration = 0.15,
             .volume = 0.7,
             .envelope = {.attack = 0.001, .decay = 0.2, .sustain = 0.0, .release = 0.1}},
            0);
    return FinishedPcm16(mix, 0.7);
}

// "Ani5.WAV" ... "Ani7.WAV": the verdict, brighter and longer with the high count.
Samples Ending(int k) {
    // The mix grows 0.4 s per high count, from 2.6 to 3.4 s. With k = 1 the run plays 60, 64, 68
    // and lands on top = 76 at 1.5 beats; with k = 3 it plays 60 to 76 and lands on 84 at 2.5
    // beats, each beat 0.22 s.
    Mix mix(kSoundRate, 2.2 + 0.4 * k);
    const int top = 72 + 4 * k;
    std::vector<tools::synth::Note> notes;
    for (int step = 0; step <= k + 1; ++step)
        notes.push_back({step * 0.5, 0.5, 60 + step * 4});
    notes.push_back({(k + 2) * 0.5, 3, top});
    PlayNotes(mix, notes, 0.22, kBrass);
    // Two notes 5 and 12 below the top enter with it and last as long.
    PlayNotes(mix, {{(k + 2) * 0.5, 3, top - 5}, {(k + 2) * 0.5, 3, top - 12}}, 0.22, kBrass);
    return FinishedPcm16(mix, 0.7);
}

// "Ani8.WAV" ... "Ani10.WAV": applause under a bell chord, fuller with the high count.
Samples Encore(int k) {
    Mix mix(kSoundRate, 2.2 + 0.4 * k);
    // 20 claps per high count at clap * 0.137 s, wrapped into the 2 + 0.4k s window: for k = 1,
    // clap 18 at 2.466 s wraps to 0.066 s.
    for (int clap = 0; clap < 20 * k; ++clap) {
        mix.Add({.waveform = Waveform::Noise,
                 .frequency = 8000,
                 .duration = 0.005,
                 .volume = 0.25,
                 .lowpass = 3000,
                 .envelope = {.attack = 0.001, .decay = 0.04, .sustain = 0.0, .release = 0.02}},
                std::fmod(clap * 0.137, 2.0 + 0.4 * k));
    }
    const Tone bell{.waveform = Waveform::Sine,
                    .volume = 0.35,
                    .envelope = {.attack = 0.004, .decay = 0.8, .sustain = 0.2, .release = 0.6}};
    // The first three bell notes strike together at 0; the fourth, 84, enters on beat 2, at 0.6 s.
    PlayNotes(mix, {{0, 4, 72}, {0, 4, 76}, {0, 4, 79}, {2, 3, 84}}, 0.3, bell);
    return FinishedPcm16(mix, 0.7);
}

void WriteShowSounds(const std::filesystem::path& folder) {
    // Sounds 1 to 4 are fixed; the loop writes the verdicts as 5 to 7 and the encores as 8 to 10.
    WriteSound(folder / GallerySoundFile(1).toStdString(), Fanfare());
    WriteSound(folder / GallerySoundFile(2).toStdString(), BuildUp());
    WriteSound(folder / GallerySoundFile(3).toStdString(), DrumRoll());
    WriteSound(folder / GallerySoundFile(4).toStdString(), StopHit());
    for (int k = 1; k <= 3; ++k) {
        WriteSound(folder / GallerySoundFile(k + 4).toStdString(), Ending(k));
        WriteSound(folder / GallerySoundFile(k + 7).toStdString(), Encore(k));
    }
}

// Splits on '\n' only; a trailing '\n' would add an empty last line, and no entry's text has one.
QStringList Lines(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

void WriteJpeg(const std::filesystem::path& path, const QImage& image) {
    std::filesystem::create_directories(path.parent_path());
    // Quality 85; QImage::save returns false when the file or the JPEG writer fails.
    if (!image.save(QString::fromStdString(path.string()), "JPEG", 85)) {
        throw std::runtime_error(path.string() + ": cannot write");
    }
}

// Each entry: a JPEG and a GIF for the viewer; the first entry's JPEG is larger than any
// usual screen, so the viewer shows scroll bars.
void WriteViewerPictures(const std::filesystem::path& folder) {
    QStringList lists;
    for (int e = 1; e <= kEntryCount; ++e) {
        // The first entry is drawn at 2600 x 1700, the rest at 800 x 600.
        const QSize large = e == 1 ? QSize(2600, 1700) : QSize(800, 600);
        const std::string number = std::to_string(e);
        WriteJpeg(folder / ("CG" + number + "A.JPG"), Illustration(e, large));
        // 480 x 393 keeps nearly the scene's 231 x 189 proportion, a scale of 2.078 across against
        // 2.079 down.
        WritePicture(folder / ("CG" + number + "B.GIF"), Sketch(e, QSize(480, 393)));
        // One list line per entry, such as "CG1A.JPG,CG1B.GIF".
        lists << QStringLiteral("CG%1A.JPG,CG%1B.GIF").arg(e);
    }
    WriteText(folder / kGalleryViewerList, lists);
}

void WriteEntries(const std::filesystem::path& folder) {
    // The type file opens with two comment lines. Each entry then adds a comment with its number
    // and title, its scores such as "9,5,3", and each judge's comment lines followed by a line
    // holding that judge's end mark.
    QStringList typeA = {
        QStringLiteral("// 見本のギャラリー"),
        QStringLiteral("// 各作品: 三人の点数、コメント1 ($まで)、コメント2 (#まで)、"
                       "コメント3 (*まで)")};
    for (int e = 1; e <= kEntryCount; ++e) {
        const Entry& entry = kEntries[e - 1];
        typeA << QStringLiteral("// No.%1 %2").arg(e).arg(QString::fromUtf8(entry.title));
        typeA << QStringLiteral("%1,%2,%3")
                     .arg(entry.scores[0])
                     .arg(entry.scores[1])
                     .arg(entry.scores[2]);
        // The end marks follow judge order, as the file's header line states.
        const char* ends[] = {"$", "#", "*"};
        for (int judge = 0; judge < 3; ++judge)
            typeA << Lines(entry.comments[judge]) << QString::fromLatin1(ends[judge]);
        // Each entry also gets its description text, its page picture and its title plate.
        WriteText(folder / GalleryCommentFile(e).toStdString(), Lines(entry.description));
        WritePicture(folder / GalleryPictureFile(e).toStdString(),
                     Illustration(e, kPictureArea.size()));
        WritePicture(folder / GalleryPlateFile(e).toStdString(), TitlePlate(e));
    }
    WriteText(folder / kGalleryTypeFile, typeA);
}

}  // namespace

void WriteGallery(const std::filesystem::path& folder) {
    // Entry files come first, then the viewer pictures, the shared page pictures and faces, and
    // last the show's animations and sounds.
    WriteEntries(folder);
    WriteViewerPictures(folder);
    WritePicture(folder / kGalleryBackground, Background());
    WritePicture(folder / kGalleryFaceSheet, FaceSheet());
    WritePicture(folder / kGalleryDrumStrip, DrumStrip());
    WritePicture(folder / kGalleryDrumCover, DrumCover());
    WritePicture(folder / kGalleryCommentCover, CommentCover());
    WritePicture(folder / kGalleryStartFace, StartFace(false));
    WritePicture(folder / kGalleryViewFace, ViewFace(false));
    // Animation 1 is the waiting loop; 2 to 9 come from WriteShowAnimations.
    WriteAnimation(folder / GalleryAnimationFile(1).toStdString(), WaitingAnimation());
    // Step durations (ms) for high counts 1, 2, 3: each covers its animation with room.
    WriteText(folder / kGalleryStepsFile,
              {QStringLiteral("2600,2600,2600"), QStringLiteral("1600,1600,1600"),
               QStringLiteral("2200,2200,2200"), QStringLiteral("1500,1500,1500"),
               QStringLiteral("1500,1500,1500"), QStringLiteral("1500,1500,1500"),
               QStringLiteral("3000,3400,3800"), QStringLiteral("3000,3400,3800")});
    // The looping waltz that plays under the gallery page.
    WriteSound(folder / kGalleryMusic, GalleryMusic());
    WriteShowAnimations(folder);
    WriteShowSounds(folder);
}

}  // namespace tools::launcher_data
