/*
 * Checks a data set without running it. Run walks the top-level files, the title, the menu and
 * then each item by its type. It collects errors and warnings as DataProblem entries. RunDataCheck
 * prints each entry with FormatProblem, then a summary, and returns 1 when any error was found.
 * Text, media and pictures all go through FirstVisit, then Locate, then a decode. Reader
 * exceptions are turned into reports, mostly through Guard. Because `visited_` is shared across
 * the whole walk, a file named in several places is checked only the first time.
 */
#include "check/data_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>

#include "data/book_reader.h"
#include "data/data_files.h"
#include "data/data_folders.h"
#include "data/gallery_reader.h"
#include "data/item_types.h"
#include "data/music_timeline.h"
#include "data/page_layout.h"
#include "data/show_reader.h"
#include "data/starter_reader.h"
#include "data/timeline.h"
#include "platform/data_error.h"
#include "platform/data_path.h"
#include "platform/image_files.h"
#include "platform/media_decoder.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

using Kind = DataProblem::Kind;

constexpr int kGalleryAnimations = 9;  // "Ani1.DAT" ... "Ani9.DAT"
constexpr int kGallerySounds = 10;     // "Ani1.WAV" ... "Ani10.WAV"
constexpr int kFinaleSounds = 4;       // "CP1.WAV" ... "CP4.WAV"
// A steps file with fewer lines than this is an error, and its durations are then not read.
constexpr int kGalleryStepLines = 8;   // "AniInf.dat"

