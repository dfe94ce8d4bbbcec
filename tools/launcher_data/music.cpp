/*
 * Builds the music player's item folder from code alone: two timing text files, a synthesized
 * track, the page pictures, the button faces, the preview scenes and six looping GIF character
 * animations. WriteMusicPlayer is the single entry point, and every helper it calls sits in the
 * anonymous namespace and returns a finished QImage or sample buffer. Sizes and places come from
 * the shared page layout constants, so every picture is cut to the rect the layout names for it.
 * The pressed looks of stop, menu and exit are painted into the page background itself, while
 * their unpressed looks and the play and pause faces are written as separate numbered button
 * files. One scene painter is called at two sizes so that each thumbnail and its larger view show
 * the same picture.
 */
#include "music.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "button_faces.h"
#include "common/gif_writer.h"
#include "common/synth.h"
#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "item_icons.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::kExitFace;
using miramu::kMenuFace;
using miramu::kMusicAnimationArea;
using miramu::kMusicCaptionArea;
using miramu::kMusicCaptionFrames;
using miramu::kMusicColon;
using miramu::kMusicColonArea;
using miramu::kMusicDigitSheet;
using miramu::kMusicDigitSize;
using miramu::kMusicDurationsFile;
using miramu::kMusicExitArea;
using miramu::kMusicMenuArea;
using miramu::kMusicPageBackground;
using miramu::kMusicPlayPauseArea;
using miramu::kMusicSliderLeft;
using miramu::kMusicSliderThumb;
using miramu::kMusicSliderTop;
using miramu::kMusicSliderTravel;
using miramu::kMusicSound;
using miramu::kMusicStopAt;
using miramu::kMusicThumbnailArea;
using miramu::kMusicTypeFile;
using miramu::kMusicViewBackground;
using miramu::kPageSize;
using miramu::MusicAnimationFile;
using miramu::MusicButtonFile;
using miramu::MusicThumbnailFile;
using miramu::MusicViewFile;

using tools::synth::Mix;
using tools::synth::Note;
using tools::synth::Tone;
using tools::synth::Waveform;

// The clock's black window, around the launcher's digits.
constexpr QRect kClockArea(292, 94, 102, 45);

// Accent for frames, button bodies, the slider and the character's body; shades come from
// lighter() and darker().
const QColor kAccent(0x6C, 0xB4, 0xF0);
// Lit-segment colour shared by the digit sheet and the colon, so the clock reads as one display.
const QColor kDigitInk(0x7C, 0xF0, 0xFF);

// The track: 32 bars of 4 beats at 96 per minute (80 s) and a short fade.
constexpr double kBeat = 60.0 / 96;
// Both the chord cycle (bar % 8) and the melody's phrase choice (bar / 8) divide this count
// evenly, so 32 bars give four whole chord cycles and each of the four phrases once.
constexpr int kBars = 32;

// ---- pictures --------------------------------------------------------------------------

QImage PageCanvas() {
    // Shared base of the page and the view background, so both have the same starry ground.
    QImage image = BlankPicture(kPageSize, Qt::black);
    QPainter painter(&image);
    // One flat colour under the stars: a gradient would band once reduced to a GIF palette.
    DrawNightSky(painter, image.rect(), kPageColour, kPageColour, 90, 41);
    return image;
}

enum class PlayIcon { Pause, Play, Stop };

