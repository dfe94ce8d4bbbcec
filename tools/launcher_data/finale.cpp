/*
 * Builds the finale's files: a background picture, four sounds and a two-line text naming the
 * chosen entry. The background is painted in layers, each over the last: night sky, spotlight and
 * gold frames around the window, curtains down both sides, glowing title, and last the button row
 * with the pressed looks of the previous, menu and exit buttons. Each sound is a Mix to which
 * tones are added at set times before FinishedPcm16 turns it into samples. Only WriteFinale is
 * visible outside, and it fixes which file gets which sound.
 */
#include "finale.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "button_faces.h"
#include "common/synth.h"
#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::FinaleSoundFile;
using miramu::kExitButtonAt;
using miramu::kExitFace;
using miramu::kFinaleBackground;
using miramu::kFinaleChoiceFile;
using miramu::kFinaleCounterArea;
using miramu::kFinalePictureArea;
using miramu::kFinaleWindow;
using miramu::kMenuButtonAt;
using miramu::kMenuFace;
using miramu::kPageSize;
using miramu::kPreviousButtonAt;
using miramu::kPreviousFace;

using tools::synth::FinishedPcm16;
using tools::synth::Mix;
using tools::synth::NoteFrequency;
using tools::synth::PlayNotes;
using tools::synth::Tone;
using tools::synth::Waveform;

// The buttons' row starts under the finale's picture; the buttons show their pressed looks.
constexpr int kButtonRowTop = kFinalePictureArea.height();
// Pairs a face with its place so the row is drawn in one loop.
struct ButtonPlace {
    miramu::ButtonFace face;
    QPoint at;
};
constexpr ButtonPlace kButtons[] = {
    {kPreviousFace, kPreviousButtonAt}, {kMenuFace, kMenuButtonAt}, {kExitFace, kExitButtonAt}};

const QColor kCurtain(0x7A, 0x14, 0x2C);
const QColor kCurtainShade(0x4A, 0x08, 0x1A);
const QColor kGold(0xF2, 0xC8, 0x5A);

// Folded stage curtains down both sides.
void DrawCurtains(QPainter& painter) {
    // Saved and restored so the antialiasing hint does not carry over to the drawing that follows.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const bool left : {true, false}) {
        // Four folds 30 pixels wide on each side: left ones start at x 0, 30, 60, 90, right ones
        // mirror them from the page's right edge. Each fold's bottom slides toward the middle by
        // half its sweep, which shrinks 40, 32, 24, 16 from the outer fold inward, so the left
        // outer fold ends between x 20 and 50.
        for (int fold = 0; fold < 4; ++fold) {
            const double x = left ? fold * 30.0 : kPageSize.width() - (fold + 1) * 30.0;
            // The gradient runs across the fold's width, dark at both edges and bright in the
            // middle, so each fold reads as one pleat.
            QLinearGradient cloth(x, 0, x + 30, 0);
            cloth.setColorAt(0.0, kCurtainShade);
            cloth.setColorAt(0.5, kCurtain);
            cloth.setColorAt(1.0, kCurtainShade);
            QPainterPath path;
            const double sweep = left ? 40.0 - fold * 8 : -(40.0 - fold * 8);
            path.moveTo(x, 0);
            path.lineTo(x + 30, 0);
            // The outline runs along the top, down the right side curving to the row's top, back
            // along the bottom and up the left side, closing the fold.
            path.cubicTo(x + 30, 150, x + 30 + sweep, 260, x + 30 + sweep * 0.5, kButtonRowTop);
            path.lineTo(x + sweep * 0.5, kButtonRowTop);
            path.cubicTo(x + sweep, 260, x, 150, x, 0);
            painter.fillPath(path, cloth);
        }
    }
    painter.restore();
}

// A spotlight falling on the window, and the window's gold frame.
void DrawStage(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Radius 230 around the window's centre, fading from partly opaque to clear; the fill stops at
    // the button row, so the light never reaches it.
    QRadialGradient light(kFinaleWindow.center(), 230);
    light.setColorAt(0.0, QColor(0xFF, 0xF0, 0xC0, 110));
    light.setColorAt(1.0, QColor(0xFF, 0xF0, 0xC0, 0));
    painter.fillRect(QRect(0, 0, kPageSize.width(), kButtonRowTop), light);
    painter.restore();
    // Two nested frames, 7 and 3 pixels outside the window; the inner one is drawn last, over the
    // outer.
    DrawFrame(painter, QRectF(kFinaleWindow).adjusted(-7, -7, 7, 7), QColor(0x20, 0x10, 0x08),
              kGold);
    DrawFrame(painter, QRectF(kFinaleWindow).adjusted(-3, -3, 3, 3), Qt::black, kGold);
}