// For example, a 32 by 16 image gives "32 x 16".
QString SizeText(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// An empty rectangle takes the film's own size from its corner. Widened, because the
// numbers come from the data set and may be anything.
bool FilmInsidePage(const BookFilm& film) {
    // A width of 0 counts as 1, so only the corner has to lie on the page. Adding in 64 bits keeps
    // x = 2147483000 plus width 1000 from wrapping to a negative right edge.
    const std::int64_t right = std::int64_t{film.x} + std::max(film.width, 1);
    const std::int64_t bottom = std::int64_t{film.y} + std::max(film.height, 1);
    return film.x >= 0 && film.y >= 0 && right <= kPageSize.width() && bottom <= kPageSize.height();
}

// Gives, for example, "blink interval 5 ms is shorter than a display frame (…)", with the frame
// length from kShortestDataIntervalMs.
QString ShorterThanAFrame(const QString& what, int ms) {
    return QStringLiteral("%1 %2 ms is shorter than a display frame (%3 ms)")
        .arg(what)
        .arg(ms)
        .arg(kShortestDataIntervalMs);
}

// How far the file decodes: the time of its last sample or picture, in ms; 0 when it holds
// none.
std::int64_t DecodedLengthMs(MediaDecoder& decoder) {
    const MediaAudioFormat format;
    decoder.EnableAudio(format);
    std::int64_t samples = 0;
    std::int64_t lastFrame = -1;
    while (!decoder.AtEnd()) {
        MediaDecodedChunk chunk;
        decoder.DecodeNext(chunk);
        samples += static_cast<std::int64_t>(chunk.samples.size()) / format.channels;
        for (const MediaVideoFrame& frame : chunk.frames)
            lastFrame = std::max(lastFrame, frame.ms);
    }
    // No picture gives 0. A last picture at 960 ms with a 40 ms frame duration ends at 1000 ms.
    const std::int64_t frameEnd = lastFrame < 0 ? 0 : lastFrame + decoder.FrameDurationMs();
    // The length is whichever ends later, the sound or the pictures; the integer division drops
    // any partial millisecond.
    return std::max(samples * 1000 / format.sampleRate, frameEnd);
}

// Sounds and films are RIFF files: their header gives the length of the whole file.
struct RiffLength {
    qint64 file = 0;
    qint64 declared = 0;
};
std::optional<RiffLength> ReadRiffLength(const QString& path) {
    QFile file(ResolveDataFile(path));
    // A file that cannot be opened, is shorter than 8 bytes or lacks the "RIFF" tag gives nothing,
    // and no problem is reported for it here.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray header = file.read(8);
    if (header.size() < 8 || !header.startsWith("RIFF")) return std::nullopt;
    // For example, a size field of 1000 declares 1008 bytes, so a 900-byte file is reported as cut
    // short.
    return RiffLength{file.size(), qint64{qFromLittleEndian<quint32>(header.constData() + 4)} + 8};
}

// One instance per run: `folder_`, `problems_` and `visited_` live only as long as one Run call.
class DataChecker {
  public:
    std::vector<DataProblem> Run();

  private:
    // Chooses which stream the file must hold and which words its reports use.
    enum class Media { Sound, Film };

    void Report(Kind kind, const QString& path, int line, const QString& message);
    QString Relative(const QString& path) const;
    // False, with the problem reported, when the file is missing; a name that matches only
    // without regard to case is reported too, but found.
    bool Locate(const QString& path, Kind missing, const QString& what);
    // True only the first time a path is seen. The key uses forward slashes, is cleaned and is
    // upper-cased, so "MENU\\a.dat" and "menu/A.DAT" count as one file.
    bool FirstVisit(const QString& path);
    // Runs a reader; a fault it raises is reported. False when it raised one.
    template <typename Read>
    bool Guard(const QString& path, Read read);
    std::optional<TextFile> ReadText(const QString& path);
    // How long the file decodes, in ms; nothing when it was checked before or is faulty.
    std::optional<std::int64_t> CheckMedia(const QString& path, Media media);
    // The picture as the launcher decodes it; null (and a warning) when it would show empty,
    // and null without a word when it was checked before.
    QImage CheckPicture(const QString& path);
    void CheckPageSize(const QString& path);
    void CheckViewerPicture(const QString& path, const QString& listFile, int line);

    void CheckTop();
    void CheckTitle();
    void CheckMenu(const ItemTypes& types);
    void CheckItems(const ItemTypes& types);
    void CheckGallery(const QString& folder);
    int CheckGalleryEntries(const QString& folder);
    void CheckBook(const QString& folder);
    void CheckShow(const QString& folder);
    void CheckOverlay(const ShowLine& show, const QString& path, qint64& pixels);
    void CheckMusic(const QString& folder);
    void CheckTimesInOrder(const Timeline& timeline, const std::vector<TextLine>& lines,
                           const QString& path);
    void CheckStarter(int item);

    // What the launcher copes with but a data set should not rely on: faces that cannot be
    // clicked or that hide other buttons, steps that hold every way out for long, and
    // changes faster than a display frame.
    void CheckSharedFace(const QString& path);
    void CheckStepLengths(const TextFile& steps);
    void CheckAnimationPace(const TextFile& durations);
    void CheckBlinkPace(const QString& path, int line, int intervalMs);
    void CheckMusicStopFace(const QString& folder);

    // The data folder as DataFolder() gives it. Relative strips it from every reported path.
    QString folder_;
    std::vector<DataProblem> problems_;
    // Normalised, upper-cased keys made by FirstVisit.
    QSet<QString> visited_;
};

std::vector<DataProblem> DataChecker::Run() {
    folder_ = DataFolder();
    // Without the folder nothing else is checked: the report holds this single error.
    if (!QFileInfo(folder_).isDir()) {
        Report(Kind::Error, folder_, 0, QStringLiteral("the data folder does not exist"));
        return problems_;
    }
    // A fault that escapes a reader is reported with what was found before it, never lost.
    try {
        // Item types are detected inside the try block, so an exception raised while detecting
        // them is reported too.
        const ItemTypes types = DetectItemTypes(folder_);
        // The order matters: a file that several places name is checked, and reported, under the
        // first of them.
        CheckTop();
        CheckTitle();
        CheckMenu(types);
        CheckItems(types);
    } catch (const std::exception& error) {
        Report(Kind::Error, folder_, 0, QStringLiteral("the check stopped: %1").arg(error.what()));
    }
    return problems_;
}

void DataChecker::Report(Kind kind, const QString& path, int line, const QString& message) {
    problems_.push_back({kind, Relative(path), line, message});
}

QString DataChecker::Relative(const QString& path) const {
    // With folder "/data/" and path "/data/TITLE\\1.DAT", this gives "TITLE/1.DAT". The folder
    // itself becomes ".".
    QString relative = path.startsWith(folder_) ? path.mid(folder_.size()) : path;
    relative.replace('\\', '/');
    return relative.isEmpty() ? QStringLiteral(".") : relative;
}

bool DataChecker::Locate(const QString& path, Kind missing, const QString& what) {
    // An empty result means no file matched. The `missing` kind lets pictures be only a warning
    // while text and media are errors.
    const QString found = ResolveDataFile(path);
    if (found.isEmpty()) {
        Report(missing, path, 0, QStringLiteral("%1 is missing").arg(what));
        return false;
    }
    // Both sides are cleaned and use forward slashes, so only a difference in the name itself
    // raises the warning, and the warning names the file as it was found.
    if (QDir::cleanPath(found) != QDir::cleanPath(QString(path).replace('\\', '/'))) {
        Report(Kind::Warning, path, 0,
               QStringLiteral("found only without regard to case, as \"%1\"").arg(Relative(found)));
    }
    return true;
}

bool DataChecker::FirstVisit(const QString& path) {
    const QString key = QDir::cleanPath(QString(path).replace('\\', '/')).toUpper();
    if (visited_.contains(key)) return false;
    visited_.insert(key);
    return true;
}

template <typename Read>
bool DataChecker::Guard(const QString& path, Read read) {
    try {
        read();
        return true;
    } catch (const NumberFieldError& error) {
        Report(Kind::Error, error.FileName(), error.LineNumber(),
               QStringLiteral("\"%1\" is not a whole number").arg(error.Field()));
    } catch (const RectangleError& error) {
        Report(Kind::Error, error.FileName(), error.LineNumber(),
               QStringLiteral("rectangle %1 has a number beyond %2 from 0")
                   .arg(error.Rectangle())
                   .arg(kMaxRectExtent));
    } catch (const FileTooLarge& error) {
        Report(Kind::Error, path, 0,
               QStringLiteral("file is %1 bytes, more than the limit of %2")
                   .arg(error.Size())
                   .arg(error.Limit()));
    } catch (const PictureTooLarge& error) {
        Report(Kind::Error, path, 0,
               QStringLiteral("picture is %1, beyond the limits of %2 pixels a side and %3 in all")
                   .arg(SizeText(error.Size()))
                   .arg(kMaxPictureSide)
                   .arg(kMaxPicturePixels));
    } catch (const DataError& error) {
        // Newlines are flattened so that each problem prints on one line.
        Report(Kind::Error, path, 0, QString(error.Message()).replace('\n', ' '));
    } catch (const std::bad_alloc&) {
        Report(Kind::Error, path, 0, QStringLiteral("memory ran out while reading it"));
    }
    return false;
}

std::optional<TextFile> DataChecker::ReadText(const QString& path) {
    // A text file that was read before gives nothing, so the caller skips it. A missing text file
    // is an error.
    if (!FirstVisit(path) || !Locate(path, Kind::Error, QStringLiteral("text file")))
        return std::nullopt;
    std::optional<TextFile> file;
    if (!Guard(path, [&] { file = TextFile::Read(path); })) return std::nullopt;
    for (const TextLine& line : file->Lines()) {
        // A replacement character marks bytes that did not decode. Each such line is reported, but
        // the file is still returned.
        if (line.Text().contains(QChar::ReplacementCharacter))
            Report(Kind::Error, path, line.number, QStringLiteral("text is not valid Shift-JIS"));
    }
    return file;
}

std::optional<std::int64_t> DataChecker::CheckMedia(const QString& path, Media media) {
    const bool film = media == Media::Film;
    if (!FirstVisit(path) ||
        !Locate(path, Kind::Error, film ? QStringLiteral("film") : QStringLiteral("sound")))
        return std::nullopt;
    try {
        // The decoder takes a narrow string, so the resolved path is encoded in the platform's
        // file-name encoding.
        MediaDecoder decoder(QFile::encodeName(ResolveDataFile(path)).toStdString());
        if (film ? !decoder.HasVideo() : !decoder.HasAudio()) {
            Report(Kind::Error, path, 0,
                   film ? QStringLiteral("film holds no pictures")
                        : QStringLiteral("sound holds no sound track"));
            return std::nullopt;
        }
        // Decoding the whole file is the only way here to tell an empty track from a present one.
        const std::int64_t length = DecodedLengthMs(decoder);
        if (length == 0) {
            Report(Kind::Error, path, 0,
                   film ? QStringLiteral("film has no pictures to show")
                        : QStringLiteral("sound has no samples"));
            return std::nullopt;
        }
        // Mended: the check passed a sound or film cut short in silence.
        if (const std::optional<RiffLength> riff = ReadRiffLength(path);
            riff && riff->file < riff->declared) {
            Report(Kind::Warning, path, 0,
                   QStringLiteral("%1 is cut short: %2 of the %3 bytes its header gives")
                       .arg(film ? QStringLiteral("film") : QStringLiteral("sound"))
                       .arg(riff->file)
                       .arg(riff->declared));
        }
        return length;
    } catch (const std::exception& error) {
        // Any exception from opening or decoding ends the check of this file with an error, and no
        // length is returned.
        Report(Kind::Error, path, 0, QStringLiteral("cannot be decoded: %1").arg(error.what()));
    }
    return std::nullopt;
}

QImage DataChecker::CheckPicture(const QString& path) {
    // A missing picture is only a warning, as is one that decodes to nothing.
    if (!FirstVisit(path) || !Locate(path, Kind::Warning, QStringLiteral("picture"))) return {};
    QByteArray bytes;
    QImage image;
    // Reading and decoding share one Guard, so a size limit hit by either becomes an error.
    if (!Guard(path, [&] {
            bytes = ReadWholeDataFile(path);
            image = DecodeGifFirstFrame(bytes, path);
        })) {
        return {};
    }
    const std::optional<GifLayout> layout = ReadGifLayout(bytes);
    if (image.isNull() || !layout) {
        Report(Kind::Warning, path, 0,
               QStringLiteral("picture cannot be decoded (shows as empty)"));
        return {};
    }
    // The picture is still returned after this warning, so its size checks go on.
    if (!layout->complete) {
        Report(Kind::Warning, path, 0,
               QStringLiteral("picture is cut short (ends before its last block)"));
    }
    const QSize frame = layout->firstFrame->size();
    if (frame != layout->canvas) {
        // The frame fits when neither side exceeds the canvas. A 100 x 50 frame fits a 120 x 50
        // canvas; a 130 x 50 frame does not.
        const bool fits = frame.boundedTo(layout->canvas) == frame;
        Report(Kind::Warning, path, 0,
               (fits ? QStringLiteral("first frame is %1, smaller than its canvas of %2")
                     : QStringLiteral("first frame is %1, larger than its canvas of %2, and is "
                                      "cut to it"))
                   .arg(SizeText(frame), SizeText(layout->canvas)));
    }
    return image;
}

void DataChecker::CheckPageSize(const QString& path) {
    const QImage image = CheckPicture(path);
    // The size must match kPageSize exactly. A picture that failed to decode has already been
    // reported and is skipped here.
    if (!image.isNull() && image.size() != kPageSize) {
        Report(Kind::Warning, path, 0,
               QStringLiteral("page picture is %1, not %2")
                   .arg(SizeText(image.size()), SizeText(kPageSize)));
    }
}

void DataChecker::CheckViewerPicture(const QString& path, const QString& listFile, int line) {
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    const std::optional<PictureKind> kind = ViewerPictureKind(name);
    // The name alone decides the decoder. A name with neither letter is not checked further.
    if (!kind) {
        Report(Kind::Warning, listFile, line,
               QStringLiteral("\"%1\" is neither a JPEG (J) nor a GIF (G) name").arg(name));
        return;
    }
    if (*kind == PictureKind::Gif) {
        CheckPicture(path);
    } else if (FirstVisit(path) && Locate(path, Kind::Warning, QStringLiteral("picture"))) {
        // A JPEG that does not decode shows as empty: only its size and limits are errors.
        std::optional<JpegPicture> jpeg;
        if (!Guard(path, [&] {
                const QByteArray bytes = ReadWholeDataFile(path);
                // PictureTooLarge is rethrown for Guard to report as an error. Any other decode
                // error leaves `jpeg` empty, which becomes the warning below. FileTooLarge, raised
                // outside this try, also reaches Guard.
                try {
                    jpeg = DecodeJpeg(bytes, path);
                } catch (const PictureTooLarge&) {
                    throw;
                } catch (const DataError&) {
                }
            })) {
            return;
        }
        if (!jpeg) {
            Report(Kind::Warning, path, 0, QStringLiteral("picture cannot be decoded as JPEG"));
        } else if (jpeg->cutShort) {
            Report(Kind::Warning, path, 0,
                   QStringLiteral("picture is cut short or corrupt (the rest shows grey)"));
        }
    }
}

void DataChecker::CheckTop() {
    // The six top-level button faces, numbered 1 to 6.
    for (int k = 1; k <= 6; ++k)
        CheckSharedFace(folder_ + ButtonFaceFile(k));
    CheckMedia(folder_ + kClickSound, Media::Sound);
}

void DataChecker::CheckTitle() {
    const QString folder = folder_ + kTitleFolder + '/';
    const QString path = folder + kTitleTimelineFile;
    if (const std::optional<TextFile> file = ReadText(path)) {
        Timeline timeline;
        // If the timeline does not read, `timeline` keeps its default value and the loop below
        // works on that.
        Guard(path, [&] { timeline = ReadTimeline(*file, TimelinePictures::Number); });
        // The last line's picture is never shown.
        for (int line = 0; line + 1 < timeline.Count(); ++line)
            CheckPageSize(folder + NumberedPictureFile(timeline.pictures[line]));
    }
    // The logo and both sounds are checked even when TITLE.DAT is missing.
    CheckPageSize(folder + kLogoPicture);
    CheckMedia(folder + kTitleMusic, Media::Sound);
    CheckMedia(folder + kLogoSound, Media::Sound);
}

void DataChecker::CheckMenu(const ItemTypes& types) {
    const QString folder = folder_ + kMenuFolder + '/';
    CheckMedia(folder + kMenuMusic, Media::Sound);
    CheckMedia(folder + kMenuClick, Media::Sound);
    CheckPageSize(folder + kMenuBackground);
    // Picture 0 is checked always. Each item's own pictures are checked only when that item has a
    // type.
    CheckPicture(folder + NumberedPictureFile(0));
    for (int n = 1; n <= kItemCount; ++n) {
        if (types[n] == kTypeNone) continue;
        CheckPicture(folder + MenuButtonFile(n));
        CheckPicture(folder + NumberedPictureFile(n));
    }
    const QString captionPath = folder + kMenuCaptionStrip;
    const QImage caption = CheckPicture(captionPath);
    if (caption.isNull()) return;
    const int width = caption.width();
    const int window = kMenuCaptionArea.width();
    // The strip's last window-width of columns must equal its first. For example, with a window
    // 200 wide and a strip 1000 wide, columns 800–999 are compared with columns 0–199. A strip
    // narrower than the window always warns.
    if (width < window || caption.copy(width - window, 0, window, caption.height()) !=
                              caption.copy(0, 0, window, caption.height())) {
        Report(Kind::Warning, captionPath, 0,
               QStringLiteral("caption strip's last %1 pixels do not repeat its beginning")
                   .arg(window));
    }
}

void DataChecker::CheckItems(const ItemTypes& types) {
    // Indexed by type − 1, giving the letter used in the report.
    constexpr char kLetters[] = "ABCDE";
    // For each type, the first item that has it. Zero means none seen yet.
    std::array<int, kTypeCount + 1> first{};
    for (int item = 1; item <= kItemCount; ++item) {
        const int type = types[item];
        if (type == kTypeNone) continue;
        const QString folder = folder_ + QStringLiteral("%1/").arg(item);
        const bool single = type == kTypeGallery || type == kTypeMusic;
        // Only galleries and music players must be single. The second one is reported at its type
        // file, for example "a second type A item (item 2 is one already)", and is still checked.
        if (single && first[type] != 0) {
            const QString marker = folder + ContentTypeFile(type);
            Report(Kind::Error, ResolveDataPath(marker), 0,
                   QStringLiteral("a second type %1 item (item %2 is one already)")
                       .arg(QChar(kLetters[type - 1]))
                       .arg(first[type]));
        }
        if (first[type] == 0) first[type] = item;
        // Any other type value is skipped.
        switch (type) {
            case kTypeGallery:
                CheckGallery(folder);
                break;
            case kTypeBook:
                CheckBook(folder);
                break;
            case kTypeShow:
                CheckShow(folder);
                break;
            case kTypeMusic:
                CheckMusic(folder);
                break;
            case kTypeStarter:
                CheckStarter(item);
                break;
        }
    }
}

// Returns the entries the gallery would hold.
int DataChecker::CheckGalleryEntries(const QString& folder) {
    const QString path = folder + kGalleryTypeFile;
    const std::optional<TextFile> file = ReadText(path);
    // A missing gallery file, or one already read, gives 0 entries, and the rest of CheckGallery
    // then works with 0.
    if (!file) return 0;
    GalleryEntries entries;
    const bool read = Guard(path, [&] { ParseGalleryEntries(*file, entries); });
    // `counted` is the number of lines starting with "*". Fewer readable entries than that is an
    // error. The entries that were read are still returned, even after a Guard failure.
    if (read && entries.Read() < entries.counted) {
        Report(Kind::Error, path, 0,
               QStringLiteral("%1 lines begin with \"*\", but only %2 entries can be read")
                   .arg(entries.counted)
                   .arg(entries.Read()));
    }
    return entries.Read();
}

void DataChecker::CheckGallery(const QString& folder) {
    const int entries = CheckGalleryEntries(folder);

    const QString stepsPath = folder + kGalleryStepsFile;
    if (const std::optional<TextFile> steps = ReadText(stepsPath)) {
        const int lines = static_cast<int>(steps->Lines().size());
        if (lines < kGalleryStepLines) {
            Report(Kind::Error, stepsPath, 0,
                   QStringLiteral("%1 lines, %2 needed").arg(lines).arg(kGalleryStepLines));
        } else {
            // Durations are checked for length only when all of them parse.
            if (Guard(stepsPath, [&] { ParseStepDurations(*steps); })) CheckStepLengths(*steps);
        }
    }

    const QString listPath = folder + kGalleryViewerList;
    if (const std::optional<TextFile> list = ReadText(listPath)) {
        const int lines = static_cast<int>(list->Lines().size());
        // One list line is expected per entry. The loop below stops at whichever is fewer, so a
        // short list only loses its missing lines.
        if (lines != entries) {
            Report(Kind::Error, listPath, 0,
                   QStringLiteral("%1 lines for %2 entries").arg(lines).arg(entries));
        }
        const std::vector<QStringList> pictures = ParsePictureLists(*list, entries);
        for (int e = 1; e <= entries && e <= lines; ++e) {
            // Entries are numbered from 1, so element 0 is not read.
            for (const QString& name : pictures[static_cast<std::size_t>(e)])
                CheckViewerPicture(folder + name, listPath, e);
        }
    }

    const QString chosenPath = folder + kFinaleChoiceFile;
    if (const std::optional<TextFile> chosenFile = ReadText(chosenPath)) {
        // Mended: an empty file read past its lines, and a number that was not whole gave a
        // second error with an entry number never read.
        std::optional<int> chosen;
        const std::vector<TextLine> lines = chosenFile->DataLines();
        // An empty file is reported without being parsed. A number that fails to parse is reported
        // by Guard, and no range check follows it.
        if (lines.empty()) {
            Report(Kind::Error, chosenPath, 0,
                   QStringLiteral("holds no entry number (entries 1 ... %1)").arg(entries));
        } else if (Guard(chosenPath, [&] { chosen = ParseChosenEntry(*chosenFile); }) &&
                   (*chosen < 1 || *chosen > entries)) {
            Report(Kind::Error, chosenPath, lines.back().number,
                   QStringLiteral("entry %1 is not among the entries 1 ... %2")
                       .arg(*chosen)
                       .arg(entries));
        }
    }

    for (int e = 1; e <= entries; ++e) {
        // Each entry's comment text is read only to report faults in it; its contents are not
        // used.
        ReadText(folder + GalleryCommentFile(e));
        CheckPicture(folder + GalleryPictureFile(e));
        CheckPicture(folder + GalleryPlateFile(e));
    }
    CheckPageSize(folder + kGalleryBackground);
    CheckPageSize(folder + kFinaleBackground);
    const QString facesPath = folder + kGalleryFaceSheet;
    const QImage faces = CheckPicture(facesPath);
    constexpr int kCell = kGalleryCell;
    // The sheet must divide evenly into square cells; a remainder in either direction warns.
    if (!faces.isNull() && (faces.width() % kCell != 0 || faces.height() % kCell != 0)) {
        Report(Kind::Warning, facesPath, 0,
               QStringLiteral("face sheet is %1, not made of %2 x %2 cells")
                   .arg(SizeText(faces.size()))
                   .arg(kCell));
    }
    const QString drumPath = folder + kGalleryDrumStrip;
    const QImage drum = CheckPicture(drumPath);
    // Only the width is fixed. The strip's height is not checked.
    if (!drum.isNull() && drum.width() != kGalleryDrumCell) {
        Report(Kind::Warning, drumPath, 0,
               QStringLiteral("drum strip is %1 wide, not %2")
                   .arg(drum.width())
                   .arg(kGalleryDrumCell));
    }
    for (const char* name :
         {kGalleryStartFace, kGalleryViewFace, kGalleryCommentCover, kGalleryDrumCover})
        CheckPicture(folder + name);
    for (int n = 1; n <= kGalleryAnimations; ++n)
        CheckPicture(folder + GalleryAnimationFile(n));
    CheckMedia(GalleryMusicPath(folder), Media::Sound);
    for (int n = 1; n <= kGallerySounds; ++n)
        CheckMedia(folder + GallerySoundFile(n), Media::Sound);
    for (int n = 1; n <= kFinaleSounds; ++n)
        CheckMedia(folder + FinaleSoundFile(n), Media::Sound);
}

void DataChecker::CheckBook(const QString& folder) {
    // Nothing about the book is checked when its type file is missing or was read before.
    const QString path = folder + kBookTypeFile;
    const std::optional<TextFile> file = ReadText(path);
    if (!file) return;
    std::vector<BookPage> pages;
    // If the pages do not read, `pages` stays empty and no page is checked.
    Guard(path, [&] { pages = ReadBookPages(*file); });
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Pages are counted from 0 here and pictures from 1, so page 0 uses picture 1.
        CheckPageSize(folder + NumberedPictureFile(p + 1));
        const BookMedia media = ClassifyBookMedia(pages[p]);
        if (media.kind == BookMedia::Kind::Sound) {
            CheckMedia(folder + media.text, Media::Sound);
        } else if (media.kind == BookMedia::Kind::Film) {
            BookFilm film;
            // A film line that does not read is reported by Guard, and its film is not checked.
            if (!Guard(path, [&] { film = ReadBookFilm(pages[p], path); })) continue;
            CheckMedia(folder + film.name, Media::Film);
            if (!FilmInsidePage(film)) {
                Report(Kind::Warning, path, pages[p].lineNumber,
                       QStringLiteral("film rectangle (%1, %2, %3 x %4) lies outside the page")
                           .arg(film.x)
                           .arg(film.y)
                           .arg(film.width)
                           .arg(film.height));
            }
        }
    }
}

