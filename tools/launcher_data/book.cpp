/*
 * Writes the launcher's sample picture book into a folder: a list file with one line per page,
 * five page pictures, two sounds and a short film. WriteBook writes the list first and then every
 * file it names. The names CHIME.WAV, LOOP.WAV and MOVIE.AVI appear both in the list lines and in
 * the writes below, so a rename must change both. Each page starts from Page, which paints the
 * sky, hills, caption and button faces, and the page's own function then draws its scene on top.
 * The film's frames and its sound both derive from kFilmFrames and kFilmFramesPerSecond, so the
 * sound lasts exactly as long as the pictures.
 */
#include "book.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "button_faces.h"
#include "common/synth.h"
#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "platform/media_file_writer.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::kBookTypeFile;
using miramu::kExitButtonAt;
using miramu::kExitFace;
using miramu::kMenuButtonAt;
using miramu::kMenuFace;
using miramu::kNextButtonAt;
using miramu::kNextFace;
using miramu::kPageSize;
using miramu::kPreviousButtonAt;
using miramu::kPreviousFace;
using miramu::NumberedPictureFile;

using miramu::MediaFileContent;
using miramu::WriteMediaFile;
using tools::synth::FinishedPcm16;
using tools::synth::Mix;
using tools::synth::PlayNotes;
using tools::synth::Tone;
using tools::synth::Waveform;

// The strip under the pictures that holds the buttons and the page counter.
constexpr int kBarTop = 374;
// The film's place on the page. Its left and top go into the book's list line, and its size sets
// each frame's size.
constexpr QRect kFilmArea(180, 70, 240, 180);
// At 40 frames and 10 per second the film runs 4 seconds.
constexpr int kFilmFrames = 40;
constexpr int kFilmFramesPerSecond = 10;

const QColor kSkyTop(0x06, 0x08, 0x1E);
const QColor kSkyBottom(0x2C, 0x24, 0x5C);
const QColor kInk(0xF0, 0xEE, 0xFF);
const QColor kGlow(0x70, 0x80, 0xE0);

// The hill line starts at 80% of the height on the left and ends at 76% on the right, with two
// gentle humps between. The area below it is filled to the bottom. With a height of 374, the left
// edge starts at y 299.2.
void DrawHills(QPainter& painter, int width, int height, QColor colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hills;
    hills.moveTo(0, height);
    hills.lineTo(0, height * 0.8);
    hills.cubicTo(width * 0.2, height * 0.7, width * 0.35, height * 0.78, width * 0.5,
                  height * 0.8);
    hills.cubicTo(width * 0.7, height * 0.83, width * 0.8, height * 0.7, width, height * 0.76);
    hills.lineTo(width, height);
    hills.closeSubpath();
    painter.fillPath(hills, colour);
    painter.restore();
}

void DrawStar(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QPolygonF star;
    // Ten vertices 36 degrees apart, starting straight up, alternate between the full radius and
    // 0.45 of it, which makes a five-pointed star.
    for (int k = 0; k < 10; ++k) {
        const double angle = k * std::numbers::pi / 5 - std::numbers::pi / 2;
        const double r = k % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The halo reaches 2.2 times the radius. It keeps the star's colour but swaps its alpha,
    // fading from 110 to 0.
    QRadialGradient halo(centre, radius * 2.2);
    halo.setColorAt(0.0, QColor(colour.red(), colour.green(), colour.blue(), 110));
    halo.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
    painter.setBrush(colour);
    painter.drawPolygon(star);
    painter.restore();
}

// A page: the picture above, the button strip below with the pressed look of each button
// at its place, and the story's line.
QImage Page(unsigned seed, const QString& story, const QString& note) {
    QImage image = BlankPicture(kPageSize, kPageColour);
    QPainter painter(&image);
    // The sky stops at kBarTop so the button strip keeps the page colour. Each page passes its own
    // seed, so the scattered stars differ from page to page.
    DrawNightSky(painter, QRect(0, 0, kPageSize.width(), kBarTop), kSkyTop, kSkyBottom, 120, seed);
    DrawHills(painter, kPageSize.width(), kBarTop, QColor(0x0B, 0x0C, 0x1A));
    DrawFrame(painter, QRectF(40, 282, 520, 78), QColor(0, 0, 0, 120), QColor(0x7A, 0x70, 0xD0));
    DrawGlowingText(painter, QRect(40, 286, 520, 44), story, CaptionFont(22), kInk, kGlow);
    painter.setFont(CaptionFont(13, false));
    painter.setPen(QColor(0xB8, 0xB4, 0xE0));
    painter.drawText(QRect(40, 328, 520, 26), Qt::AlignCenter, note);
    painter.drawImage(kPreviousButtonAt, ButtonFace(kPreviousFace, true));
    painter.drawImage(kNextButtonAt, ButtonFace(kNextFace, true));
    painter.drawImage(kMenuButtonAt, ButtonFace(kMenuFace, true));
    painter.drawImage(kExitButtonAt, ButtonFace(kExitFace, true));
    return image;
}

QImage CoverPage() {
    QImage image = Page(41, QStringLiteral("ほしのたび"),
                        QStringLiteral("見本の絵本：鐘の音が一度だけ鳴ります"));
    QPainter painter(&image);
    DrawStar(painter, QPointF(300, 150), 46, QColor(0xFF, 0xE8, 0x90));
    return image;
}

QImage ForestPage() {
    QImage image = Page(53, QStringLiteral("ちいさな ほしが 森の上を とんでいきました"),
                        QStringLiteral("この曲は次のページへ続きます"));
    QPainter painter(&image);
    DrawStar(painter, QPointF(420, 110), 20, QColor(0xFF, 0xF4, 0xC8));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 150), 2, Qt::DotLine));
    painter.drawLine(QPointF(130, 190), QPointF(395, 118));
    for (int k = 0; k < 9; ++k) {
        const double x = 30 + k * 66;
        // Trees sit 66 px apart; each is a 48 px wide triangle with its base at y 300. The peaks
        // cycle through y 220, 208 and 196 as k % 3 goes 0, 1, 2.
        QPolygonF tree(
            {QPointF(x, 300), QPointF(x + 24, 220 - (k % 3) * 12), QPointF(x + 48, 300)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x10, 0x30, 0x28));
        painter.drawPolygon(tree);
    }
    return image;
}

