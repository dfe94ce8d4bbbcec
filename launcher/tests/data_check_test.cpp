// The authors' check on a copy of the demo data set: the copy checks clean, and each
// planted fault gives exactly its own lines.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include <sys/stat.h>

#include "check/data_check.h"
#include "form/command_line.h"
#include "form/global.h"
#include "platform/data_path.h"
#include "platform/text_file.h"
#include "screen_test_support.h"

namespace miramu {

namespace {

// The demo data set the build writes beside the test programs, copied once for all the
// cases; each case changes the copy and takes its changes back.
class DataCheck : public ::testing::Test {
  protected:
    // Copies every file under the demo DATA folder, with its subfolders, into the copy's own DATA
    // folder. The parent folders are made first, because QFile::copy does not create them.
    static void SetUpTestSuite() {
        copy_ = std::make_unique<QTemporaryDir>();
        // The build defines ZORBAN_PROGRAMS_FOLDER, and the demo data set lies in its DATA folder.
        const QString demo = QStringLiteral(ZORBAN_PROGRAMS_FOLDER "/DATA");
        QDirIterator files(demo, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = copy_->filePath("DATA" + file.mid(demo.size()));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
        // The game that item 5 starts lies beside the launcher, outside the data set.
        WriteFile(copy_->path(), "zorban");
    }
    // Deleting the temporary folder removes the whole copy.
    static void TearDownTestSuite() { copy_.reset(); }

    // InitPaths points DataFolder into the copy, so the checks read only the copy. Path joins
    // strings directly, so DataFolder must end with a separator.
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(copy_->filePath("DATA/TITLE")).isDir())
            << "the build writes the demo data set";
        InitPaths(copy_->path());
    }
    // Undoes run newest first. A file kept twice, say written and then edited, ends with the bytes
    // kept first, which are the original ones.
    void TearDown() override {
        for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
            (*undo)();
    }

