// Live reload for authors: a picture changed while the launcher runs shows from the next
// screen change on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "check/data_watch.h"
#include "form/screen_codes.h"
#include "platform/data_path.h"
#include "screen_test_support.h"

namespace miramu {

namespace {

// A point on the menu page covered by the hovered item's preview, so its colour tells which
// preview file is on screen.
constexpr QPoint kPreviewAt(280, 80);
constexpr QSize kPreviewSize(296, 276);

class DataWatchTest : public ScreenTest {
  protected:
    // Writes one item, folder 1 with its TYPEE.DAT, and gives each picture its own solid colour so
    // that a single pixel shows which file was drawn, then opens the menu.
    TForm1& ShowMenuWithOneItem() {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WriteItems({5});
        WriteText("1/TYPEE.DAT", "0,.\r\n");
        WritePicture("1.DAT", Solid({67, 32}, Qt::darkGreen));
        WritePicture("MENU/BASE.DAT", Solid({600, 420}, Qt::gray));
        WritePicture("MENU/0.DAT", Solid(kPreviewSize, Qt::white));
        WritePicture("MENU/Bt1.DAT", Solid({100, 40}, Qt::cyan));
        WritePicture("MENU/1.DAT", Solid(kPreviewSize, Qt::red));
        TForm1& form = ShowForm();
        form.ShowScreen(kScreenMenu);
        return form;
    }
    QRgb PreviewPixel() { return PixelOf(Page(TForm1::kPageMenu), kPreviewAt); }
};

TEST_F(DataWatchTest, ChangedPicturesShowOnceTheMenuIsEnteredAgain) {
    TForm1& form = ShowMenuWithOneItem();
    DataWatch watch(DataFolder(), [&form] { form.ReloadData(); });
    QCoreApplication::processEvents();  // the watch starts
    Hover(Panel("MBt1"));
    ASSERT_EQ(PreviewPixel(), QColor(Qt::red).rgb());

    // The spy is made before the files change so the Reloaded signal cannot be missed.
    QSignalSpy reloaded(&watch, &DataWatch::Reloaded);
    WritePicture("MENU/1.DAT", Solid(kPreviewSize, Qt::blue));
    WritePicture("1.DAT", Solid({67, 32}, Qt::darkRed));  // the exit button's face
    ASSERT_TRUE(reloaded.wait()) << "the watch sees the changed file";
    EXPECT_EQ(PixelOf(Panel("MExit"), {2, 2}), QColor(Qt::darkGreen).rgb())
        << "what is on screen stays";

    // Leaving the menu and showing it again is what brings the reloaded pictures on screen.
    Hover(Panel("MExit"));
    form.ShowScreen(kScreenMenu);
    Hover(Panel("MBt1"));
    EXPECT_EQ(PreviewPixel(), QColor(Qt::blue).rgb());
    EXPECT_EQ(PixelOf(Panel("MExit"), {2, 2}), QColor(Qt::darkRed).rgb());
    EXPECT_EQ(errors_.messages, QStringList());
}

// Only the root, MENU, TITLE and each item folder are listed, so changes in EXTRA or in the folder
// below item 1 must not trigger a reload.
TEST_F(DataWatchTest, WatchesOnlyTheFoldersTheLauncherReadsAndTakesABurstInOnce) {
    TForm1& form = ShowMenuWithOneItem();
    WriteText("EXTRA/NOTES.TXT", "kept beside the data set");
    WriteText("1/OLD/1.DAT", "a copy below an item folder");
    const QString root = QDir::cleanPath(DataFolder());
    EXPECT_EQ(DataWatch::ReadFolders(DataFolder()),
              QStringList({root, root + "/MENU", root + "/TITLE", root + "/1"}));

    DataWatch watch(DataFolder(), [&form] { form.ReloadData(); });
    QSignalSpy reloaded(&watch, &DataWatch::Reloaded);
    QCoreApplication::processEvents();  // the watch starts
    WriteText("EXTRA/NOTES.TXT", "changed");
    WriteText("1/OLD/1.DAT", "changed");
    // Waiting three settle periods leaves room for a late reload to show up.
    EXPECT_FALSE(reloaded.wait(3 * DataWatch::kSettleMs)) << "no folder the launcher reads";

    // Four writes in two watched folders in quick succession must give exactly one Reloaded, which
    // the second wait and the count confirm.
    for (const QColor colour : {Qt::blue, Qt::green, Qt::yellow})
        WritePicture("MENU/1.DAT", Solid(kPreviewSize, colour));
    WriteText("1/TYPEE.DAT", "0,..\r\n");
    ASSERT_TRUE(reloaded.wait());
    EXPECT_FALSE(reloaded.wait(3 * DataWatch::kSettleMs));
    EXPECT_EQ(reloaded.size(), 1);
}

TEST_F(DataWatchTest, AFaceTooLargeToReadIsAnErrorBoxAndTheStandInTakesItsPlace) {
    TForm1& form = ShowMenuWithOneItem();
    DataWatch watch(DataFolder(), [&form] { form.ReloadData(); });
    QSignalSpy reloaded(&watch, &DataWatch::Reloaded);
    QCoreApplication::processEvents();
    // One byte past kMaxDataFileBytes makes the exit button's face too large to read.
    QFile(Data("1.DAT")).resize(kMaxDataFileBytes + 1);
    ASSERT_TRUE(reloaded.wait());
    ASSERT_EQ(errors_.messages.size(), 1);
    // The single error box names the file by its full path.
    EXPECT_TRUE(errors_.messages[0].endsWith(Data("1.DAT")));
    const QImage& face = form.ButtonPictures[kExitFace];
    ASSERT_FALSE(face.isNull());
    // The face is still a picture, but not the dark green one read before, so the old image was
    // not kept.
    EXPECT_NE(face.pixel(2, 2), QColor(Qt::darkGreen).rgb()) << "not the face read before";
}

}  // namespace

}  // namespace miramu