void DataChecker::CheckShow(const QString& folder) {
    const QString path = folder + kShowTypeFile;
    // The sound is checked first so its length is known for the time check. If the sound was
    // checked before or is faulty, the time check is skipped.
    const std::optional<std::int64_t> soundLength = CheckMedia(folder + kShowSound, Media::Sound);
    const std::optional<TextFile> file = ReadText(path);
    if (!file) return;
    qint64 overlayPixels = 0;
    for (const TextLine& line : file->DataLines()) {
        ShowLine show;
        // Each line is guarded on its own, so one bad line does not stop the lines after it.
        if (!Guard(path, [&] { show = ReadShowLine(line, folder); })) continue;
        // Mended: a time after the end of the sound passed; its picture never shows.
        if (soundLength && show.time > *soundLength) {
            Report(Kind::Warning, path, line.number,
                   QStringLiteral("time %1 ms lies after the end of C.WAV (%2 ms)")
                       .arg(show.time)
                       .arg(*soundLength));
        }
        CheckPageSize(folder + NumberedPictureFile(show.picture));
        // Only blinking lines have an overlay and an interval to check.
        if (!show.blinks) continue;
        CheckOverlay(show, path, overlayPixels);
        int interval = 0;
        // The interval is read again from the field index the show line records, so a non-numeric
        // interval is reported here.
        if (!Guard(path, [&] { interval = line.Split().ToInt(show.interval); })) continue;
        if (interval <= 0) {
            Report(Kind::Error, path, line.number,
                   QStringLiteral("blink interval %1 ms is not more than 0").arg(interval));
        }
        // An interval of 0 or less returns from CheckBlinkPace at once, so it is reported only
        // once, as the error above.
        CheckBlinkPace(path, line.number, interval);
    }
}