    static QString Path(const QString& relative) { return DataFolder() + relative; }
    // A missing file gives an empty array, because the open fails and readAll then returns
    // nothing.
    static QByteArray Bytes(const QString& relative) {
        QFile file(Path(relative));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Every change below is taken back after the case.
    void Write(const QString& relative, const QByteArray& bytes) {
        Keep(relative);
        WriteFile(DataFolder(), relative, bytes);
    }
    void Remove(const QString& relative) {
        Keep(relative);
        QFile::remove(Path(relative));
    }
    // The first `from` in the file becomes `to`.
    void Edit(const QString& relative, const QByteArray& from, const QByteArray& to) {
        // A failed ASSERT returns from Edit alone; the case goes on with the file unchanged.
        QByteArray bytes = Bytes(relative);
        const qsizetype at = bytes.indexOf(from);
        ASSERT_GE(at, 0) << relative.toStdString() << " holds " << from.toStdString();
        Write(relative, bytes.replace(at, from.size(), to));
    }
    // An empty canvas means the GIF's canvas is the image's own size.
    void WritePicture(const QString& relative, const QImage& image, QSize canvas = {}) {
        Keep(relative);
        WriteGif(Path(relative), image, canvas);
    }
    // Copies only the files directly in `from`, not its subfolders. The folder's removal is queued
    // last, so it runs first when the changes are taken back.
    void CopyFolder(const QString& from, const QString& to) {
        QDirIterator files(Path(from), QDir::Files);
        while (files.hasNext()) {
            files.next();
            Write(to + '/' + files.fileName(), Bytes(from + '/' + files.fileName()));
        }
        undo_.push_back([to] { QDir(Path(to)).removeRecursively(); });
    }

    // One formatted line per problem, in the order CheckDataSet returns them.
    static QStringList CheckLines() {
        QStringList lines;
        for (const DataProblem& problem : CheckDataSet())
            lines << FormatProblem(problem);
        return lines;
    }

  private:
    // Records whether the file existed and what it held. The undo removes the file and then
    // rewrites it only if it existed, so a file the case created disappears.
    void Keep(const QString& relative) {
        const bool existed = QFile::exists(Path(relative));
        const QByteArray bytes = existed ? Bytes(relative) : QByteArray();
        undo_.push_back([relative, existed, bytes] {
            QFile::remove(Path(relative));
            if (existed) WriteFile(DataFolder(), relative, bytes);
        });
    }

    // Shared by every case of the suite, and set up once in SetUpTestSuite.
    static std::unique_ptr<QTemporaryDir> copy_;

  protected:
    // Protected so that a case can queue an undo of its own, as the pipe case does.
    std::vector<std::function<void()>> undo_;
};

std::unique_ptr<QTemporaryDir> DataCheck::copy_;

// The summary of an empty problem list is also checked.
TEST_F(DataCheck, TheDemoDataSetChecksClean) {
    EXPECT_EQ(CheckLines(), QStringList());
    EXPECT_EQ(FormatCheckSummary({}), "0 error(s), 0 warning(s)");
}

// Each case plants its fault on the pristine copy and compares the whole list of lines, so a fault
// that also set off some other check would fail the case.
TEST_F(DataCheck, EachPlantedFaultGivesItsLines) {
    using Plant = std::function<void()>;
    struct Case {
        const char* fault;
        Plant plant;
        QStringList lines;
    };
    const QImage red = Solid({600, 420}, Qt::red);
    const Case cases[] = {
        {"a text file is missing",
         [this] { Remove("TITLE/TITLE.DAT"); },
         {"TITLE/TITLE.DAT: error: text file is missing"}},
        {"a malformed number",
         [this] { Write("TITLE/TITLE.DAT", "0,1\r\n5x0,2\r\n9000,3\r\n"); },
         {"TITLE/TITLE.DAT:2: error: \"5x0\" is not a whole number"}},
        {"a missing sound",
         [this] { Remove("MENU/MBGM.WAV"); },
         {"MENU/MBGM.WAV: error: sound is missing"}},
        {"a sound without samples",
         [this] {
             // Only the first 44 bytes are kept, a canonical PCM header with no sample bytes after
             // it. The size zeroed at offset 40 is the data chunk's.
             QByteArray header = Bytes("MENU/MCLICK.WAV").left(44);
             header.replace(40, 4, QByteArray(4, '\0'));  // the data chunk is empty
             Write("MENU/MCLICK.WAV", header);
         },
         {"MENU/MCLICK.WAV: error: sound has no samples"}},
        {"a sound that does not decode",
         [this] { Write("MENU/MCLICK.WAV", "not a sound"); },
         {"MENU/MCLICK.WAV: error: cannot be decoded: Invalid data found when processing input"}},
        {"a missing film",
         [this] { Remove("2/MOVIE.AVI"); },
         {"2/MOVIE.AVI: error: film is missing"}},
        {"an entry counted by a \"*\" line inside a comment",
         [this] { Edit("1/TYPEA.DAT", "\r\n$\r\n", "\r\n*\x8c\xa9\r\n$\r\n"); },
         {"1/TYPEA.DAT: error: 6 lines begin with \"*\", but only 5 entries can be read"}},
        {"step durations short of a line",
         [this] {
             // Seven lines where eight are needed.
             Write("1/AniInf.dat",
                   "1,1,1\r\n1,1,1\r\n1,1,1\r\n1,1,1\r\n1,1,1\r\n1,1,1\r\n1,1,1\r\n");
         },
         {"1/AniInf.dat: error: 7 lines, 8 needed"}},
        {"picture lists short of an entry",
         [this] { Edit("1/Picture.dat", "CG5A.JPG,CG5B.GIF\r\n", ""); },
         {"1/Picture.dat: error: 4 lines for 5 entries"}},
        {"a chosen entry out of range",
         [this] { Write("1/CP.DAT", "// x\r\n6\r\n"); },
         {"1/CP.DAT:2: error: entry 6 is not among the entries 1 ... 5"}},
        {"a fourth line of animation durations",
         [this] { Edit("4/DAni.dat", "8000,3000\r\n", "8000,3000\r\n1000,1000\r\n"); },
         {"4/DAni.dat:8: error: more than 3 lines: one per time of day"}},
        {"a starter target that does not exist",
         [this] { Write("6/TYPEE.DAT", "0,MANUAL\r\n0,HANDBOOK\r\n"); },
         {"6/TYPEE.DAT:2: error: target \"HANDBOOK\" does not exist"}},
        {"a starter target outside the data set that does not exist",
         [this] { Write("6/TYPEE.DAT", "1,..\\..\\elsewhere\\game\r\n"); },
         {"6/TYPEE.DAT:1: error: target \"..\\..\\elsewhere\\game\" does not exist; it lies "
          "outside the data set, so a copy of the set must be given a way to it (see the README)"}},
        {"a second music player",
         [this] { CopyFolder("4", "7"); },
         {"MENU/Bt7.DAT: warning: picture is missing", "MENU/7.DAT: warning: picture is missing",
          "7/TYPED.DAT: error: a second type D item (item 4 is one already)"}},
        {"a blink interval of 0",
         [this] { Edit("3/TYPEC.DAT", "STAR.DAT,400,", "STAR.DAT,0,"); },
         {"3/TYPEC.DAT:4: error: blink interval 0 ms is not more than 0"}},
        {"text that is not Shift-JIS",
         [this] { Write("1/C2.DAT", "ok\r\n\x81\x20\r\n"); },
         {"1/C2.DAT:2: error: text is not valid Shift-JIS"}},
        {"a missing picture",
         [this] { Remove("MENU/3.DAT"); },
         {"MENU/3.DAT: warning: picture is missing"}},
        {"a picture that does not decode",
         [this] { Write("TITLE/2.DAT", "GIF89a"); },
         {"TITLE/2.DAT: warning: picture cannot be decoded (shows as empty)"}},
        {"a page picture of the wrong size",
         [this] {
             // 640 x 480 instead of the 600 x 420 a page needs.
             WritePicture("MENU/BASE.DAT", Solid({640, 480}, Qt::red));
         },
         {"MENU/BASE.DAT: warning: page picture is 640 x 480, not 600 x 420"}},
        {"a face sheet not made of whole cells",
         [this] {
             // Three cells wide, but 50 high where cells are 56.
             WritePicture("1/Kao.Dat", Solid({56 * 3, 50}, Qt::red));
         },
         {"1/Kao.Dat: warning: face sheet is 168 x 50, not made of 56 x 56 cells"}},
        {"a drum strip of the wrong width",
         [this] {
             // One pixel narrower than the 41 a drum strip must be.
             WritePicture("1/1to10.DAT", Solid({40, 410}, Qt::red));
         },
         {"1/1to10.DAT: warning: drum strip is 40 wide, not 41"}},
        {"a caption strip that does not repeat its beginning",
         [this] {
             // The check compares the strip's last 493 pixels with its first. The one blue pixel
             // at (0, 0) has no match at the end.
             QImage strip = Solid({1000, 22}, Qt::red);
             strip.setPixelColor(0, 0, Qt::blue);
             WritePicture("MENU/Moji.DAT", strip);
         },
         {"MENU/Moji.DAT: warning: caption strip's last 493 pixels do not repeat its beginning"}},
        {"a first frame smaller than its canvas",
         [this, &red] {
             // The same red picture as the pages, placed on a larger canvas.
             WritePicture("TITLE/LOGO.DAT", red, {640, 480});
         },
         {"TITLE/LOGO.DAT: warning: first frame is 600 x 420, smaller than its canvas of 640 x "
          "480"}},
        {"a name that matches only without regard to case",
         [this] {
             // The copy is written before the original is removed, because Bytes reads the
             // original.
             Write("TITLE/title2.wav", Bytes("TITLE/TITLE2.WAV"));
             Remove("TITLE/TITLE2.WAV");
         },
         {"TITLE/TITLE2.WAV: warning: found only without regard to case, as \"TITLE/title2.wav\""}},
        {"a shared face too small to click",
         [this] {
             // A 1 x 1 face is under the 16 x 16 limit.
             WritePicture("2.DAT", Solid({1, 1}, Qt::red));
         },
         {"2.DAT: warning: button face is 1 x 1, too small to click (under 16 x 16); a drawn face "
          "stands in"}},
        {"a step longer than a minute",
         [this] { Edit("1/AniInf.dat", "1600,1600,1600", "1600,2147483647,1600"); },
         {"1/AniInf.dat:2: warning: step duration 2147483647 ms is longer than 60000 ms and is cut "
          "to it"}},
        {"animations faster than a display frame",
         [this] { Edit("4/DAni.dat", "8000,3000", "1,1"); },
         {"4/DAni.dat:7: warning: animation duration 1 ms is shorter than a display frame (16 "
          "ms)"}},
        {"a blink faster than a display frame",
         [this] { Edit("3/TYPEC.DAT", "STAR.DAT,400,", "STAR.DAT,1,"); },
         {"3/TYPEC.DAT:4: warning: blink interval 1 ms is shorter than a display frame (16 ms)"}},
        {"a stop face over the other buttons",
         [this] {
             // A stop face as large as the page covers all three of the other buttons.
             WritePicture("4/Bt5.DAT", Solid({600, 420}, Qt::red));
         },
         {"4/Bt5.DAT: warning: stop button face is 600 x 420 and covers the play/pause, menu, "
          "exit button(s)"}},
        {"a stop face too small to click",
         [this] {
             // The same file as the case before; that case's undo has already restored it.
             WritePicture("4/Bt5.DAT", Solid({1, 1}, Qt::red));
         },
         {"4/Bt5.DAT: warning: button face is 1 x 1, too small to click (under 16 x 16)"}},
        {"a film rectangle outside the page",
         [this] { Edit("2/TYPEB.DAT", "180,70,0,0", "580,70,40,30"); },
         {"2/TYPEB.DAT:7: warning: film rectangle (580, 70, 40 x 30) lies outside the page"}},
        {"a film rectangle at the end of the number range",
         [this] { Edit("2/TYPEB.DAT", "180,70,0,0", "2147483647,0,2147483647,1"); },
         {"2/TYPEB.DAT:7: error: rectangle (2147483647, 0, 2147483647 x 1) has a number beyond "
          "16777216 from 0"}},
        {"an overlay rectangle at the end of the number range",
         [this] { Edit("3/TYPEC.DAT", "400,400,60,120,120", "400,2147483647,60,10,120"); },
         {"3/TYPEC.DAT:4: error: rectangle (2147483647, 60, 10 x 120) has a number beyond "
          "16777216 from 0"}},
        {"a GIF header asking for a frame far larger than its canvas",
         [this] {
             // A 1 x 1 canvas whose first frame claims 20000 x 20000, beyond the limit of 16384
             // pixels a side.
             Write("MENU/0.DAT", CraftedGif({1, 1}, {0, 0, 20000, 20000}));
         },
         {"MENU/0.DAT: error: picture is 20000 x 20000, beyond the limits of 16384 pixels a side "
          "and 67108864 in all"}},
        {"a first frame larger than its canvas",
         [this] {
             // A frame 400 wide on a 296-wide canvas: within the limits, so it is cut, with a
             // warning.
             Write("MENU/0.DAT", CraftedGif({296, 276}, {0, 0, 400, 276}));
         },
         {"MENU/0.DAT: warning: first frame is 400 x 276, larger than its canvas of 296 x 276, "
          "and is cut to it"}},
        {"a JPEG header asking for gigapixels",
         [this] {
             // In a JPEG SOF0 segment, the two-byte length and the one-byte precision come after
             // the FFC0 marker. Offset 5 is therefore the height, followed by the width, each
             // 0xEA60, which is 60000.
             QByteArray bytes = Bytes("1/CG1A.JPG");
             bytes.replace(bytes.indexOf("\xFF\xC0") + 5, 4, "\xEA\x60\xEA\x60");
             Write("1/CG1A.JPG", bytes);
         },
         {"1/CG1A.JPG: error: picture is 60000 x 60000, beyond the limits of 16384 pixels a side "
          "and 67108864 in all"}},
        {"a picture file too long to read",
         [this] {
             // Resizing an empty file makes it one byte over the limit, 67108865, without having
             // to write its content.
             Write("MENU/0.DAT", {});
             QFile(Path("MENU/0.DAT")).resize(kMaxDataFileBytes + 1);
         },
         {"MENU/0.DAT: error: file is 67108865 bytes, more than the limit of 67108864"}},
        {"a text file too long to read",
         [this] { Write("TITLE/TITLE.DAT", QByteArray(kMaxTextFileBytes + 1, '\n')); },
         {"TITLE/TITLE.DAT: error: file is 1048577 bytes, more than the limit of 1048576"}},
        {"a picture cut at half",
         [this] {
             // Half the bytes: the GIF ends before its last block.
             Write("TITLE/2.DAT", Bytes("TITLE/2.DAT").left(Bytes("TITLE/2.DAT").size() / 2));
         },
         {"TITLE/2.DAT: warning: picture is cut short (ends before its last block)"}},
        {"a viewer JPEG cut at half",
         [this] { Write("1/CG1A.JPG", Bytes("1/CG1A.JPG").left(Bytes("1/CG1A.JPG").size() / 2)); },
         {"1/CG1A.JPG: warning: picture is cut short or corrupt (the rest shows grey)"}},
        {"a sound cut at half",
         [this] { Write("4/D.WAV", Bytes("4/D.WAV").left(Bytes("4/D.WAV").size() / 2)); },
         {"4/D.WAV: warning: sound is cut short: 1808122 of the 3616244 bytes its header gives"}},
        {"a film cut at half",
         [this] {
             // Half the film. The check compares what is there with the size its header gives:
             // 161465 of 322930.
             Write("2/MOVIE.AVI", Bytes("2/MOVIE.AVI").left(Bytes("2/MOVIE.AVI").size() / 2));
         },
         {"2/MOVIE.AVI: warning: film is cut short: 161465 of the 322930 bytes its header gives"}},
        {"a film of headers only",
         [this] {
             const QByteArray film = Bytes("2/MOVIE.AVI");
             // Keeps everything up to and including the "movi" tag, so the headers remain but no
             // frame follows.
             Write("2/MOVIE.AVI", film.left(film.indexOf("movi") + 4));
         },
         {"2/MOVIE.AVI: error: film has no pictures to show"}},
        {"a show time after the end of its sound",
         [this] { Edit("3/TYPEC.DAT", "22500,4,*", "99000,4,*"); },
         {"3/TYPEC.DAT:6: warning: time 99000 ms lies after the end of C.WAV (30000 ms)"}},
        {"a missing overlay",
         [this] { Remove("3/STAR.DAT"); },
         {"3/TYPEC.DAT:4: warning: overlay picture 3/STAR.DAT is missing"}},
        {"music times out of order",
         [this] { Edit("4/TYPED.DAT", "45000,2", "25000,2"); },
         {"4/TYPED.DAT:5: warning: time 25000 ms comes before the line above's 35000 ms"}},
        {"a chosen entry that is not a whole number",
         [this] { Write("1/CP.DAT", "// x\r\n2.5\r\n"); },
         {"1/CP.DAT:2: error: \"2.5\" is not a whole number"}},
        {"an empty chosen entry file",
         [this] { Write("1/CP.DAT", ""); },
         {"1/CP.DAT: error: holds no entry number (entries 1 ... 5)"}},
        {"a starter line without a target",
         [this] { Write("6/TYPEE.DAT", "1,\r\n"); },
         {"6/TYPEE.DAT:1: error: names no target: choosing the item does nothing"}},
        {"a starter target that is a pipe",
         [this] {
             // mkfifo makes a named pipe, which is neither a file nor a folder. Keep did not
             // record it, so its removal is queued directly.
             Write("6/TYPEE.DAT", "0,PIPE\r\n");
             ASSERT_EQ(mkfifo(QFile::encodeName(Path("6/PIPE")).constData(), 0600), 0);
             undo_.push_back([] { QFile::remove(Path("6/PIPE")); });
         },
         {"6/TYPEE.DAT:1: error: target \"PIPE\" is neither a file nor a folder"}},
    };
    // The cases share one fixture, so each must take its changes back before the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        c.plant();
        const QStringList lines = CheckLines();
        EXPECT_EQ(lines, c.lines) << lines.join('\n').toStdString();
        // Undoes this case's changes, then clears the list so that the fixture's own TearDown
        // finds nothing left to undo.
        TearDown();
        undo_.clear();
    }
}

TEST_F(DataCheck, PrintsTheProblemsAndASummaryAndEndsWithOneOnErrors) {
    // Runs the check into a temporary file, then reads back everything it printed.
    const auto run = [](int& exitCode) {
        std::FILE* out = std::tmpfile();
        exitCode = RunDataCheck(out);
        std::rewind(out);
        QByteArray printed;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out) != nullptr)
            printed += buffer;
        std::fclose(out);
        return printed;
    };
    int exitCode = -1;
    EXPECT_EQ(run(exitCode), "0 error(s), 0 warning(s)\n");
    EXPECT_EQ(exitCode, 0);

    Remove("MENU/3.DAT");
    EXPECT_EQ(run(exitCode), "MENU/3.DAT: warning: picture is missing\n0 error(s), 1 warning(s)\n");
    // Warnings alone keep the exit code at 0.
    EXPECT_EQ(exitCode, 0) << "warnings alone";

    // MENU/3.DAT is still removed, since undoes run only after the case. The missing click sound
    // adds an error, and any error gives exit code 1.
    Remove("MENU/MCLICK.WAV");
    run(exitCode);
    EXPECT_EQ(exitCode, 1);
}

// --check takes a folder when one follows. A following switch is parsed as a switch of its own.
TEST(DataCheckSwitches, CheckAndWatch) {
    QTemporaryDir data;
    const QString folder = data.path();
    struct Case {
        const char* name;
        QStringList arguments;
        bool check;
        bool watch;
        QString dataFolder;
        bool error;
    };
    const Case cases[] = {
        {"--check: the data beside the program", {"--check"}, true, false, {}, false},
        {"--check DIR", {"--check", folder}, true, false, folder, false},
        {"--check, then another switch", {"--check", "--data", folder}, true, false, folder, false},
        {"--check on a missing folder", {"--check", folder + "/none"}, true, false, {}, true},
        {"--data DIR --watch", {"--data", folder, "--watch"}, false, true, folder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LauncherOptions options = ParseLauncherArguments(c.arguments);
        EXPECT_EQ(options.checkData, c.check);
        EXPECT_EQ(options.watchData, c.watch);
        EXPECT_EQ(options.dataFolder, c.dataFolder);
        EXPECT_EQ(!options.error.isEmpty(), c.error);
    }
}

}  // namespace

}  // namespace miramu
