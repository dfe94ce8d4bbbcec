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

#include "app/command_line.h"
#include "app/data_check.h"
#include "app/global.h"
#include "screen_test_support.h"

namespace miramu {

namespace {

// The demo data set the build writes beside the test programs, copied once for all the
// cases; each case changes the copy and takes its changes back.
class DataCheck : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        copy_ = std::make_unique<QTemporaryDir>();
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
    static void TearDownTestSuite() { copy_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(QFileInfo(copy_->filePath("DATA/TITLE")).isDir())
            << "the build writes the demo data set";
        InitPaths(copy_->path());
    }
    void TearDown() override {
        for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo)
            (*undo)();
    }

    static QString Path(const QString& relative) { return DataFolder() + relative; }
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
        QByteArray bytes = Bytes(relative);
        const qsizetype at = bytes.indexOf(from);
        ASSERT_GE(at, 0) << relative.toStdString() << " holds " << from.toStdString();
        Write(relative, bytes.replace(at, from.size(), to));
    }
    void WritePicture(const QString& relative, const QImage& image, QSize canvas = {}) {
        Keep(relative);
        WriteGif(Path(relative), image, canvas);
    }
    void CopyFolder(const QString& from, const QString& to) {
        QDirIterator files(Path(from), QDir::Files);
        while (files.hasNext()) {
            files.next();
            Write(to + '/' + files.fileName(), Bytes(from + '/' + files.fileName()));
        }
        undo_.push_back([to] { QDir(Path(to)).removeRecursively(); });
    }

    static QStringList CheckLines() {
        QStringList lines;
        for (const DataProblem& problem : CheckDataSet())
            lines << FormatProblem(problem);
        return lines;
    }

  private:
    void Keep(const QString& relative) {
        const bool existed = QFile::exists(Path(relative));
        const QByteArray bytes = existed ? Bytes(relative) : QByteArray();
        undo_.push_back([relative, existed, bytes] {
            QFile::remove(Path(relative));
            if (existed) WriteFile(DataFolder(), relative, bytes);
        });
    }

    static std::unique_ptr<QTemporaryDir> copy_;

  protected:
    std::vector<std::function<void()>> undo_;
};

std::unique_ptr<QTemporaryDir> DataCheck::copy_;

TEST_F(DataCheck, TheDemoDataSetChecksClean) {
    EXPECT_EQ(CheckLines(), QStringList());
    EXPECT_EQ(FormatCheckSummary({}), "0 error(s), 0 warning(s)");
}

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
             WritePicture("MENU/BASE.DAT", Solid({640, 480}, Qt::red));
         },
         {"MENU/BASE.DAT: warning: page picture is 640 x 480, not 600 x 420"}},
        {"a face sheet not made of whole cells",
         [this] {
             WritePicture("1/Kao.Dat", Solid({56 * 3, 50}, Qt::red));
         },
         {"1/Kao.Dat: warning: face sheet is 168 x 50, not made of 56 x 56 cells"}},
        {"a drum strip of the wrong width",
         [this] {
             WritePicture("1/1to10.DAT", Solid({40, 410}, Qt::red));
         },
         {"1/1to10.DAT: warning: drum strip is 40 wide, not 41"}},
        {"a caption strip that does not repeat its beginning",
         [this] {
             QImage strip = Solid({1000, 22}, Qt::red);
             strip.setPixelColor(0, 0, Qt::blue);
             WritePicture("MENU/Moji.DAT", strip);
         },
         {"MENU/Moji.DAT: warning: caption strip's last 493 pixels do not repeat its beginning"}},
        {"a first frame smaller than its canvas",
         [this, &red] {
             WritePicture("TITLE/LOGO.DAT", red, {640, 480});
         },
         {"TITLE/LOGO.DAT: warning: first frame is 600 x 420, smaller than its canvas of 640 x "
          "480"}},
        {"a name that matches only without regard to case",
         [this] {
             Write("TITLE/title2.wav", Bytes("TITLE/TITLE2.WAV"));
             Remove("TITLE/TITLE2.WAV");
         },
         {"TITLE/TITLE2.WAV: warning: found only without regard to case, as \"TITLE/title2.wav\""}},
        {"a shared face too small to click",
         [this] {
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
             WritePicture("4/Bt5.DAT", Solid({600, 420}, Qt::red));
         },
         {"4/Bt5.DAT: warning: stop button face is 600 x 420 and covers the play/pause, menu, "
          "exit button(s)"}},
        {"a stop face too small to click",
         [this] {
             WritePicture("4/Bt5.DAT", Solid({1, 1}, Qt::red));
         },
         {"4/Bt5.DAT: warning: button face is 1 x 1, too small to click (under 16 x 16)"}},
        {"a film rectangle outside the page",
         [this] { Edit("2/TYPEB.DAT", "180,70,0,0", "580,70,40,30"); },
         {"2/TYPEB.DAT:7: warning: film rectangle (580, 70, 40 x 30) lies outside the page"}},
        {"a film rectangle at the end of the number range",
         [this] { Edit("2/TYPEB.DAT", "180,70,0,0", "2147483647,0,2147483647,1"); },
         {"2/TYPEB.DAT:7: warning: film rectangle (2147483647, 0, 2147483647 x 1) lies outside the "
          "page"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        c.plant();
        EXPECT_EQ(CheckLines(), c.lines);
        TearDown();
        undo_.clear();
    }
}

TEST_F(DataCheck, PrintsTheProblemsAndASummaryAndEndsWithOneOnErrors) {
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
    EXPECT_EQ(exitCode, 0) << "warnings alone";

    Remove("MENU/MCLICK.WAV");
    run(exitCode);
    EXPECT_EQ(exitCode, 1);
}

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