void DrawButtonRow(QPainter& painter) {
    // Fills the whole strip below the picture area with the page colour; the gold line marks the
    // row's top.
    painter.fillRect(QRect(0, kButtonRowTop, kPageSize.width(), kPageSize.height() - kButtonRowTop),
                     kPageColour);
    painter.setPen(kGold);
    painter.drawLine(0, kButtonRowTop, kPageSize.width(), kButtonRowTop);
    // The buttons' pressed looks, which show while a button is held down.
    for (const ButtonPlace& button : kButtons)
        painter.drawImage(button.at, ButtonFace(button.face, true));
    // Painted after the buttons, so the counter area is black whatever lies under it.
    painter.fillRect(kFinaleCounterArea, Qt::black);
    painter.setFont(CaptionFont(13, false));
    painter.setPen(QColor(0xC8, 0xC4, 0xF0));
    // A fixed caption at the row's left, in the regular rather than bold face.
    painter.drawText(QRect(14, 384, 230, 32), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("審査結果の発表です"));
}

QImage Background() {
    // The order matters: the curtains come after the stage so they cover the spotlight's sides,
    // and the button row comes last.
    QImage image = BlankPicture(kPageSize, Qt::black);
    QPainter painter(&image);
    DrawNightSky(painter, QRect(0, 0, kPageSize.width(), kButtonRowTop), QColor(0x10, 0x06, 0x22),
                 QColor(0x3A, 0x16, 0x40), 90, 23);
    DrawStage(painter);
    DrawCurtains(painter);
    DrawGlowingText(painter, QRect(0, 14, kPageSize.width(), 60),
                    QStringLiteral("グランプリ決定！"), CaptionFont(36), QColor(0xFF, 0xF6, 0xD8),
                    QColor(0xFF, 0xA0, 0x30));
    DrawButtonRow(painter);
    return image;
}

// About 2 s of near silence: a low breath of noise and a far-off pad that swells and
// fades, while the hall waits.
Samples Hush() {
    // A 2.2 s mix: the noise starts at 0 and lasts 1.2 s, the pad starts 0.1 s later and lasts 1.4
    // s, so both end by 1.5 s, leaving the rest for their releases.
    Mix mix(kSoundRate, 2.2);
    mix.Add({.waveform = Waveform::Noise,
             .frequency = 3000,
             .duration = 1.2,
             .volume = 0.05,
             .lowpass = 500,
             .envelope = {.attack = 0.6, .decay = 0.2, .sustain = 0.8, .release = 0.6}},
            0);
    mix.Add({.waveform = Waveform::Sine,
             .frequency = NoteFrequency(45),
             .duration = 1.4,
             .volume = 0.25,
             .envelope = {.attack = 0.5, .decay = 0.3, .sustain = 0.6, .release = 0.5}},
            0.1);
    return FinishedPcm16(mix, 0.3);
}

// About 4 s of a snare roll that grows over a pulsing bass, while the window shuffles.
Samples ShuffleRhythm() {
    // One sixteenth at 128 beats per minute: 60 / 128 / 4 = 0.1171875 s, so 32 steps take 3.75 s,
    // and 0.3 s more leaves room for the last stroke to fade.
    constexpr double kSixteenth = 60.0 / 128 / 4;
    constexpr int kSteps = 32;
    Mix mix(kSoundRate, kSteps * kSixteenth + 0.3);
    for (int step = 0; step < kSteps; ++step) {
        // Grows evenly from 0.25 on step 0 to about 0.83 on step 31; every fourth step plays at
        // full loudness, the rest at 0.6 of it.
        const double loudness = 0.25 + 0.6 * step / kSteps;
        mix.Add({.waveform = Waveform::Noise,
                 .frequency = 9000,
                 .duration = 0.02,
                 .volume = loudness * (step % 4 == 0 ? 1.0 : 0.6),
                 .lowpass = 6000,
                 .envelope = {.attack = 0.001, .decay = 0.05, .sustain = 0.1, .release = 0.04}},
                step * kSixteenth);
        // On every fourth step, eight times in all, a sine kick glides from 110 down to 50 Hz.
        if (step % 4 == 0) {
            mix.Add({.waveform = Waveform::Sine,
                     .frequency = 110,
                     .endFrequency = 50,
                     .duration = 0.12,
                     .volume = 0.7,
                     .envelope = {.attack = 0.002, .decay = 0.1, .sustain = 0.3, .release = 0.08}},
                    step * kSixteenth);
        }
    }
    return FinishedPcm16(mix, 0.75);
}