// Each overlay file is decoded once, however many lines name it, as the show does; the
// line that takes the show's overlays beyond their limit is an error. Mended: a missing
// overlay was named only by its line.
void DataChecker::CheckOverlay(const ShowLine& show, const QString& path, qint64& pixels) {
    // Checked before CheckPicture, so a missing overlay is reported at its show line and is never
    // marked as visited.
    if (ResolveDataFile(show.overlayPath).isEmpty()) {
        Report(Kind::Warning, path, show.lineNumber,
               QStringLiteral("overlay picture %1 is missing").arg(Relative(show.overlayPath)));
        return;
    }
    const QImage overlay = CheckPicture(show.overlayPath);
    // An overlay checked before comes back null, and a null QImage is 0 wide, so each file adds
    // its pixels only once. For example, with a limit of 1000 and two different overlays of 600
    // pixels, the second one's line is reported.
    pixels += qint64{overlay.width()} * overlay.height();
    if (!overlay.isNull() && pixels > ShowOverlays::kMaxPixels) {
        Report(Kind::Error, path, show.lineNumber,
               QStringLiteral("overlays take %1 pixels together, beyond the limit of %2")
                   .arg(pixels)
                   .arg(ShowOverlays::kMaxPixels));
    }
}

void DataChecker::CheckMusic(const QString& folder) {
    const QString path = folder + kMusicTypeFile;
    if (const std::optional<TextFile> file = ReadText(path)) {
        Timeline timeline;
        // Line order is checked only when the whole timeline reads.
        if (Guard(path, [&] { timeline = ReadTimeline(*file, TimelinePictures::Preview); }))
            CheckTimesInOrder(timeline, file->DataLines(), path);
        // Picture 0 means the line has no preview.
        for (int line = 1; line <= timeline.Count(); ++line) {
            const int picture = timeline.PictureAt(line);
            if (picture == 0) continue;
            CheckPicture(folder + MusicThumbnailFile(picture));
            CheckPicture(folder + MusicViewFile(picture));
        }
    }
    const QString durationsPath = folder + kMusicDurationsFile;
    if (const std::optional<TextFile> durations = ReadText(durationsPath)) {
        const std::vector<TextLine> lines = durations->DataLines();
        // The first extra line is the one reported.
        if (lines.size() > kScheduleCount) {
            Report(Kind::Error, durationsPath, lines[kScheduleCount].number,
                   QStringLiteral("more than %1 lines: one per time of day").arg(kScheduleCount));
        }
        if (Guard(durationsPath, [&] { ReadAnimationDurations(*durations); }))
            CheckAnimationPace(*durations);
    }
    CheckMedia(folder + kMusicSound, Media::Sound);
    // Two animation pictures per time of day.
    for (int k = 1; k <= 2 * kScheduleCount; ++k)
        CheckPicture(folder + MusicAnimationFile(k));
    // Button 5 is left out here because CheckMusicStopFace checks it along with its overlap.
    for (int k : {1, 2, 3, 4, 6, 7, 8})
        CheckPicture(folder + MusicButtonFile(k));
    for (const char* name : {kMusicDigitSheet, kMusicColon, kMusicPageBackground,
                             kMusicViewBackground, kMusicCaptionFrames[0], kMusicCaptionFrames[1]})
        CheckPicture(folder + name);
    CheckPicture(folder + MusicThumbnailFile(0));
    CheckMusicStopFace(folder);
}

