#include "data/gallery_reader.h"

#include <algorithm>

#include "platform/data_error.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

// The lines that close comment blocks 1, 2 and 3.
constexpr const char* kBlockEnds[] = {"$", "#", "*"};

}  // namespace

// Mended: a block without its closing line, or an E counted too high by a "*"-led comment
// line, ends the reading at the end of the file instead of running past it; the entries
// whose scores line was read are kept.
void ParseGalleryEntries(const TextFile& file, GalleryEntries& entries) {
    const std::vector<TextLine>& lines = file.Lines();
    for (const TextLine& line : lines) {
        if (!line.bytes.empty() && line.bytes[0] == '*') ++entries.counted;
    }
    std::size_t next = 0;
    for (int e = 1; e <= entries.counted; ++e) {
        while (next < lines.size() && (lines[next].IsEmpty() || lines[next].IsComment()))
            ++next;
        if (next == lines.size()) return;
        Fields fields = lines[next++].Split();
        const int s1 = fields.NextInt();
        const int s2 = fields.NextInt();
        const int s3 = fields.RestInt();
        entries.scores[0].push_back(s1);
        entries.scores[1].push_back(s2);
        entries.scores[2].push_back(s3);
        for (int judge = 0; judge < 3; ++judge) {
            QString comment;
            while (next < lines.size() && lines[next].bytes != kBlockEnds[judge]) {
                comment += lines[next++].Text() + QStringLiteral("\r\n");
            }
            entries.comments[judge].push_back(comment);
            if (next < lines.size()) ++next;  // the closing line
        }
    }
}

// Mended: a file shorter than eight lines is reported naming it, after its lines are read,
// instead of reading past its end.
void ParseStepDurations(const TextFile& file, StepDurations& durations) {
    const std::vector<TextLine>& lines = file.Lines();
    const std::size_t present = std::min(lines.size(), durations.size());
    for (std::size_t step = 0; step < present; ++step) {
        Fields fields = lines[step].Split();
        durations[step][0] = fields.NextInt();
        durations[step][1] = fields.NextInt();
        durations[step][2] = fields.RestInt();
    }
    if (lines.size() < durations.size()) {
        throw DataError(QStringLiteral("行が足りません (8 行必要です)。\n%1 (%2 行)")
                            .arg(file.FileName())
                            .arg(lines.size()));
    }
}

StepDurations ParseStepDurations(const TextFile& file) {
    StepDurations durations{};
    ParseStepDurations(file, durations);
    return durations;
}

// Mended: entries beyond the file's last line get an empty list instead of reading past
// its end.
std::vector<QStringList> ParsePictureLists(const TextFile& file, int entryCount) {
    std::vector<QStringList> lists(static_cast<std::size_t>(std::max(entryCount, 0)) + 1);
    const std::vector<TextLine>& lines = file.Lines();
    for (int e = 1; e <= entryCount && static_cast<std::size_t>(e) <= lines.size(); ++e) {
        Fields fields = lines[static_cast<std::size_t>(e - 1)].Split();
        while (fields.Rest().find(',') != std::string::npos)
            lists[static_cast<std::size_t>(e)] << fields.NextText();
        lists[static_cast<std::size_t>(e)] << fields.RestText();
    }
    return lists;
}

std::optional<int> ParseChosenEntry(const TextFile& file) {
    std::optional<int> chosen;
    for (const TextLine& line : file.DataLines())
        chosen = line.Split().RestInt();
    return chosen;
}

std::optional<PictureKind> ViewerPictureKind(const QString& name) {
    const QString upper = name.toUpper();
    if (upper.contains(QLatin1Char('J'))) return PictureKind::Jpeg;
    if (upper.contains(QLatin1Char('G'))) return PictureKind::Gif;
    return std::nullopt;
}

}  // namespace miramu
