/*
 * Writes the demo slideshow's files: a text timeline, four page pictures, a star overlay and the
 * music. Each picture comes from Picture, which paints the sky above kBarTop, the caption, and the
 * strip below with a hint and the pressed buttons. Dusk, Moonrise and Dawn then add a glowing
 * disc. The overlay is cut from the second picture's own pixels, so WriteShow builds that picture
 * once and uses it both as picture 2 and as the overlay's source. The timeline splits the 30 s of
 * music into four 7.5 s windows.
 */
#include "show.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "button_faces.h"
#include "common/synth.h"
#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::kExitButtonAt;
using miramu::kExitFace;
using miramu::kMenuButtonAt;
using miramu::kMenuFace;
using miramu::kPageSize;
using miramu::kShowSound;
using miramu::kShowTypeFile;
using miramu::NumberedPictureFile;

using tools::synth::FinishedPcm16;
using tools::synth::Mix;
using tools::synth::Note;
using tools::synth::PlayNotes;
using tools::synth::Tone;
using tools::synth::Waveform;

// This is the height of the sky; the strip from here down keeps the kPageColour fill from
// BlankPicture.
constexpr int kBarTop = 374;
// 8 bars of 4 beats at 64 per minute: 30 s.
constexpr double kBeat = 60.0 / 64;
// 32 beats of 0.9375 s make 30 s, the length of the mix and of the slideshow.
constexpr double kMusicSeconds = 32 * kBeat;
// Where the star blinks on the second picture.
constexpr QRect kStarPlace(400, 60, 120, 120);

// A full page: a sky from `top` to `bottom` with the caption over it, and the strip below
// holding the pressed looks of the menu and exit buttons.
QImage Picture(QColor top, QColor bottom, int stars, unsigned seed, const QString& caption) {
    QImage image = BlankPicture(kPageSize, kPageColour);
    QPainter painter(&image);
    DrawNightSky(painter, QRect(0, 0, kPageSize.width(), kBarTop), top, bottom, stars, seed);
    DrawGlowingText(painter, QRect(0, 280, kPageSize.width(), 60), caption, CaptionFont(30),
                    Qt::white, QColor(0x40, 0x30, 0x80));
    painter.setFont(CaptionFont(13, false));
    painter.setPen(QColor(0xB8, 0xB4, 0xE0));
    painter.drawText(QRect(20, 384, 420, 32), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("曲が終わるとメニューに戻ります"));
    // The menu and exit buttons are drawn at the page's own button places, so the strip matches
    // the menu page's layout.
    painter.drawImage(kMenuButtonAt, ButtonFace(kMenuFace, true));
    painter.drawImage(kExitButtonAt, ButtonFace(kExitFace, true));
    return image;
}

void DrawSun(QPainter& painter, QPointF centre, double radius, QColor colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The halo spans 2.5 times the radius. It fades from full colour through alpha 120 at 40% of
    // the way out to fully clear at the edge, and the solid disc is painted over its middle.
    QRadialGradient glow(centre, radius * 2.5);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(0.4, QColor(colour.red(), colour.green(), colour.blue(), 120));
    glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 2.5, radius * 2.5);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QImage Dusk() {
    QImage image =
        Picture(QColor(0x3A, 0x2A, 0x6E), QColor(0xF0, 0x90, 0x50), 0, 3, QStringLiteral("夕ぐれ"));
    QPainter painter(&image);
    DrawSun(painter, QPointF(300, 250), 40, QColor(0xFF, 0xC0, 0x60));
    return image;
}

QImage FirstStar() {
    return Picture(QColor(0x0A, 0x10, 0x36), QColor(0x3A, 0x30, 0x70), 60, 13,
                   QStringLiteral("一番星が またたく"));
}

QImage Moonrise() {
    QImage image = Picture(QColor(0x04, 0x06, 0x1A), QColor(0x1C, 0x24, 0x50), 160, 17,
                           QStringLiteral("月がのぼる"));
    QPainter painter(&image);
    DrawSun(painter, QPointF(150, 150), 34, QColor(0xFF, 0xF4, 0xC8));
    return image;
}

QImage Dawn() {
    QImage image = Picture(QColor(0x50, 0x70, 0xB0), QColor(0xFF, 0xD8, 0xA0), 0, 19,
                           QStringLiteral("夜明け"));
    QPainter painter(&image);
    DrawSun(painter, QPointF(460, 190), 30, QColor(0xFF, 0xF0, 0xD0));
    return image;
}

