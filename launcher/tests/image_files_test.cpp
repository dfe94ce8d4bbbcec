// Pictures and files that ask for more than the launcher takes: refused by name before
// anything large is allocated.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include "platform/data_path.h"
#include "platform/image_files.h"
#include "platform/text_file.h"
#include "screen_test_support.h"

namespace miramu {

namespace {

// Each test gets its own temporary folder; the helpers write files into it and return full paths,
// and QTemporaryDir removes the folder when the fixture is destroyed.
class ImageFiles : public ::testing::Test {
  protected:
    QString Write(const QString& name, const QByteArray& bytes) {
        WriteFile(folder_.path(), name, bytes);
        return folder_.filePath(name);
    }
    // A file of `size` bytes that holds no data on disk.
    QString Sparse(const QString& name, qint64 size) {
        const QString path = Write(name, {});
        // Growing the empty file with resize gives a reader a size just past its limit without
        // writing that many bytes.
        QFile(path).resize(size);
        return path;
    }
    // Returns the whole fixture; the JPEG test patches these bytes or cuts them short before
    // decoding.
    static QByteArray Fixture(const char* name) {
        QFile file(FixturePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir folder_;
};

// Each case writes a GIF whose header asks for the given canvas and first frame. The reader must
// throw PictureTooLarge with the refused size and a message ending in the path. In the first case
// the refused size is the frame's 20000 x 20000, not the 1 x 1 canvas. In the third case 16384 x
// 4097 comes to 67,125,248 pixels.
TEST_F(ImageFiles, HeadersBeyondThePictureLimitsAreRefusedByName) {
    struct Case {
        const char* name;
        QSize canvas;
        QRect frame;
        QSize refused;
    };
    const Case cases[] = {
        {"a frame far larger than its canvas", {1, 1}, {0, 0, 20000, 20000}, {20000, 20000}},
        {"the largest canvas a GIF can ask for", {65535, 65535}, {0, 0, 1, 1}, {65535, 65535}},
        {"sides within the limit, pixels beyond it", {1, 1}, {0, 0, 16384, 4097}, {16384, 4097}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write("BOMB.DAT", CraftedGif(c.canvas, c.frame));
        try {
            ReadGifFirstFrame(path);
            ADD_FAILURE() << "no error";
        } catch (const PictureTooLarge& error) {
            EXPECT_EQ(error.Size(), c.refused);
            EXPECT_TRUE(error.Message().endsWith(path));
        }
    }
}

// The canvas is 40 x 30 and the first frame sits at x = 5, 4000 wide and 20 high. It comes out 40
// x 20: the width is held to the canvas and the height, which fits, is kept.
TEST_F(ImageFiles, AFirstFrameLargerThanItsCanvasIsCutToTheCanvas) {
    const QImage frame = DecodeGifFirstFrame(CraftedGif({40, 30}, {5, 0, 4000, 20}), "F.DAT");
    EXPECT_EQ(frame.size(), QSize(40, 20));

    // A frame inside its canvas keeps its own size, as before.
    const QString smaller = folder_.filePath("SMALL.DAT");
    WriteGif(smaller, Solid({20, 10}, Qt::red), {40, 30}, {4, 4});
    EXPECT_EQ(ReadGifFirstFrame(smaller).size(), QSize(20, 10));
}

// A three-frame GIF is read whole and then from its first half only. The first frame's place is
// still found, but complete turns false. Bytes that are not a GIF give no layout.
TEST_F(ImageFiles, TheLayoutSaysWhetherTheBlocksRunToTheTrailer) {
    const QByteArray whole = CraftedGif({8, 6}, {1, 2, 3, 4}, 3);
    const std::optional<GifLayout> layout = ReadGifLayout(whole);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->canvas, QSize(8, 6));
    EXPECT_EQ(layout->firstFrame, QRect(1, 2, 3, 4));
    EXPECT_EQ(layout->frames, 3);
    EXPECT_TRUE(layout->complete);

    const std::optional<GifLayout> cut = ReadGifLayout(whole.left(whole.size() / 2));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->firstFrame, QRect(1, 2, 3, 4));
    EXPECT_FALSE(cut->complete);
    EXPECT_FALSE(ReadGifLayout("PNG"));
}

TEST_F(ImageFiles, AJpegHeaderBeyondTheLimitsIsRefusedAndOneCutShortSaysSo) {
    QByteArray bomb = Fixture("red_8x6.jpg");
    const qsizetype frame = bomb.indexOf("\xFF\xC0");
    ASSERT_GE(frame, 0);
    // In an SOF0 segment the marker and its two-byte length are followed by one precision byte,
    // then height and width as big-endian 16-bit values, so frame + 5 is the height.
    bomb.replace(frame + 5, 4, QByteArray("\xEA\x60\xEA\x60", 4));  // 60000 x 60000
    try {
        DecodeJpeg(bomb, "BOMB.JPG");
        ADD_FAILURE() << "no error";
    } catch (const PictureTooLarge& error) {
        EXPECT_EQ(error.Size(), QSize(60000, 60000));
    }

    const QByteArray whole = Fixture("red_8x6.jpg");
    EXPECT_FALSE(DecodeJpeg(whole, "WHOLE.JPG").cutShort);
    const qsizetype scan = whole.indexOf("\xFF\xDA");  // the pixels follow this marker
    ASSERT_GE(scan, 0);
    // This keeps the header and about half of the scan data. The decoder is expected to still give
    // the full 8 x 6 picture but to mark it cutShort.
    const JpegPicture cut = DecodeJpeg(whole.left((scan + whole.size()) / 2 + 8), "CUT.JPG");
    EXPECT_EQ(cut.image.size(), QSize(8, 6));
    EXPECT_TRUE(cut.cutShort);
}

TEST_F(ImageFiles, FilesLongerThanTheirReaderTakesAreRefusedUnread) {
    struct Case {
        const char* name;
        qint64 limit;
        std::function<void(const QString&)> read;
    };
    const Case cases[] = {
        {"a picture", kMaxDataFileBytes, [](const QString& path) { ReadGifFirstFrame(path); }},
        {"a JPEG", kMaxDataFileBytes, [](const QString& path) { ReadJpeg(path); }},
        {"a text file", kMaxTextFileBytes, [](const QString& path) { TextFile::Read(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte past the limit is the smallest size each reader must refuse, and Size() must
        // report exactly that.
        const QString path = Sparse("HUGE.DAT", c.limit + 1);
        try {
            c.read(path);
            ADD_FAILURE() << "no error";
        } catch (const FileTooLarge& error) {
            EXPECT_EQ(error.Size(), c.limit + 1);
            EXPECT_TRUE(error.Message().endsWith(path));
        }
    }
}

}  // namespace

}  // namespace miramu