void DataChecker::CheckSharedFace(const QString& path) {
    const QImage face = CheckPicture(path);
    // A null face was already reported by CheckPicture, so only a face that decoded but is too
    // small to use is reported here.
    if (face.isNull() || IsUsableButtonFace(face)) return;
    Report(Kind::Warning, path, 0,
           QStringLiteral("button face is %1, too small to click (under %2); a drawn face "
                          "stands in")
               .arg(SizeText(face.size()), SizeText(kSmallestButtonFace)));
}

void DataChecker::CheckStepLengths(const TextFile& steps) {
    const StepDurations durations = ParseStepDurations(steps);
    for (std::size_t step = 0; step < durations.size(); ++step) {
        // Each step is judged by its longest duration. The report uses the step's index into
        // Lines(), not DataLines().
        const int longest = *std::max_element(durations[step].begin(), durations[step].end());
        if (longest <= kLongestStepMs) continue;
        Report(Kind::Warning, steps.FileName(), steps.Lines()[step].number,
               QStringLiteral("step duration %1 ms is longer than %2 ms and is cut to it")
                   .arg(longest)
                   .arg(kLongestStepMs));
    }
}

void DataChecker::CheckAnimationPace(const TextFile& durations) {
    const AnimationDurations pairs = ReadAnimationDurations(durations);
    const std::vector<TextLine> lines = durations.DataLines();
    for (int s = 1; s <= kScheduleCount && s <= static_cast<int>(lines.size()); ++s) {
        const std::optional<AnimationPair>& pair = pairs[static_cast<std::size_t>(s)];
        // Only pairs that alternate are judged. A missing pair, or one that does not alternate, is
        // skipped.
        if (!pair || !pair->Alternates()) continue;
        // For example, a pair of 500 ms and 8 ms is judged by its 8 ms half.
        const int shortest = std::min(pair->first, pair->second);
        if (shortest >= kShortestDataIntervalMs) continue;
        Report(Kind::Warning, durations.FileName(), lines[static_cast<std::size_t>(s - 1)].number,
               ShorterThanAFrame(QStringLiteral("animation duration"), shortest));
    }
}