// A sawtooth with light vibrato and a low-pass, used by the fanfare and, at lower volume, by the
// celebration's off-beat chords.
const Tone kBrass{.waveform = Waveform::Saw,
                  .volume = 0.3,
                  .vibratoRate = 5.5,
                  .vibratoDepth = 0.04,
                  .lowpass = 2600,
                  .envelope = {.attack = 0.03, .decay = 0.15, .sustain = 0.8, .release = 0.3}};

// About 3 s: a rising call of the brass and a held major chord.
Samples Fanfare() {
    // Note starts and lengths are counted in beats of 60 / 140, about 0.43 s: three quick notes, a
    // climb, then the top note held from beat 3 for 3.5 beats, ending near 2.8 s inside the 3.2 s
    // mix.
    constexpr double kBeat = 60.0 / 140;
    Mix mix(kSoundRate, 3.2);
    PlayNotes(
        mix,
        {{0, 0.5, 67}, {0.5, 0.5, 67}, {1, 0.5, 67}, {1.5, 1, 72}, {2.5, 0.5, 76}, {3, 3.5, 79}},
        kBeat, kBrass);
    // The chord enters on beat 3 with the top note and lasts as long.
    PlayNotes(mix, {{3, 3.5, 60}, {3, 3.5, 64}, {3, 3.5, 67}, {3, 3.5, 48}}, kBeat, kBrass);
    mix.Echo(0.21, 0.25);
    return FinishedPcm16(mix, 0.8);
}

// 16 beats at 140 per minute, looped without a seam: a bright tune over a bouncing bass
// and off-beat chords, for as long as the finale stays.
Samples Celebration() {
    constexpr double kBeat = 60.0 / 140;
    // Exactly 16 beats and looped; the melody's last note starts on beat 14 for 2 beats, so it
    // ends on the loop's end and nothing runs past it.
    Mix mix(kSoundRate, 16 * kBeat, true);
    const Tone bell{.waveform = Waveform::Triangle,
                    .volume = 0.4,
                    .envelope = {.attack = 0.003, .decay = 0.2, .sustain = 0.4, .release = 0.15}};
    PlayNotes(mix,
              {{0, 1, 72},
               {1, 1, 76},
               {2, 1, 79},
               {3, 1, 84},
               {4, 1.5, 81},
               {5.5, 0.5, 79},
               {6, 2, 77},
               {8, 1, 74},
               {9, 1, 77},
               {10, 1, 81},
               {11, 1, 86},
               {12, 1, 84},
               {13, 1, 79},
               {14, 2, 72}},
              kBeat, bell);
    // One chord and one bass root for each 4-beat bar, four bars in all.
    const int chords[4][3] = {{60, 64, 67}, {53, 57, 60}, {50, 53, 57}, {55, 59, 62}};
    const int roots[4] = {36, 41, 38, 43};
    std::vector<tools::synth::Note> comp;
    std::vector<tools::synth::Note> bass;
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            // Chord notes sit half a beat after each beat and last 0.4 beat, leaving a gap before
            // the next beat.
            for (const int midi : chords[bar])
                comp.push_back({bar * 4 + beat + 0.5, 0.4, midi});
            // The bass alternates the root and the note 12 above it: bar 0 plays 36, 48, 36, 48.
            bass.push_back({bar * 4.0 + beat, 0.5, roots[bar] + (beat % 2) * 12});
        }
    }
    // A copy of the brass at 0.12 volume, so the stabs stay under the melody.
    Tone stab = kBrass;
    stab.volume = 0.12;
    PlayNotes(mix, comp, kBeat, stab);
    PlayNotes(mix, bass, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.45,
               .envelope = {.attack = 0.005, .decay = 0.2, .sustain = 0.5, .release = 0.1}});
    return FinishedPcm16(mix, 0.75);
}

}  // namespace

void WriteFinale(const std::filesystem::path& galleryFolder) {
    WritePicture(galleryFolder / kFinaleBackground, Background());
    // The first entry wins: the reel rolls from the last entry across to the first.
    WriteText(
        galleryFolder / kFinaleChoiceFile,
        {QStringLiteral("// 最後に選ばれる作品の番号（1 から作品数まで）"), QStringLiteral("1")});
    // The sounds are numbered in the order the chain plays them: hush, shuffle, fanfare,
    // celebration.
    WriteSound(galleryFolder / FinaleSoundFile(1).toStdString(), Hush());
    WriteSound(galleryFolder / FinaleSoundFile(2).toStdString(), ShuffleRhythm());
    WriteSound(galleryFolder / FinaleSoundFile(3).toStdString(), Fanfare());
    WriteSound(galleryFolder / FinaleSoundFile(4).toStdString(), Celebration());
}

}  // namespace tools::launcher_data