QImage LakePage() {
    QImage image = Page(67, QStringLiteral("ほしは みずうみで ひとやすみ"),
                        QStringLiteral("前のページと同じ曲が、止まらずに流れ続けます"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x18, 0x28, 0x58));
    painter.drawEllipse(QRectF(120, 200, 360, 80));
    DrawStar(painter, QPointF(300, 150), 22, QColor(0xFF, 0xF4, 0xC8));
    // The reflection is smaller, dimmer and 88 px lower, inside the lake ellipse.
    DrawStar(painter, QPointF(300, 238), 14, QColor(0xA0, 0xB0, 0xE0));
    return image;
}

QImage FilmPage() {
    QImage image = Page(79, QStringLiteral("ほしが そらを かけていきます"),
                        QStringLiteral("動画が一度だけ流れます"));
    QPainter painter(&image);
    // Only a frame around the film's area is drawn; the book's list line places MOVIE.AVI at that
    // area's left and top.
    DrawFrame(painter, QRectF(kFilmArea).adjusted(-6, -6, 6, 6), Qt::black,
              QColor(0xC8, 0xB0, 0x60));
    return image;
}

QImage LastPage() {
    QImage image = Page(97, QStringLiteral("おやすみなさい"),
                        QStringLiteral("おしまい：音はすべて止まります"));
    QPainter painter(&image);
    DrawStar(painter, QPointF(300, 140), 30, QColor(0xFF, 0xE8, 0x90));
    return image;
}

// One frame of the film: a shooting star crossing the sky on an arc, its trail behind it.
QImage FilmFrame(int frame) {
    QImage image = BlankPicture(kFilmArea.size(), Qt::black);
    QPainter painter(&image);
    DrawNightSky(painter, image.rect(), kSkyTop, kSkyBottom, 40, 7);
    DrawHills(painter, image.width(), image.height(), QColor(0x0B, 0x0C, 0x1A));
    // t runs from 0 at frame 0 to 1 at frame 39.
    const double t = static_cast<double>(frame) / (kFilmFrames - 1);
    const auto at = [&](double s) {
        // x runs from -20 to the width plus 20, so the star starts and ends just outside the
        // frame. y is 120 at both ends and peaks at 30 when s is 0.5.
        return QPointF(-20 + s * (image.width() + 40), 120 - std::sin(s * std::numbers::pi) * 90);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    // The trail's dots are drawn farthest first so nearer dots cover them. Dot k lags by k × 0.015
    // in t and goes from alpha 20 and radius 1.4 at k 12 to alpha 185 and radius 4.7 at k 1. Dots
    // before the start are skipped, so the trail grows in over the early frames.
    for (int k = 12; k > 0; --k) {
        const double s = t - k * 0.015;
        if (s < 0) continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xF4, 0xC8, 200 - k * 15));
        painter.drawEllipse(at(s), 5 - k * 0.3, 5 - k * 0.3);
    }
    DrawStar(painter, at(t), 11, QColor(0xFF, 0xF4, 0xC8));
    return image;
}