// One code path serves both states: pressed shifts the drawing 1 px down-right and darkens every
// colour with darker(140), about 71% brightness, while darker(100) returns the colour unchanged.
QImage PlayerFace(PlayIcon icon, bool pressed) {
    QImage image = BlankPicture(kMusicPlayPauseArea.size(), kPageColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed) painter.translate(1, 1);
    const int darker = pressed ? 140 : 100;
    // The 1.5 px inset keeps the 1.2 px outline inside the image even after the pressed 1 px
    // shift.
    const QRectF body(1.5, 1.5, kMusicPlayPauseArea.size().width() - 3.0,
                      kMusicPlayPauseArea.size().height() - 3.0);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, kAccent.lighter(120).darker(darker));
    fill.setColorAt(1.0, kAccent.darker(220).darker(darker));
    QPainterPath outline;
    outline.addRoundedRect(body, 7, 7);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(kAccent.lighter(160).darker(darker), 1.2));
    painter.drawPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::white).darker(darker));
    const QPointF centre = body.center();
    // Glyphs are placed around the body's centre; pause is two 5 px bars spanning x −7 … +7 with a
    // 4 px gap.
    switch (icon) {
        case PlayIcon::Pause:
            painter.drawRect(QRectF(centre.x() - 7, centre.y() - 8, 5, 16));
            painter.drawRect(QRectF(centre.x() + 2, centre.y() - 8, 5, 16));
            break;
        case PlayIcon::Play:
            painter.drawPolygon(QPolygonF(
                {centre + QPointF(-6, -9), centre + QPointF(-6, 9), centre + QPointF(9, 0)}));
            break;
        case PlayIcon::Stop:
            painter.drawRect(QRectF(centre.x() - 7, centre.y() - 7, 14, 14));
            break;
    }
    return image;
}