void DataChecker::CheckBlinkPace(const QString& path, int line, int intervalMs) {
    // 0 and below are left to CheckShow's error, so this warns only for intervals from 1 up to one
    // below a frame.
    if (intervalMs <= 0 || intervalMs >= kShortestDataIntervalMs) return;
    Report(Kind::Warning, path, line,
           ShorterThanAFrame(QStringLiteral("blink interval"), intervalMs));
}

// The stop button sizes itself to its face; the menu and exit buttons stay above it.
void DataChecker::CheckMusicStopFace(const QString& folder) {
    const QString path = folder + MusicButtonFile(5);
    const QImage face = CheckPicture(path);
    // A missing face, or one that did not decode, was already reported by CheckPicture.
    if (face.isNull()) return;
    if (!IsUsableButtonFace(face)) {
        Report(Kind::Warning, path, 0,
               QStringLiteral("button face is %1, too small to click (under %2)")
                   .arg(SizeText(face.size()), SizeText(kSmallestButtonFace)));
        // A face too small to click is not checked for overlap.
        return;
    }
    // The stop button's area is its face size placed at its fixed corner. Each button that area
    // meets is named in one warning.
    const QRect stop(kMusicStopAt, face.size());
    QStringList covered;
    const std::pair<QRect, const char*> others[] = {
        {kMusicPlayPauseArea, "play/pause"}, {kMusicMenuArea, "menu"}, {kMusicExitArea, "exit"}};
    for (const auto& [area, name] : others) {
        if (stop.intersects(area)) covered << QString::fromLatin1(name);
    }
    if (covered.isEmpty()) return;
    Report(Kind::Warning, path, 0,
           QStringLiteral("stop button face is %1 and covers the %2 button(s)")
               .arg(SizeText(face.size()), covered.join(QStringLiteral(", "))));
}