// Rising sparkles under the film, as long as its pictures.
std::vector<std::int16_t> FilmSound() {
    const double seconds = static_cast<double>(kFilmFrames) / kFilmFramesPerSecond;
    Mix mix(kSoundRate, seconds);
    std::vector<tools::synth::Note> notes;
    // Notes rise through this eight-entry scale; the ninth note goes back to 72.
    const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (int k = 0; k < 14; ++k)
        notes.push_back({k * 0.5, 0.5, scale[k % 8]});
    PlayNotes(mix, notes, 0.25,
              {.waveform = Waveform::Sine,
               .volume = 0.4,
               .envelope = {.attack = 0.003, .decay = 0.4, .sustain = 0.1, .release = 0.3}});
    return FinishedPcm16(mix, 0.6);
}

std::vector<std::int16_t> CoverChime() {
    Mix mix(kSoundRate, 2.5);
    // With a 0.3 s beat the three notes start at 0, 0.15 and 0.3 s, and the last one is held three
    // beats.
    PlayNotes(mix, {{0, 1, 79}, {0.5, 1, 84}, {1, 3, 91}}, 0.3,
              {.waveform = Waveform::Sine,
               .volume = 0.45,
               .envelope = {.attack = 0.004, .decay = 0.8, .sustain = 0.1, .release = 0.6}});
    mix.Echo(0.2, 0.3);
    return FinishedPcm16(mix, 0.6);
}

// Eight beats of a lullaby in a looped mix: its end runs into its start.
std::vector<std::int16_t> LullabyLoop() {
    // At 72 beats per minute one beat lasts about 0.833 s, so the eight-beat loop lasts about 6.67
    // s.
    constexpr double kBeat = 60.0 / 72;
    Mix mix(kSoundRate, 8 * kBeat, true);
    // The melody's lengths add up to exactly 8 beats (1+1+2+1+1+2), filling the loop.
    PlayNotes(mix, {{0, 1, 76}, {1, 1, 74}, {2, 2, 72}, {4, 1, 74}, {5, 1, 76}, {6, 2, 79}}, kBeat,
              {.waveform = Waveform::Triangle,
               .volume = 0.4,
               .envelope = {.attack = 0.01, .decay = 0.3, .sustain = 0.4, .release = 0.3}});
    // Two-note chords, each held for half the loop: first at beat 0, then at beat 4.
    PlayNotes(mix, {{0, 4, 48}, {0, 4, 55}, {4, 4, 53}, {4, 4, 57}}, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.25,
               .envelope = {.attack = 0.3, .decay = 0.3, .sustain = 0.8, .release = 0.5}});
    return FinishedPcm16(mix, 0.6);
}

void WriteFilm(const std::filesystem::path& path) {
    MediaFileContent film;
    for (int frame = 0; frame < kFilmFrames; ++frame)
        film.frames.push_back(FilmFrame(frame));
    film.framesPerSecond = kFilmFramesPerSecond;
    film.samples = FilmSound();
    film.sampleRate = kSoundRate;
    WriteMediaFile(QString::fromStdString(path.string()), film);
}

}  // namespace

void WriteBook(const std::filesystem::path& folder) {
    // A name with an "L" in it loops; "*" silences everything. The text before the first
    // comma is a label for the author.
    WriteText(folder / kBookTypeFile,
              {
                  QStringLiteral("// 見本の絵本: ラベル,音または動画"),
                  QStringLiteral("// 名前に L を含む音は繰り返し、* は音を止めます"),
                  QStringLiteral("表紙,CHIME.WAV"),
                  QStringLiteral("森,LOOP.WAV"),
                  QStringLiteral("湖,LOOP.WAV"),
                  QStringLiteral("// 動画: ファイル,左,上,幅,高さ (幅と高さが 0 なら元の大きさ)"),
                  QStringLiteral("動画,MOVIE.AVI,%1,%2,0,0").arg(kFilmArea.x()).arg(kFilmArea.y()),
                  QStringLiteral("おしまい,*"),
              });
    WritePicture(folder / NumberedPictureFile(1).toStdString(), CoverPage());
    WritePicture(folder / NumberedPictureFile(2).toStdString(), ForestPage());
    WritePicture(folder / NumberedPictureFile(3).toStdString(), LakePage());
    WritePicture(folder / NumberedPictureFile(4).toStdString(), FilmPage());
    WritePicture(folder / NumberedPictureFile(5).toStdString(), LastPage());
    WriteSound(folder / "CHIME.WAV", CoverChime());
    WriteSound(folder / "LOOP.WAV", LullabyLoop());
    WriteFilm(folder / "MOVIE.AVI");
}

}  // namespace tools::launcher_data
