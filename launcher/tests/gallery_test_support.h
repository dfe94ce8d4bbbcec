/*
 * A fixture that writes a type A gallery item (item 1) with its scores, comments, pictures,
 * durations and covers, then opens the gallery on it the way the menu does. Each picture is drawn
 * in a colour computed from what it shows (entry, button face, face cell, drum cell), so a single
 * pixel read names its source. Call WriteGallery before OpenGallery. A test may overwrite or
 * remove single files in between. Counter, PagePixel and FaceOf read the opened form.
 */
#pragma once

// A type A item in the test data set (item 1) and the gallery opened on it. Every picture
// is solid or made of solid cells, each in its own colour, so that a pixel tells what was
// drawn where.

#include <QLabel>
#include <QPlainTextEdit>

#include <array>
#include <string>
#include <vector>

#include "screen_test_support.h"
#include "screens/gallery/gallery_item.h"

namespace miramu {

// One entry's three scores, written as the line "s1,s2,s3".
struct Scores {
    int s1, s2, s3;
};

// The hue steps 37 degrees per entry, wrapping at 360, so entry 1 gets hue 37 and entry 3 gets hue
// 111.
inline QColor EntryColour(int e) {
    return QColor::fromHsv((e * 37) % 360, 200, 220);
}
// Turned 180 degrees from EntryColour and darker, so an entry's two pictures never share a colour.
inline QColor SecondColour(int e) {
    return QColor::fromHsv((e * 37 + 180) % 360, 120, 160);
}
// Faces 1 to 6 get hues 50 to 300 and values 150 to 200.
inline QColor FaceColour(int k) {
    return QColor::fromHsv(k * 50, 255, 140 + k * 10);
}
// The column sets the hue (column 1 gets 60). The row sets the value: 100, 140 or 180.
inline QColor KaoColour(int column, int row) {
    return QColor::fromHsv(column * 60, 90, 100 + row * 40);
}
// Cells 0 to 10 of the drum strip get hues 0 to 300.
inline QColor DrumColour(int cell) {
    return QColor::fromHsv(cell * 30, 255, 255);
}
inline const QColor kBaseColour(0x30, 0x30, 0x30);
inline const QColor kDrumCoverColour(0x80, 0x40, 0x00);
inline const QColor kCommentCoverColour(0x00, 0x40, 0x80);
// The length, in ms, that OpenGallery registers for ABGM.WAV.
inline constexpr std::int64_t kGalleryMusicMs = 20000;

class GalleryTest : public ScreenTest {
  protected:
    // The gallery's files for entries with these scores (comments "c<judge>-<entry>").
    void WriteGallery(const std::vector<Scores>& entries) {
        WriteText("TITLE/TITLE.DAT", "0,1\r\n");
        WriteItems({1});
        // Six button faces, 1.DAT to 6.DAT, each 58x32 like the buttons.
        for (int k = 1; k <= 6; ++k)
            WritePicture(QStringLiteral("%1.DAT").arg(k), Solid({58, 32}, FaceColour(k)));
        // After a leading comment line, each entry holds a score line and three comments ended by
        // "$", "#" and "*". Entry 1 with {9,3,8} gives "9,3,8", "c1-1", "$", "c2-1", "#", "c3-1",
        // "*".
        QByteArray typeA = "// scores, then the three comments\r\n";
        QByteArray pictures;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int e = static_cast<int>(i) + 1;
            typeA += QByteArray::number(entries[i].s1) + ',' + QByteArray::number(entries[i].s2) +
                     ',' + QByteArray::number(entries[i].s3) + "\r\n";
            typeA += "c1-" + QByteArray::number(e) + "\r\n$\r\n";
            typeA += "c2-" + QByteArray::number(e) + "\r\n#\r\n";
            typeA += "c3-" + QByteArray::number(e) + "\r\n*\r\n";
            // Picture.dat names A<e>.JPG per entry, but those files are written only by the viewer
            // tests.
            pictures += "A" + QByteArray::number(e) + ".JPG\r\n";
            WriteText(QStringLiteral("1/C%1.DAT").arg(e),
                      "entry " + QByteArray::number(e) + "\r\nline 2\r\n");
            WritePicture(QStringLiteral("1/P%1.DAT").arg(e), Solid({240, 230}, EntryColour(e)));
            WritePicture(QStringLiteral("1/T%1.DAT").arg(e), Solid({100, 50}, SecondColour(e)));
        }
        WriteText("1/TYPEA.DAT", typeA);
        WriteText("1/Picture.dat", pictures);
        // Eight identical duration lines.
        WriteText("1/AniInf.dat", QByteArray("1000,2000,3000\r\n").repeated(8));
        WriteText("1/CP.DAT", "// the chosen entry\r\n1\r\n");
        WritePicture("1/Base.DAT", Solid({600, 420}, kBaseColour));
        // Four columns by three rows of 56 px cells, each filled with KaoColour(column, row).
        QImage sheet(4 * 56, 3 * 56, QImage::Format_ARGB32);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 3; ++row) {
                for (int y = 0; y < 56; ++y) {
                    for (int x = 0; x < 56; ++x)
                        sheet.setPixel(column * 56 + x, row * 56 + y,
                                       KaoColour(column, row).rgba());
                }
            }
        }
        WritePicture("1/Kao.Dat", sheet);
        // Eleven 41x41 cells stacked down a 41x451 strip. y / 41 gives the cell: y 41..81 is cell
        // 1.
        QImage strip(41, 11 * 41, QImage::Format_ARGB32);
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < 41; ++x)
                strip.setPixel(x, y, DrumColour(y / 41).rgba());
        }
        WritePicture("1/1to10.DAT", strip);
        // The covers have the same sizes as a drum cell (41x41) and a comment panel (215x56).
        WritePicture("1/Futa.DAT", Solid({41, 41}, kDrumCoverColour));
        WritePicture("1/EX.DAT", Solid({215, 56}, kCommentCoverColour));
        WritePicture("1/BTSTART.DAT", Solid({120, 40}, Qt::darkYellow));
        WritePicture("1/BTVIEW.DAT", Solid({90, 30}, Qt::darkCyan));
    }

    // Shows the form, chooses item 1 as the menu does and opens the gallery.
    LauncherForm& OpenGallery() {
        LauncherForm& form = ShowForm();
        // The music's length must be known to the clock before the gallery starts playing it.
        clock_->AddFile(Data("1/ABGM.WAV"), kGalleryMusicMs);
        form.CurrentItem = 1;
        // As the menu button's release handler runs them: inside the error boundary.
        RunGuarded([&] { form.ReadItem(1); });
        RunGuarded([&] { form.ShowScreen(kScreenGallery); });
        return form;
    }

    QString Counter() { return form_->findChild<QLabel*>("ILLCount")->text(); }
    QRgb PagePixel(QPoint at) { return PixelOf(Page(TForm1::kPageGallery), at); }
    // Pixel (1,1) lies inside the button's face.
    QRgb FaceOf(const char* button) { return PixelOf(Panel(button), {1, 1}); }
    static QRgb Rgb(QColor colour) { return colour.rgb(); }
};

}  // namespace miramu
