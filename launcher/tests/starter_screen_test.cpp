// The program starter: what "TYPEE.DAT" makes the desktop do, read anew on every choice,
// one real detached start, and the demo data's game item.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop_open.h"
#include "screen_test_support.h"

namespace miramu {

// Lets gtest print a DesktopCall in failure messages. kNames is indexed by the action's integer
// value, so its order follows DesktopAction's declaration order. Only StartProgram prints its
// working folder.
void PrintTo(const DesktopCall& call, std::ostream* out) {
    static const char* const kNames[] = {"ShowFolder", "OpenDocument", "StartProgram"};
    *out << kNames[static_cast<int>(call.action)] << "(" << call.path.toStdString();
    if (call.action == DesktopAction::StartProgram)
        *out << ", in " << call.workingFolder.toStdString();
    *out << ")";
}

namespace {

// Keeps what the starter asks of the desktop instead of opening anything.
class RecordedDesktop {
  public:
    // SetDesktopHandler's return value is kept in previous_ and handed back in the destructor, so
    // each recorder undoes only its own handler.
    RecordedDesktop()
        : previous_(SetDesktopHandler([this](const DesktopCall& call) { calls.push_back(call); })) {
    }
    ~RecordedDesktop() { SetDesktopHandler(previous_); }
    // Copying is deleted because the handler captures this, and a copy's destructor would restore
    // the handler a second time.
    RecordedDesktop(const RecordedDesktop&) = delete;
    RecordedDesktop& operator=(const RecordedDesktop&) = delete;

    std::vector<DesktopCall> calls;

