#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "data/page_layout.h"

namespace miramu {

struct GalleryState;

// The finale's window (kFinaleWindow), in which the shuffle shows random entries and
// the reel rolls from the entry before the chosen one to the chosen one. An entry shows as
// its P picture over its T picture; an entry with no picture (never shown, or no such
// entry) shows black.

inline constexpr QSize kReelWindowSize = kFinaleWindow.size();
inline constexpr int kReelFrames = kReelWindowSize.height() + 1;

// Entry e's two pictures drawn into `target` with the window's top-left corner at
// `windowAt`, each over a black area of its copy extent.
void DrawEntryWindow(QImage& target, QPoint windowAt, const GalleryState& gallery, int e);

// The entry the reel starts from: the one before `chosen`, or the last after the first.
int ReelStartEntry(const GalleryState& gallery, int chosen);
// A strip twice the window's height: the chosen entry on top, the start entry below it.
QImage ReelStrip(const GalleryState& gallery, int chosen);
// Frame `n` (250 down to 0) of the reel: the strip's window starting at row n.
QImage ReelFrame(const QImage& strip, int n);

}  // namespace miramu