// Mended: times out of order passed. The player looks for the first line whose time is
// still ahead: a line after a later one is passed over.
void DataChecker::CheckTimesInOrder(const Timeline& timeline, const std::vector<TextLine>& lines,
                                    const QString& path) {
    // Only neighbouring lines are compared, and equal times pass. Times 0, 5000, 3000 warn once,
    // at the third line. The closing entry is never reached, because k stays below the number of
    // data lines.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (timeline.times[k] < timeline.times[k - 1]) {
            Report(Kind::Warning, path, lines[k].number,
                   QStringLiteral("time %1 ms comes before the line above's %2 ms")
                       .arg(timeline.times[k])
                       .arg(timeline.times[k - 1]));
        }
    }
}

void DataChecker::CheckStarter(int item) {
    const QString itemFolder = QStringLiteral("%1/").arg(item);
    const QString path = folder_ + itemFolder + kStarterTypeFile;
    const std::optional<TextFile> file = ReadText(path);
    if (!file) return;
    StarterTarget target;
    // The starting mode passed here is 0. The check uses only the target and its line.
    if (!Guard(path, [&] { target = ReadStarterTarget(*file, 0); })) return;
    // Mended: a line without a target, and a target that is a pipe or a device, passed.
    if (target.path.isEmpty()) {
        Report(Kind::Error, path, target.lineNumber,
               QStringLiteral("names no target: choosing the item does nothing"));
        return;
    }
    // The target is resolved relative to the item's own folder.
    const QFileInfo found(ResolveDataPath(folder_ + itemFolder + target.path));
    if (!found.exists()) {
        QString message = QStringLiteral("target \"%1\" does not exist").arg(target.path);
        // Mended: a copied data set's game item (`..\..\zorban`) failed with no hint that its
        // target was never part of the set.
        const QString place =
            QDir::cleanPath(folder_ + itemFolder + QString(target.path).replace('\\', '/'));
        // The check compares against the cleaned folder plus "/", so a sibling folder whose name
        // starts the same way does not count as inside.
        if (!place.startsWith(QDir::cleanPath(folder_) + '/'))
            message += QStringLiteral(
                "; it lies outside the data set, so a copy of the set "
                "must be given a way to it (see the README)");
        Report(Kind::Error, path, target.lineNumber, message);
    } else if (!found.isFile() && !found.isDir()) {
        Report(Kind::Error, path, target.lineNumber,
               QStringLiteral("target \"%1\" is neither a file nor a folder").arg(target.path));
    }
}

}  // namespace

