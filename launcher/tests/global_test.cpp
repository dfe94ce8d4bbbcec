/*
 * Tests the form's shared helpers: loading pictures and bitmaps by kind, the busy cursor's on/off
 * count, the yes/no question box, and the error boundary that turns whatever a handler throws into
 * a shown message. AnswerTheBox arms a polling timer before AskYesNo is called, because the box
 * runs its own modal loop and returns only once answered. Cursor state is checked both inside that
 * loop and after it.
 */
#include "form/global.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "controls/picture_holder.h"
#include "platform/data_error.h"
#include "test_support.h"

namespace miramu {

namespace {

// Alpha is ignored. JPEG decoding may shift each channel slightly, so channels are compared within
// a tolerance.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

using Kind = PictureHolder::Kind;

TEST(LoadPicture, KindsAndFailures) {
    QTemporaryDir folder;
    QFile jpeg(FixturePath("red_8x6.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // The first 120 bytes of a valid JPEG, so decoding must fail partway.
    WriteFile(folder.path(), "CUT.JPG", jpeg.readAll().left(120));
    const QString fixtures = FixturePath("");

    const QRgb red = QColor(Qt::red).rgb();
    // The colour that the red JPEG fixture decodes to, matched within 6 per channel.
    const QRgb jpegRed = qRgb(0xC8, 0x1E, 0x28);
    struct Loaded {
        const char* name;
        QString fileName;
        PictureKind kind;
        Kind held;
        QSize size;
        QRgb pixel;  // at (0, 0) when the size is not empty
    };
    const Loaded loaded[] = {
        {"bitmap",
         fixtures + "blue_3x2.bmp",
         PictureKind::Bmp,
         Kind::Bitmap,
         {3, 2},
         QColor(Qt::blue).rgb()},
        {"JPEG stays a JPEG",
         fixtures + "red_8x6.jpg",
         PictureKind::Jpeg,
         Kind::Jpeg,
         {8, 6},
         jpegRed},
        {"JPEG named in another case",
         fixtures + "RED_8X6.JPG",
         PictureKind::Jpeg,
         Kind::Jpeg,
         {8, 6},
         jpegRed},
        {"GIF: its first frame",
         fixtures + "two_frames.gif",
         PictureKind::Gif,
         Kind::Bitmap,
         {5, 4},
         red},
        {"missing GIF: empty bitmap",
         fixtures + "none.gif",
         PictureKind::Gif,
         Kind::Bitmap,
         {0, 0},
         0},
        {"empty name: empty bitmap", QString(), PictureKind::Jpeg, Kind::Bitmap, {0, 0}, 0},
    };
    for (const Loaded& c : loaded) {
        PictureHolder holder;
        // Each holder starts as a 1x1 JPEG, so every case, including the empty results, shows that
        // LoadPicture replaced both the kind and the image.
        holder.SetJpeg(QImage(1, 1, QImage::Format_RGB32));
        LoadPicture(c.fileName, holder, c.kind);
        EXPECT_EQ(holder.GetKind(), c.held) << c.name;
        EXPECT_EQ(holder.Image().size(), c.size) << c.name;
        if (!c.size.isEmpty()) {
            EXPECT_TRUE(Near(holder.Image().pixel(0, 0), c.pixel, 6)) << c.name;
        }
    }

    struct Raising {
        const char* name;
        QString fileName;
        PictureKind kind;
    };
    // Each of these must throw a DataError whose message contains the file's name.
    const Raising raising[] = {
        {"missing bitmap", fixtures + "none.bmp", PictureKind::Bmp},
        {"a GIF is no bitmap", fixtures + "two_frames.gif", PictureKind::Bmp},
        {"missing JPEG", fixtures + "none.jpg", PictureKind::Jpeg},
        {"truncated JPEG", folder.path() + "/CUT.JPG", PictureKind::Jpeg},
        {"a GIF is no JPEG", fixtures + "two_frames.gif", PictureKind::Jpeg},
    };
    for (const Raising& c : raising) {
        PictureHolder holder;
        try {
            LoadPicture(c.fileName, holder, c.kind);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DataError& error) {
            EXPECT_TRUE(error.Message().contains(c.fileName)) << c.name << ": " << error.what();
        }
    }
}

TEST(LoadBitmapFile, KindsAndFailures) {
    const QString fixtures = FixturePath("");
    EXPECT_EQ(LoadBitmapFile(fixtures + "blue_3x2.bmp", BitmapKind::Bmp).size(), QSize(3, 2));
    // (4,3) is the last pixel of the GIF's 5x4 first frame. A missing GIF or an empty name gives a
    // null image, but a missing BMP throws.
    EXPECT_EQ(LoadBitmapFile(fixtures + "two_frames.gif", BitmapKind::Gif).pixel(4, 3),
              QColor(Qt::red).rgb());
    EXPECT_TRUE(LoadBitmapFile(fixtures + "none.gif", BitmapKind::Gif).isNull());
    EXPECT_TRUE(LoadBitmapFile(QString(), BitmapKind::Bmp).isNull());
    EXPECT_THROW(LoadBitmapFile(fixtures + "none.bmp", BitmapKind::Bmp), DataError);
}

TEST(SetBusyCursor, OffRestoresTheNormalCursorHoweverOftenItWasOn) {
    SetBusyCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Three "on" calls and one "off" must leave no override cursor at all.
    SetBusyCursor(true);  // a screen change that failed never switched it off
    SetBusyCursor(true);
    SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Answers the box AskYesNo opens with `answer`, after checking how it looks.
void AnswerTheBox(const std::function<void(QMessageBox&)>& answer) {
    // The timer fires every 10 ms until a modal QMessageBox is active. It then schedules its own
    // deletion, checks the box's title, text, icon, buttons and default button, and answers.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll->deleteLater();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("MIRAMU EX"));
        EXPECT_EQ(box->text(), QStringLiteral("終了しますか？"));
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        answer(*box);
    });
    poll->start(10);
}

TEST(AskYesNo, NoIsTheDefault) {
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool yes;
    };
    // Return takes the default, No, so it gives false. Only clicking Yes gives true.
    const Case cases[] = {
        {"Enter takes the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         false},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"Yes clicked", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
    };
    for (const Case& c : cases) {
        AnswerTheBox(c.answer);
        EXPECT_EQ(AskYesNo(QStringLiteral("終了しますか？")), c.yes) << c.name;
    }
}

// The arrow of an open question stays whatever a screen change does meanwhile (a timer may
// change the screen while the box waits); an error box never shows the hourglass, and the
// hourglass of the screen change that the error abandoned is gone after it.
TEST(SetBusyCursor, TheArrowOverABoxWins) {
    std::vector<Qt::CursorShape> shapes;
    // BlankCursor stands for "no override cursor" so that it can be recorded in the list.
    const auto shape = [] {
        const QCursor* pointer = QApplication::overrideCursor();
        return pointer == nullptr ? Qt::BlankCursor : pointer->shape();
    };
    AnswerTheBox([&](QMessageBox& box) {
        shapes.push_back(shape());
        SetBusyCursor(true);
        shapes.push_back(shape());
        SetBusyCursor(false);
        shapes.push_back(shape());
        box.button(QMessageBox::No)->click();
    });
    // The hourglass is on before the question. While the box is open, the pointer is an arrow even
    // across on and off calls, and no override is left afterwards.
    SetBusyCursor(true);
    AskYesNo(QStringLiteral("終了しますか？"));
    EXPECT_EQ(shapes,
              (std::vector<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor, Qt::ArrowCursor}));
    EXPECT_EQ(shape(), Qt::BlankCursor) << "the question's end leaves the normal pointer";

    // ClosedErrorBoxes records, for each closed box, whether the hourglass was showing over it.
    ClosedErrorBoxes boxes;
    SetBusyCursor(true);
    ReportError(QStringLiteral("MBGM.WAV is missing"));
    EXPECT_EQ(boxes.hourglassOverBox, std::vector<bool>{false});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ErrorBoundary, ControlCharactersInAMessageAreShownEscaped) {
    RecordedErrors errors;
    // The length of 17 is given because the text holds a NUL byte. The expected message shows NUL
    // and ESC as \x00 and \x1B, and keeps the newline and the non-ASCII character.
    RunGuarded([] { throw DataError(QString::fromUtf8("'a\0b\x1B' \xE3\x81\x82\nBT.DAT", 17)); });
    EXPECT_EQ(errors.messages,
              QStringList{QString::fromUtf8("'a\\x00b\\x1B' \xE3\x81\x82\nBT.DAT")});
}

TEST(ErrorBoundary, ReportsWhateverAHandlerThrows) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        QStringList reported;
    };
    // A DataError and a std::exception report their own text. bad_alloc and any other thrown value
    // each report a fixed message. A handler that throws nothing reports nothing.
    const Case cases[] = {
        {"data error", [] { throw DataError("TYPEA.DAT is missing"); }, {"TYPEA.DAT is missing"}},
        {"other exception", [] { throw std::runtime_error("media"); }, {"media"}},
        {"memory ran out", [] { throw std::bad_alloc(); }, {"メモリが足りません。"}},
        {"anything else", [] { throw 42; }, {"予期しないエラーが発生しました。"}},
        {"nothing thrown", [] {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so messages from earlier cases do not accumulate.
        RecordedErrors errors;
        RunGuarded(c.handler);
        EXPECT_EQ(errors.messages, c.reported) << c.name;
    }
}

}  // namespace

}  // namespace miramu
