#include "data/show_reader.h"

#include "data/data_folders.h"
#include "platform/data_error.h"
#include "platform/text_file.h"

namespace miramu {

// Mended: each line decoded and kept its own copy of its overlay, so a long file naming one
// overlay took gigabytes; the copies are shared, within one limit for the show.
void ReadShowLines(const TextFile& file, const QString& folder, std::vector<ShowLine>& lines) {
    ShowOverlays overlays;
    for (const TextLine& line : file.DataLines()) {
        ShowLine read = ReadShowLine(line, folder);
        if (read.blinks) read.overlay = overlays.Load(read.overlayPath);
        lines.push_back(std::move(read));
    }
}

QImage ShowOverlays::Load(const QString& path) {
    const QString key = path.toUpper();
    if (const auto found = decoded_.constFind(key); found != decoded_.cend()) return *found;
    const QImage overlay = LoadBitmapFile(path, BitmapKind::Gif);
    const qint64 pixels = qint64{overlay.width()} * overlay.height();
    if (pixels_ + pixels > maxPixels_) {
        throw DataError(QStringLiteral("重ねる画像が合わせて大きすぎます (上限 %1 画素)。\n%2")
                            .arg(maxPixels_)
                            .arg(path));
    }
    pixels_ += pixels;
    decoded_.insert(key, overlay);
    return overlay;
}

// "time,picture,*" or "time,picture,file,interval,x,y,w,h".
ShowLine ReadShowLine(const TextLine& line, const QString& folder) {
    Fields fields = line.Split();
    ShowLine result;
    result.lineNumber = line.number;
    result.time = fields.NextInt();
    result.picture = fields.NextInt();
    // Mended: any rest that holds "*" is a line without overlay and without blinking; a
    // rest that was not exactly "*" used to blink a missing overlay.
    if (fields.Rest().find('*') != std::string::npos) return result;
    result.blinks = true;
    result.overlayPath = folder + fields.NextText();
    result.interval = fields.Next();
    const int x = fields.NextInt();
    const int y = fields.NextInt();
    const int width = fields.NextInt();
    const int height = fields.RestInt();
    fields.RequireRect(x, y, width, height);
    result.place = QRect(x, y, width, height);
    return result;
}

}  // namespace miramu
