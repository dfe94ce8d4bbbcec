#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image_files.h"

namespace miramu {

class TextFile;
struct TextLine;

// One data line of "TYPEC.DAT": from `time` on, picture `picture` fills the page; an
// overlay may blink on it meanwhile.
struct ShowLine {
    std::int32_t time = 0;
    std::int32_t picture = 0;
    bool blinks = false;
    std::string interval;  // the blink interval in ms, as written; converted when it starts
    QString overlayPath;   // the overlay's file in the item's folder
    QImage overlay;        // decoded by ShowOverlays
    QRect place;
    int lineNumber = 0;
};

// The overlays of one show, each file decoded once however many lines name it, and all of
// them together within a limit (kMaxPixels in the launcher).
class ShowOverlays {
  public:
    static constexpr qint64 kMaxPixels = kMaxPicturePixels;

    explicit ShowOverlays(qint64 maxPixels = kMaxPixels) : maxPixels_(maxPixels) {}

    // The overlay decoded, or the copy decoded before; raises DataError naming the file when
    // it would take the show's overlays beyond the limit.
    QImage Load(const QString& path);

  private:
    qint64 maxPixels_;
    QHash<QString, QImage> decoded_;
    qint64 pixels_ = 0;
};

// A type C item: its sound "C.WAV" and the lines that the pictures follow.
struct Show {
    QString folder;
    QString fileName;  // its "TYPEC.DAT"
    QString sound;
    std::vector<ShowLine> lines;
};

// One data line of "TYPEC.DAT", its overlay named in `folder` but not decoded. A line
// that is not of the form raises DataError.
ShowLine ReadShowLine(const TextLine& line, const QString& folder);
// Every data line of the file with its overlay decoded; a fault raises DataError and
// leaves the lines read before it in `lines`.
void ReadShowLines(const TextFile& file, const QString& folder, std::vector<ShowLine>& lines);

}  // namespace miramu