std::vector<DataProblem> CheckDataSet() {
    // Each call builds a fresh checker, so no visited paths are carried from one run to the next.
    return DataChecker().Run();
}

QString FormatProblem(const DataProblem& problem) {
    // A line of 0 means the whole file, and prints without a number. Otherwise the place prints as
    // "TITLE/TITLE.DAT:4".
    const QString place = problem.line > 0
                              ? QStringLiteral("%1:%2").arg(problem.file).arg(problem.line)
                              : problem.file;
    const QString kind = problem.kind == DataProblem::Kind::Error ? QStringLiteral("error")
                                                                  : QStringLiteral("warning");
    return QStringLiteral("%1: %2: %3").arg(place, kind, problem.message);
}

QString FormatCheckSummary(const std::vector<DataProblem>& problems) {
    const auto errors = std::count_if(problems.begin(), problems.end(), [](const DataProblem& p) {
        return p.kind == DataProblem::Kind::Error;
    });
    // Every problem that is not an error counts as a warning.
    const auto warnings = static_cast<qsizetype>(problems.size()) - errors;
    return QStringLiteral("%1 error(s), %2 warning(s)").arg(errors).arg(warnings);
}

int RunDataCheck(std::FILE* out) {
    const std::vector<DataProblem> problems = CheckDataSet();
    bool errors = false;
    for (const DataProblem& problem : problems) {
        std::fprintf(out, "%s\n", FormatProblem(problem).toUtf8().constData());
        errors = errors || problem.kind == DataProblem::Kind::Error;
    }
    std::fprintf(out, "%s\n", FormatCheckSummary(problems).toUtf8().constData());
    // Warnings alone still give 0, so only errors make the exit code 1.
    return errors ? 1 : 0;
}

}  // namespace miramu