QImage SliderThumb() {
    QImage image = BlankPicture(QSize(kMusicSliderThumb, kMusicSliderThumb), kPageColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient's white centre sits at the fixed point (7, 6) rather than at the knob's middle.
    QRadialGradient knob(QPointF(7, 6), 11);
    knob.setColorAt(0.0, Qt::white);
    knob.setColorAt(1.0, kAccent.darker(150));
    painter.setBrush(knob);
    painter.setPen(QPen(kAccent.lighter(150), 1));
    painter.drawEllipse(QRectF(1, 1, kMusicSliderThumb - 2, kMusicSliderThumb - 2));
    return image;
}

// The page: a framed place for the thumbnail, the clock's black panel, the slider's groove,
// and the pressed looks of the stop, menu and exit buttons at their places.
QImage PageBackground() {
    QImage image = PageCanvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGlowingText(painter, QRect(20, 14, 380, 40), QStringLiteral("ミュージック・プレーヤー"),
                    CaptionFont(26), Qt::white, kAccent);
    DrawFrame(painter, QRectF(kMusicThumbnailArea.adjusted(-8, -8, 8, 8)), QColor(0x10, 0x14, 0x34),
              kAccent);
    DrawFrame(painter, QRectF(kClockArea.adjusted(-6, -6, 6, 6)), QColor(0x10, 0x14, 0x34),
              kAccent);
    painter.fillRect(kClockArea, Qt::black);
    painter.setPen(QColor(0xC8, 0xD8, 0xF0));
    painter.setFont(CaptionFont(13, false));
    painter.drawText(QRect(286, 150, 116, 20), Qt::AlignCenter, QStringLiteral("いまの時刻"));
    painter.drawText(QRect(20, 280, 380, 80), Qt::TextWordWrap,
                     QStringLiteral("曲の途中で絵が届くと、ここに小さく表示されます。"
                                    "絵をクリックすると大きく見られます。"));

    DrawFrame(painter, QRectF(12, 376, 576, 42), kPageColour, kAccent.darker(150));
    // The groove runs at the thumb's vertical middle, so a thumb drawn at kMusicSliderTop sits
    // centred on it; the thick dark line is drawn first and the thin accent line over it, both 4
    // px in from each end of the travel.
    const double groove = kMusicSliderTop + kMusicSliderThumb / 2.0;
    painter.setPen(QPen(QColor(0x30, 0x3C, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(kMusicSliderLeft + 4, groove),
                     QPointF(kMusicSliderLeft + kMusicSliderTravel - 4, groove));
    painter.setPen(QPen(kAccent.darker(130), 1));
    painter.drawLine(QPointF(kMusicSliderLeft + 4, groove),
                     QPointF(kMusicSliderLeft + kMusicSliderTravel - 4, groove));
    // The pressed stop, menu and exit looks exist only here; their unpressed looks are written as
    // button files 5, 7 and 8.
    painter.drawImage(kMusicStopAt, PlayerFace(PlayIcon::Stop, true));
    painter.drawImage(kMusicMenuArea.topLeft(), ButtonFace(kMenuFace, true));
    painter.drawImage(kMusicExitArea.topLeft(), ButtonFace(kExitFace, true));
    // The animation area is left plain black; the character animations are written as separate
    // GIFs.
    painter.fillRect(kMusicAnimationArea, Qt::black);
    return image;
}

// Only a starry ground and a closing hint near the bottom; the view pictures themselves are
// separate files.
QImage ViewBackground() {
    QImage image = PageCanvas();
    QPainter painter(&image);
    painter.setPen(QColor(0xC8, 0xD8, 0xF0));
    painter.setFont(CaptionFont(14, false));
    painter.drawText(QRect(0, 392, kPageSize.width(), 24), Qt::AlignCenter,
                     QStringLiteral("クリックすると閉じます"));
    return image;
}

// Seven-segment digits, lit on black like the clock's panel.
QImage DigitSheet() {
    // A strip one digit wide and ten tall: digit d's cell starts at y = d × digit height.
    QImage image =
        BlankPicture(QSize(kMusicDigitSize.width(), kMusicDigitSize.height() * 10), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Segments a ... g of each digit, as bits.
    static constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Segment ends: x from 3 to 16, y at 3 (top), 16.5 (middle) and 30 (bottom).
    const double l = 3, r = 16, t = 3, m = 16.5, b = 30;
    // Lines in bit order: top, upper right, lower right, bottom, lower left, upper left, middle.
    const QLineF lines[7] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                             {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
    for (int d = 0; d < 10; ++d) {
        for (int s = 0; s < 7; ++s) {
            // Bit s of the digit's mask lights lines[s]; unlit segments are still drawn in a dark
            // teal, so the full figure-eight always shows faintly.
            const bool lit = (kSegments[d] >> s) & 1;
            painter.setPen(
                QPen(lit ? kDigitInk : QColor(0x0C, 0x20, 0x26), 3, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(lines[s].translated(0, kMusicDigitSize.height() * d));
        }
    }
    return image;
}

QImage Colon() {
    QImage image = BlankPicture(kMusicColonArea.size(), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDigitInk);
    // Two dots at y 11 and 23, either side of the segments' middle at 16.5.
    painter.drawEllipse(QPointF(3.5, 11), 2, 2);
    painter.drawEllipse(QPointF(3.5, 23), 2, 2);
    return image;
}

// The two states differ only in ink colour; WriteMusicPlayer writes the lit one as caption frame 0
// and the dim one as frame 1.
QImage CaptionFrame(bool lit) {
    QImage image = BlankPicture(kMusicCaptionArea.size(), kPageColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = lit ? QColor(0xFF, 0xE0, 0x60) : QColor(0x90, 0x80, 0x40);
    DrawFrame(painter, QRectF(1, 1, 86, 22), QColor(0x20, 0x20, 0x10), ink);
    painter.setPen(ink);
    painter.setFont(CaptionFont(13));
    painter.drawText(QRect(0, 0, 88, 24), Qt::AlignCenter, QStringLiteral("▲ クリック"));
    return image;
}

enum class Scene { Moonlit, Seaside };

// A scene painted to any size, so that its thumbnail and its view agree.
QImage Scene(Scene kind, QSize size) {
    QImage image = BlankPicture(size, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is a fraction of w and h, which is what lets one scene be painted at
    // any size.
    const double w = size.width();
    const double h = size.height();
    if (kind == Scene::Moonlit) {
        DrawNightSky(painter, image.rect(), QColor(0x04, 0x06, 0x1C), QColor(0x30, 0x28, 0x66),
                     size.width() * size.height() / 1500, 7);
        QRadialGradient moon(QPointF(w * 0.7, h * 0.28), h * 0.12);
        moon.setColorAt(0.0, QColor(0xFF, 0xF8, 0xD8));
        moon.setColorAt(1.0, QColor(0xF0, 0xD8, 0x90));
        painter.setPen(Qt::NoPen);
        painter.setBrush(moon);
        painter.drawEllipse(QPointF(w * 0.7, h * 0.28), h * 0.1, h * 0.1);
        QPainterPath town;
        town.moveTo(0, h);
        // One roof height per eighth of the width; each step draws a flat top from k/8 to (k+1)/8,
        // giving a stepped skyline that the path closes along the bottom edge.
        const double roofs[] = {0.72, 0.6, 0.66, 0.52, 0.7, 0.58, 0.64, 0.74};
        for (int k = 0; k < 8; ++k) {
            town.lineTo(w * k / 8, h * roofs[k]);
            town.lineTo(w * (k + 1) / 8, h * roofs[k]);
        }
        town.lineTo(w, h);
        painter.setBrush(QColor(0x0A, 0x0A, 0x18));
        painter.drawPath(town);
        painter.setBrush(QColor(0xFF, 0xD8, 0x70));
        for (int k = 0; k < 8; ++k) {
            // One lit window per building, 0.35 of a segment in and 0.06 h below its roof; at
            // 520×360 a segment is 65 px and each window is 13×12 px.
            const double x = w * (k + 0.35) / 8;
            painter.drawRect(QRectF(x, h * (roofs[k] + 0.06), w / 40, h / 30));
        }
    } else {
        QLinearGradient sky(0, 0, 0, h * 0.6);
        sky.setColorAt(0.0, QColor(0x40, 0x30, 0x80));
        sky.setColorAt(0.6, QColor(0xF0, 0x80, 0x60));
        sky.setColorAt(1.0, QColor(0xFF, 0xC8, 0x70));
        painter.fillRect(QRectF(0, 0, w, h * 0.6), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xE8, 0xA0));
        // The sun is centred on the horizon at 0.6 h, and the sea filled afterwards covers its
        // lower half.
        painter.drawEllipse(QPointF(w * 0.4, h * 0.6), h * 0.12, h * 0.12);
        QLinearGradient sea(0, h * 0.6, 0, h);
        sea.setColorAt(0.0, QColor(0x30, 0x50, 0x90));
        sea.setColorAt(1.0, QColor(0x10, 0x18, 0x40));
        painter.fillRect(QRectF(0, h * 0.6, w, h * 0.4), sea);
        // Line width grows with height but never drops below 1 px: 2.5 px at 500 high.
        painter.setPen(QPen(QColor(0xFF, 0xD0, 0x90), std::max(1.0, h / 200)));
        // Reflection line k lies at (0.6 + 0.06k) h with half-width 0.03k w, so the six lines
        // widen downward; k = 6 sits at 0.96 h and spans 0.36 w.
        for (int k = 1; k <= 6; ++k) {
            const double y = h * (0.6 + 0.06 * k);
            painter.drawLine(QPointF(w * 0.4 - w * 0.03 * k, y),
                             QPointF(w * 0.4 + w * 0.03 * k, y));
        }
    }
    return image;
}

QImage Thumbnail(const QImage& picture, const QString& caption) {
    // Painting the copy leaves the caller's picture unchanged, because QImage detaches on write.
    QImage image = picture;
    QPainter painter(&image);
    // A 26 px black band at alpha 150 along the bottom keeps the white caption readable over any
    // scene.
    painter.fillRect(QRect(0, image.height() - 26, image.width(), 26), QColor(0, 0, 0, 150));
    painter.setPen(Qt::white);
    painter.setFont(CaptionFont(13));
    painter.drawText(QRect(0, image.height() - 26, image.width(), 26), Qt::AlignCenter, caption);
    return image;
}

// Written as thumbnail 0, the picture used when no numbered preview applies.
QImage DefaultThumbnail() {
    QImage image = BlankPicture(kMusicThumbnailArea.size(), Qt::black);
    QPainter painter(&image);
    DrawNightSky(painter, image.rect(), QColor(0x10, 0x18, 0x40), QColor(0x08, 0x0A, 0x20), 25, 3);
    DrawItemIcon(painter, ItemIcon::Music, QRectF(27, 30, 80, 80), Qt::white, kAccent);
    painter.setPen(QColor(0xC8, 0xD8, 0xF0));
    painter.setFont(CaptionFont(12, false));
    painter.drawText(QRect(4, 118, 126, 40), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("ゆっくり聴いてね"));
    return image;
}

// ---- character animations --------------------------------------------------------------

struct Pose {
    // With y growing downward, 200 hangs the left arm just outward of straight down and 160 does
    // the same for the right.
    double leftArm = 200;  // degrees from straight up, clockwise
    double rightArm = 160;
    double lift = 0;  // pixels the whole body rises
    double tilt = 0;  // degrees the head leans
    bool eyesClosed = false;
};

struct Animation {
    QColor top, bottom;  // the sky behind the character
    const char* caption;
    Pose (*pose)(double phase);  // phase 0 ... 1 over the loop
    const char* extra;           // drawn above the character, rising with the phase
};

// Phase is frame / 8, so it runs from 0 to 0.875 and never reaches 1; the loop's first pose is not
// repeated at its end.
constexpr int kFrames = 8;
constexpr double kPi = std::numbers::pi;

Pose Waving(double p) {
    // The right arm swings between 0° and 80° from straight up, once per loop.
    return {.leftArm = 200, .rightArm = 40 + 40 * std::sin(2 * kPi * p)};
}
Pose Hopping(double p) {
    // Lift follows |sin|, so the body bounces twice per loop while the arms swing in opposite
    // ways: left 180–280°, right 80–180°.
    const double s = std::sin(2 * kPi * p);
    return {.leftArm = 230 - 50 * s, .rightArm = 130 + 50 * s, .lift = 14 * std::abs(s)};
}
Pose Nodding(double p) {
    return {.leftArm = 190, .rightArm = 170, .tilt = 12 * std::sin(2 * kPi * p)};
}
Pose Stretching(double p) {
    // s eases 0 → 1 → 0 (1 at phase 0.5), taking the arms to 330° and 30°, above the head, while
    // the body rises 4 px.
    const double s = 0.5 - 0.5 * std::cos(2 * kPi * p);
    return {.leftArm = 200 + 130 * s, .rightArm = 160 - 130 * s, .lift = 4 * s};
}
Pose Sleeping(double p) {
    // Eyes shut and the head leaned 18°; the 2 px rise and fall is the only motion.
    return {.leftArm = 200,
            .rightArm = 160,
            .lift = 2 * std::sin(2 * kPi * p),
            .tilt = 18,
            .eyesClosed = true};
}
Pose Stargazing(double p) {
    return {.leftArm = 200, .rightArm = 30 + 10 * std::sin(2 * kPi * p), .tilt = -10};
}

// Written as animation files 1 to 6 in this order; entries k and k + 3 share sky colours, giving
// three pairs of skies.
const Animation kAnimations[] = {
    {QColor(0x60, 0xA8, 0xF0), QColor(0xC8, 0xE8, 0xFF), "おはよう！", Waving, "♪"},
    {QColor(0xF0, 0x90, 0x50), QColor(0xFF, 0xD8, 0xA0), "のんびり", Nodding, "♪"},
    {QColor(0x06, 0x08, 0x24), QColor(0x28, 0x20, 0x58), "おやすみ…", Sleeping, "Z"},
    {QColor(0x60, 0xA8, 0xF0), QColor(0xC8, 0xE8, 0xFF), "ノリノリ！", Hopping, "♫"},
    {QColor(0xF0, 0x90, 0x50), QColor(0xFF, 0xD8, 0xA0), "うーん…", Stretching, "♫"},
    {QColor(0x06, 0x08, 0x24), QColor(0x28, 0x20, 0x58), "星がきれい", Stargazing, "☆"},
};

void DrawArm(QPainter& painter, QPointF shoulder, double degrees) {
    const double radians = degrees * kPi / 180;
    // Arms are 34 px long; −cos is used because y grows downward, so 0° points up, 90° right and
    // 180° down. At 160° the hand lands at (+11.6, +31.9).
    const QPointF hand = shoulder + QPointF(34 * std::sin(radians), -34 * std::cos(radians));
    painter.setPen(QPen(QColor(0xF8, 0xD8, 0xC0), 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
}

QImage AnimationFrame(const Animation& animation, int frame) {
    const double phase = static_cast<double>(frame) / kFrames;
    const Pose pose = animation.pose(phase);
    QImage image = BlankPicture(kMusicAnimationArea.size(), Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0.0, animation.top);
    sky.setColorAt(1.0, animation.bottom);
    painter.fillRect(image.rect(), sky);
    // Green ground band from y 300, 69 px tall; the caption is drawn over it later.
    painter.fillRect(QRect(0, 300, image.width(), 69), QColor(0x38, 0x60, 0x38));

    const double cx = image.width() / 2.0;
    // Lift moves the whole figure, because every part is measured upward from groundY.
    const double groundY = 300 - pose.lift;
    // Body, legs, arms, head.
    painter.setPen(QPen(QColor(0x30, 0x30, 0x60), 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cx - 12, groundY - 48), QPointF(cx - 14, groundY - 4));
    painter.drawLine(QPointF(cx + 12, groundY - 48), QPointF(cx + 14, groundY - 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent.darker(110));
    // The body spans groundY −120 to −44, with the legs below it and the shoulders at −108.
    painter.drawRoundedRect(QRectF(cx - 26, groundY - 120, 52, 76), 18, 18);
    DrawArm(painter, QPointF(cx - 22, groundY - 108), pose.leftArm);
    DrawArm(painter, QPointF(cx + 22, groundY - 108), pose.rightArm);
    // save/restore confines the head's rotation to the head, so the sign and caption drawn later
    // stay upright.
    painter.save();
    painter.translate(cx, groundY - 152);
    painter.rotate(pose.tilt);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF8, 0xD8, 0xC0));
    painter.drawEllipse(QPointF(0, 0), 34, 34);
    painter.setBrush(QColor(0x50, 0x30, 0x20));
    // Qt takes these angles in sixteenths of a degree; the hair chord spans 20° to 160° across the
    // top of the head.
    painter.drawChord(QRectF(-36, -38, 72, 60), 20 * 16, 140 * 16);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    if (pose.eyesClosed) {
        painter.drawLine(QPointF(-16, 4), QPointF(-6, 4));
        painter.drawLine(QPointF(6, 4), QPointF(16, 4));
    } else {
        painter.setBrush(QColor(0x20, 0x20, 0x30));
        painter.drawEllipse(QPointF(-11, 4), 3, 4);
        painter.drawEllipse(QPointF(11, 4), 3, 4);
    }
    painter.setBrush(Qt::NoBrush);
    // The mouth is the lower arc from 200° to 340°.
    painter.drawArc(QRectF(-8, 8, 16, 10), 200 * 16, 140 * 16);
    painter.restore();

    // The floating sign rises and fades over the loop.
    QColor ink = QColor(0xFF, 0xFF, 0xFF);
    // The sign fades from alpha 1 at frame 0 to 0.3875 at frame 7, and its box rises 50 × phase,
    // from y 90 to 46.25.
    ink.setAlphaF(1.0 - 0.7 * phase);
    painter.setPen(ink);
    painter.setFont(CaptionFont(26));
    painter.drawText(QRectF(cx + 20, 90 - 50 * phase, 60, 40), Qt::AlignCenter,
                     QString::fromUtf8(animation.extra));
    painter.setPen(Qt::white);
    painter.setFont(CaptionFont(18));
    painter.drawText(QRect(0, 318, image.width(), 40), Qt::AlignCenter,
                     QString::fromUtf8(animation.caption));
    return image;
}

// Eight frames, each with a delay value of 120; a failing write is thrown as std::runtime_error
// carrying the GIF writer's message.
void WriteAnimation(const std::filesystem::path& path, const Animation& animation) {
    std::vector<tools::GifFrame> frames;
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back({AnimationFrame(animation, frame), 120});
    std::string error;
    if (!tools::WriteGifAnimation(path, frames, error)) throw std::runtime_error(error);
}

// ---- the track -------------------------------------------------------------------------

// Eight bars of chords repeated four times; the melody changes every eight bars and the
// drums come in for the middle.
Samples Track() {
    // 32 bars × 4 beats × 0.625 s = 80 s, plus 2 s after the last bar for releases, echo and fade:
    // 82 s in all.
    Mix mix(kSoundRate, kBars * 4 * kBeat + 2.0);
    // Eight rows of three pitch numbers, chosen by bar % 8.
    const int chords[8][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62},
                              {57, 60, 64}, {50, 53, 57}, {52, 56, 59}, {52, 56, 59}};
    std::vector<Note> pads, bass, arpeggio, melody;
    const int phrases[4][8] = {{76, 74, 72, 71, 72, 74, 76, 79},
                               {81, 79, 76, 74, 76, 77, 76, 71},
                               {72, 76, 79, 81, 79, 77, 76, 74},
                               {76, 74, 72, 71, 69, 71, 72, 69}};
    // Note starts and lengths here are counted in beats (bar × 4), and kBeat is passed with each
    // part to PlayNotes.
    for (int bar = 0; bar < kBars; ++bar) {
        const int* chord = chords[bar % 8];
        const double start = bar * 4.0;
        for (int k = 0; k < 3; ++k)
            pads.push_back({start, 4, chord[k]});
        // Two half-bar bass notes on each chord's first number, 12 below it.
        bass.push_back({start, 2, chord[0] - 12});
        bass.push_back({start + 2, 2, chord[0] - 12});
        for (int step = 0; step < 8; ++step)
            arpeggio.push_back({start + step * 0.5, 0.5, chord[step % 3] + 12});
        // Example, bar 10: phrase 1, so the notes are phrase[2] = 76 at beat 40, phrase[5] = 77 at
        // beat 42 and phrase[7] = 71 at beat 43.
        const int* phrase = phrases[(bar / 8) % 4];
        melody.push_back({start, 1.5, phrase[(bar % 8)]});
        melody.push_back({start + 2, 1, phrase[(bar + 3) % 8]});
        melody.push_back({start + 3, 1, phrase[(bar + 5) % 8]});
    }
    using tools::synth::PlayNotes;
    PlayNotes(mix, pads, kBeat,
              {.waveform = Waveform::Saw,
               .volume = 0.1,
               .lowpass = 900,
               .envelope = {.attack = 0.4, .decay = 0.5, .sustain = 0.8, .release = 0.6}});
    PlayNotes(mix, bass, kBeat,
              {.waveform = Waveform::Sine,
               .volume = 0.35,
               .envelope = {.attack = 0.01, .decay = 0.3, .sustain = 0.6, .release = 0.2}});
    PlayNotes(mix, arpeggio, kBeat,
              {.waveform = Waveform::Triangle,
               .volume = 0.12,
               .envelope = {.attack = 0.002, .decay = 0.2, .sustain = 0.2, .release = 0.2}});
    PlayNotes(mix, melody, kBeat,
              {.waveform = Waveform::Square,
               .volume = 0.16,
               .pulseWidth = 0.3,
               .vibratoRate = 5,
               .vibratoDepth = 0.08,
               .lowpass = 2500,
               .envelope = {.attack = 0.01, .decay = 0.2, .sustain = 0.6, .release = 0.3}});
    const Tone hat{.waveform = Waveform::Noise,
                   .frequency = 8000,
                   .duration = 0.02,
                   .volume = 0.08,
                   .lowpass = 7000,
                   .envelope = {.attack = 0.001, .decay = 0.04, .sustain = 0.1, .release = 0.03}};
    // Beats 32 to 95 are bars 8 to 23 (20 s to 60 s), with hits on each beat and off-beat: 128
    // hits.
    for (int beat = 8 * 4; beat < 24 * 4; ++beat) {
        mix.Add(hat, beat * kBeat);
        mix.Add(hat, (beat + 0.5) * kBeat);
    }
    // The echo delay is three quarters of a beat, 0.46875 s.
    mix.Echo(kBeat * 0.75, 0.2);
    return tools::synth::FinishedPcm16(mix, 0.7);
}

}  // namespace

void WriteMusicPlayer(const std::filesystem::path& folder) {
    // Each line pairs a time in milliseconds with a preview number, * meaning none. Preview 1
    // covers 15–35 s and preview 2 covers 45–65 s, matching thumbnail and view files 1 and 2
    // below; the closing 80000 equals the 80 s of bars in Track.
    WriteText(folder / kMusicTypeFile,
              {QStringLiteral("// 音楽プレーヤー: 再生位置 (ミリ秒),プレビュー番号 (* はなし)"),
               QStringLiteral("0,*"), QStringLiteral("15000,1"), QStringLiteral("35000,*"),
               QStringLiteral("45000,2"), QStringLiteral("65000,*"),
               QStringLiteral("// 曲の終わり"), QStringLiteral("80000,*")});
    // Three pairs in milliseconds, one per part of the day as their comment lines name; night gets
    // 8 s and 3 s, the other two 6 s and 4 s.
    WriteText(
        folder / kMusicDurationsFile,
        {QStringLiteral("// キャラクターのアニメーション: 一つ目の時間,二つ目の時間 (ミリ秒)"),
         QStringLiteral("// 朝と昼 (6時〜14時)"), QStringLiteral("6000,4000"),
         QStringLiteral("// 夕方 (15時〜18時)"), QStringLiteral("6000,4000"),
         QStringLiteral("// 夜 (19時〜5時)"), QStringLiteral("8000,3000")});
    WriteSound(folder / kMusicSound, Track());

    WritePicture(folder / kMusicPageBackground, PageBackground());
    WritePicture(folder / kMusicViewBackground, ViewBackground());
    WritePicture(folder / kMusicCaptionFrames[0], CaptionFrame(true));
    WritePicture(folder / kMusicCaptionFrames[1], CaptionFrame(false));
    WritePicture(folder / kMusicDigitSheet, DigitSheet());
    WritePicture(folder / kMusicColon, Colon());
    // The default preview takes number 0, so the numbered scenes start at 1.
    WritePicture(folder / MusicThumbnailFile(0).toStdString(), DefaultThumbnail());
    // The same Scene call at two sizes: the thumbnail adds a caption band, and the 520×360 view
    // has none.
    WritePicture(
        folder / MusicThumbnailFile(1).toStdString(),
        Thumbnail(Scene(Scene::Moonlit, kMusicThumbnailArea.size()), QStringLiteral("月夜の街")));
    WritePicture(folder / MusicViewFile(1).toStdString(), Scene(Scene::Moonlit, QSize(520, 360)));
    WritePicture(
        folder / MusicThumbnailFile(2).toStdString(),
        Thumbnail(Scene(Scene::Seaside, kMusicThumbnailArea.size()), QStringLiteral("夕暮れの海")));
    // Larger than the page: the view is centred and the page cuts its edges.
    WritePicture(folder / MusicViewFile(2).toStdString(), Scene(Scene::Seaside, QSize(700, 500)));

    // Button numbering: 1–2 unpressed pause and play, 3–4 pressed pause and play, 5 unpressed
    // stop, 6 slider thumb, 7–8 unpressed menu and exit.
    WritePicture(folder / MusicButtonFile(1).toStdString(), PlayerFace(PlayIcon::Pause, false));
    WritePicture(folder / MusicButtonFile(2).toStdString(), PlayerFace(PlayIcon::Play, false));
    WritePicture(folder / MusicButtonFile(3).toStdString(), PlayerFace(PlayIcon::Pause, true));
    WritePicture(folder / MusicButtonFile(4).toStdString(), PlayerFace(PlayIcon::Play, true));
    WritePicture(folder / MusicButtonFile(5).toStdString(), PlayerFace(PlayIcon::Stop, false));
    WritePicture(folder / MusicButtonFile(6).toStdString(), SliderThumb());
    WritePicture(folder / MusicButtonFile(7).toStdString(), ButtonFace(kMenuFace, false));
    WritePicture(folder / MusicButtonFile(8).toStdString(), ButtonFace(kExitFace, false));
    // k runs from 1 to 6, writing animation file k from kAnimations[k − 1]; a failing GIF throws
    // and stops here.
    for (int k = 1; k <= std::ssize(kAnimations); ++k)
        WriteAnimation(folder / MusicAnimationFile(k).toStdString(), kAnimations[k - 1]);
}

}  // namespace tools::launcher_data