  private:
    DesktopHandler previous_;
};

DesktopCall Shown(const QString& folder) {
    return {DesktopAction::ShowFolder, folder, {}, {}};
}
DesktopCall Opened(const QString& file) {
    return {DesktopAction::OpenDocument, file, {}, {}};
}
// Only a started program carries a working folder, in the fourth field.
DesktopCall Started(const QString& program, const QString& folder) {
    return {DesktopAction::StartProgram, program, {}, folder};
}

class StarterTest : public ScreenTest {
  protected:
    // The menu of a data set whose item `item` is a starter, with its button shown.
    TForm1& ShowMenu(int item) {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        // For item 7 this gives six items of type 0 and a seventh of type 5, the starter.
        std::vector<int> types(item, 0);
        types[item - 1] = 5;
        WriteItems(types);
        WritePicture(QStringLiteral("MENU/Bt%1.DAT").arg(item), Solid({100, 40}, Qt::cyan));
        TForm1& form = ShowForm();
        form.ShowScreen(kScreenMenu);
        return form;
    }
    void WriteStarter(int item, const QByteArray& text) {
        WriteText(QStringLiteral("%1/TYPEE.DAT").arg(item), text);
    }
    // A file in the data set, executable or not.
    void WriteTarget(const QString& relative, bool executable, const QByteArray& bytes = {}) {
        WriteText(relative, bytes);
        if (executable) {
            QFile::setPermissions(Data(relative),
                                  QFile::permissions(Data(relative)) | QFileDevice::ExeOwner);
        }
    }
    void Choose(int item) {
        // Menu buttons are the panels named MBt followed by the item number.
        Click(Panel(QStringLiteral("MBt%1").arg(item).toLatin1().constData()));
    }
    // The physical path of an entry of the data set, as the starter hands it on.
    QString Real(const QString& relative) const {
        // The canonical path has links resolved and is empty for a missing entry. Each expectation
        // is therefore built after WriteTarget has created the file.
        return QFileInfo(Data(relative)).canonicalFilePath();
    }
};

TEST_F(StarterTest, ModesOfTheDataLine) {
    struct Case {
        const char* name;
        QByteArray text;
        std::vector<DesktopCall> expected;
    };
    ShowMenu(7);
    WriteTarget("7/GAME/GAME.EXE", true);
    WriteTarget("7/TOOLS/SETUP.EXE", true);
    WriteTarget("7/TOOLS/README.TXT", false);
    WriteTarget("7/MANUAL/INDEX.TXT", false);
    const QString game = Real("7/GAME/GAME.EXE");
    const QString gameFolder = Real("7/GAME");
    // Mode 0 shows a folder, or the folder of a named file. Mode 1 starts an executable in its own
    // folder or opens anything else. Mode 2 shows the folder and then starts the program. Names
    // are matched without regard to case.
    const Case cases[] = {
        {"a program starts in its own folder", "1,GAME\\GAME.EXE\r\n", {Started(game, gameFolder)}},
        {"names in another case", "1,game\\Game.exe\r\n", {Started(game, gameFolder)}},
        {"a file without its execute bit opens as a document",
         "1,tools\\readme.txt\r\n",
         {Opened(Real("7/TOOLS/README.TXT"))}},
        {"a folder is shown", "0,MANUAL\r\n", {Shown(Real("7/MANUAL"))}},
        {"a file is shown in its folder", "0,MANUAL\\INDEX.TXT\r\n", {Shown(Real("7/MANUAL"))}},
        {"the folder, then the program",
         "2,TOOLS\\SETUP.EXE\r\n",
         {Shown(Real("7/TOOLS")), Started(Real("7/TOOLS/SETUP.EXE"), Real("7/TOOLS"))}},
        {"another mode does nothing", "7,GAME\\GAME.EXE\r\n", {}},
        {"a comment after the data line",
         "// start\r\n1,GAME\\GAME.EXE\r\n// the game\r\n\r\n",
         {Started(game, gameFolder)}},
        {"the last data line counts, mode and path together",
         "1,GAME\\GAME.EXE\r\n0,MANUAL\r\n",
         {Shown(Real("7/MANUAL"))}},
        {"a missing target does nothing", "1,GAME\\NONE.EXE\r\n", {}},
        {"a missing folder does nothing before the program", "2,NONE\\SETUP.EXE\r\n", {}},
    };
    // Each case gets a fresh recorder and rewrites TYPEE.DAT before the click, because the file is
    // read anew on each choice.
    for (const Case& c : cases) {
        RecordedDesktop desktop;
        WriteStarter(7, c.text);
        Choose(7);
        EXPECT_EQ(desktop.calls, c.expected) << c.name;
        // A starter item never counts as loaded.
        EXPECT_FALSE(form_->ItemLoaded[7]) << c.name;
    }
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
    // The launcher stays on its menu with its music.
    EXPECT_TRUE(Page(TForm1::kPageMenu)->isVisible());
    // The menu's music stays as it was, and T[2] is still running.
    EXPECT_EQ(form_->MP->FileName(), Data("MENU/MCLICK.WAV"));
    EXPECT_TRUE(form_->T[2]->isActive());
}

TEST_F(StarterTest, WithoutADataLineNothingHappensEvenAfterATargetWasRead) {
    ShowMenu(1);
    WriteTarget("1/GAME", true);
    RecordedDesktop desktop;
    WriteStarter(1, "1,GAME\r\n");
    Choose(1);
    ASSERT_EQ(desktop.calls.size(), 1u);
    // A file with no data line does nothing, and does not repeat the target read before.
    WriteStarter(1, "// nothing to start\r\n\r\n");
    Choose(1);
    EXPECT_EQ(desktop.calls.size(), 1u);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(StarterTest, FileErrorsShowTheBoxAndTheNextChoiceReadsAgain) {
    TForm1& form = ShowMenu(3);
    WriteTarget("3/GAME", true);
    RecordedDesktop desktop;
    // With TYPEE.DAT removed the choice shows one box naming the file and stays on the menu.
    QFile::remove(Data("3/TYPEE.DAT"));
    Choose(3);
    ASSERT_EQ(errors_.messages.size(), 1);
    EXPECT_TRUE(errors_.messages[0].contains("TYPEE.DAT")) << errors_.messages[0].toStdString();
    EXPECT_FALSE(form.ItemLoaded[3]);
    EXPECT_TRUE(Page(TForm1::kPageMenu)->isVisible());

    // A mode that is not a number is refused with a second box.
    WriteStarter(3, "x,GAME\r\n");
    Choose(3);
    EXPECT_EQ(errors_.messages.size(), 2) << "a mode that is not a number";
    EXPECT_FALSE(form.ItemLoaded[3]);
    EXPECT_TRUE(desktop.calls.empty());

    WriteStarter(3, "1,GAME\r\n");
    Choose(3);
    // After two failures a good line starts at once. GAME sits directly in the item's folder "3",
    // which becomes the working folder.
    EXPECT_EQ(desktop.calls, std::vector{Started(Real("3/GAME"), Real("3"))});
}

TEST_F(StarterTest, EditsBetweenTwoChoicesCount) {
    ShowMenu(2);
    WriteTarget("2/A", true);
    WriteTarget("2/B", true);
    RecordedDesktop desktop;
    WriteStarter(2, "1,A\r\n");
    Choose(2);
    WriteStarter(2, "1,B\r\n");
    Choose(2);
    EXPECT_EQ(desktop.calls,
              (std::vector{Started(Real("2/A"), Real("2")), Started(Real("2/B"), Real("2"))}));
}

// A program named like a common command must be the item's own, started in its folder: a
// search on the PATH would run the system's command, which writes nothing.
TEST_F(StarterTest, RealStartRunsTheItemsOwnProgramInItsFolder) {
    ShowMenu(4);
    // The script records its physical working folder through pwd -P. It writes started.tmp first
    // and then renames it, so started.txt only exists once it is complete.
    WriteTarget("4/BIN/true", true,
                "#!/bin/sh\npwd -P > started.tmp && mv started.tmp started.txt\n");
    WriteStarter(4, "1,BIN\\true\r\n");
    Choose(4);
    const QString report = Data("4/BIN/started.txt");
    // The start is detached, so the test polls for the report for up to 60 s.
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(report) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the item's program never ran";
    EXPECT_EQ(QString::fromLocal8Bit(file.readAll()).trimmed(), Real("4/BIN"));
    EXPECT_TRUE(errors_.messages.isEmpty());
}

// The demo data set beside the programs: its game item starts the built game in the
// game's own folder, where it finds its data.
TEST_F(StarterTest, DemoGameItemStartsTheBuiltGame) {
    const QString programFolder = QStringLiteral(ZORBAN_PROGRAMS_FOLDER);
    // Points the data paths at the demo data set beside the built programs.
    InitPaths(programFolder);
    const QString game = QFileInfo(programFolder + "/zorban").canonicalFilePath();
    ASSERT_FALSE(game.isEmpty()) << "build the game before this test";
    ASSERT_TRUE(QFile::exists(Data("5/TYPEE.DAT"))) << "build the demo data before this test";
    TForm1& form = ShowForm();
    form.ShowScreen(kScreenMenu);
    RecordedDesktop desktop;
    Choose(5);
    // The game is expected to start with the programs folder as its working folder, where its data
    // folder lies.
    EXPECT_EQ(desktop.calls,
              std::vector{Started(game, QFileInfo(programFolder).canonicalFilePath())});
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(game).absolutePath() + "/data"));
    EXPECT_TRUE(errors_.messages.isEmpty()) << errors_.messages.join('\n').toStdString();
}

}  // namespace

}  // namespace miramu
