#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "data/data_files.h"
#include "data/data_folders.h"

namespace miramu {

class TextFile;

// The text files of a type A folder, taken apart without touching the screen. Each parser
// stops at the end of its file, whatever the file lacks, and never reads outside it.

// The entries of "TYPEA.DAT": E counted first (lines whose first character is "*"), then per
// entry a scores line and the three comment blocks closed by "$", "#" and "*".
struct GalleryEntries {
    int counted = 0;                               // the lines that begin with "*"
    std::array<std::vector<int>, 3> scores;        // one element per entry read
    std::array<std::vector<QString>, 3> comments;  // every line followed by CR LF
    int Read() const { return static_cast<int>(scores[0].size()); }
};

// Fills `entries` one entry at a time, so that what was read before a malformed scores
// line (which raises DataError) stays usable. An entry counts once its scores line is read.
void ParseGalleryEntries(const TextFile& file, GalleryEntries& entries);

// "AniInf.dat": eight lines of three step durations (ms), for high counts 1, 2, 3.
using StepDurations = std::array<std::array<int, 3>, 8>;
// Fills `durations` one number at a time, so that what was read before a bad number (which
// raises DataError) stays, as the lines of a file shorter than eight lines do before
// DataError names the file.
void ParseStepDurations(const TextFile& file, StepDurations& durations);
StepDurations ParseStepDurations(const TextFile& file);
// The longest a step of the judging show waits; the show disables every way out until it
// ends, so a longer duration is cut to this.
inline constexpr int kLongestStepMs = 60000;

// "Picture.dat": line e lists entry e's pictures. Entries beyond the file's lines get an
// empty list; the result always holds `entryCount` + 1 lists (index 0 unused).
std::vector<QStringList> ParsePictureLists(const TextFile& file, int entryCount);

// "CP.DAT": the last line that is neither a comment nor empty; none gives nullopt.
std::optional<int> ParseChosenEntry(const TextFile& file);

// The gallery music in the folder, spelt the same wherever it is played, because the
// completion router compares the player's file name as an exact string.
inline QString GalleryMusicPath(const QString& folder) {
    return folder + kGalleryMusic;
}

// How the viewer reads a listed name, from its upper-cased form: "J" JPEG, else "G" GIF;
// nullopt when it holds neither letter.
std::optional<PictureKind> ViewerPictureKind(const QString& name);

}  // namespace miramu