// The overlay is the second picture's own patch with a star drawn in: blinking it shows
// the star and hides it again without a seam.
QImage StarOverlay(const QImage& under) {
    // This copies the 120 x 120 patch at (400, 60), so the overlay's background is exactly the
    // second picture's pixels at that place.
    QImage overlay = under.copy(kStarPlace);
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::Antialiasing);
    // The centre is in the overlay's own coordinates, (60, 60).
    const QPointF centre(kStarPlace.width() / 2.0, kStarPlace.height() / 2.0);
    QRadialGradient halo(centre, 55);
    halo.setColorAt(0.0, QColor(0xFF, 0xF4, 0xC8, 160));
    halo.setColorAt(1.0, QColor(0xFF, 0xF4, 0xC8, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    // The halo's radius of 55 is less than the patch's half-width of 60, so it fades out before
    // reaching the patch edge.
    painter.drawEllipse(centre, 55, 55);
    QPolygonF star;
    // The ten vertices sit 36 degrees apart and alternate between outer radius 34 and inner radius
    // 14, starting straight up: a five-pointed star. k = 0 gives (60, 26).
    for (int k = 0; k < 10; ++k) {
        const double angle = k * std::numbers::pi / 5 - std::numbers::pi / 2;
        const double r = k % 2 == 0 ? 34 : 14;
        star << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    painter.setBrush(QColor(0xFF, 0xF0, 0xA0));
    painter.drawPolygon(star);
    return overlay;
}

// Pads that change chord bar by bar under a slow bell melody, fading on the last chord.
std::vector<std::int16_t> ShowMusic() {
    Mix mix(kSoundRate, kMusicSeconds);
    const int chords[8][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62},
                              {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {57, 61, 64}};
    const Tone pad{.waveform = Waveform::Saw,
                   .volume = 0.16,
                   .vibratoRate = 4,
                   .vibratoDepth = 0.05,
                   .lowpass = 1100,
                   .envelope = {.attack = 0.8, .decay = 0.5, .sustain = 0.8, .release = 1.0}};
    for (int bar = 0; bar < 8; ++bar) {
        std::vector<Note> chord;
        for (const int midi : chords[bar])
            chord.push_back({bar * 4.0, bar == 7 ? 2.5 : 4.0, midi});
        PlayNotes(mix, chord, kBeat, pad);
    }
    std::vector<Note> melody;
    const int line[] = {76, 79, 81, 79, 77, 76, 72, 74, 76, 74, 72, 71, 69, 72, 76, 81};
    for (int k = 0; k < 16; ++k)
        melody.push_back({k * 2.0, k == 15 ? 2.5 : 2.0, line[k]});
    PlayNotes(mix, melody, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.4,
               .envelope = {.attack = 0.004, .decay = 0.8, .sustain = 0.2, .release = 0.6}});
    // The echo's delay is half a beat, about 0.47 s.
    mix.Echo(kBeat * 0.5, 0.3);
    return FinishedPcm16(mix, 0.7);
}

}  // namespace

void WriteShow(const std::filesystem::path& folder) {
    // Each line holds a time in milliseconds, a picture number and an overlay. The overlay's place
    // is filled in from kStarPlace, the same constant StarOverlay cuts with, so the file and the
    // patch cannot disagree. The windows start every 7500 ms, and the 30000 line only closes the
    // fourth one.
    WriteText(
        folder / kShowTypeFile,
        {
            QStringLiteral("// 見本のスライドショー: 時刻(ミリ秒),絵の番号,重ね絵"),
            QStringLiteral("// 重ね絵: * (なし) または ファイル,点滅間隔(ミリ秒),左,上,幅,高さ"),
            QStringLiteral("0,1,*"),
            QStringLiteral("7500,2,STAR.DAT,400,%1,%2,%3,%4")
                .arg(kStarPlace.x())
                .arg(kStarPlace.y())
                .arg(kStarPlace.width())
                .arg(kStarPlace.height()),
            QStringLiteral("15000,3,*"),
            QStringLiteral("22500,4,*"),
            QStringLiteral("// 最後の行は4枚目の区間を閉じるだけです"),
            QStringLiteral("30000,1,*"),
        });
    // `second` is used twice: it is written as picture 2 and it is the source StarOverlay cuts its
    // patch from.
    const QImage second = FirstStar();
    WritePicture(folder / NumberedPictureFile(1).toStdString(), Dusk());
    WritePicture(folder / NumberedPictureFile(2).toStdString(), second);
    WritePicture(folder / NumberedPictureFile(3).toStdString(), Moonrise());
    WritePicture(folder / NumberedPictureFile(4).toStdString(), Dawn());
    WritePicture(folder / "STAR.DAT", StarOverlay(second));
    WriteSound(folder / kShowSound, ShowMusic());
}

}  // namespace tools::launcher_data
