/*
 * Tests the GIF writer by writing files into a per-test temporary folder and reading them back
 * with Qt's GIF reader. The fixture names the folder after gtest's random seed and the test's
 * name, and clears it both before and after each test, so files from an earlier run cannot affect
 * a result. ReadBack and MaxChannelError compare decoded pixels with the source image, and Bytes
 * compares whole files to check that repeated writes give identical output.
 */
#include "common/gif_writer.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tools {

namespace {

namespace fs = std::filesystem;

class GifWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("gif_writer_test_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is removed before it is created, so an earlier run that ended without
        // TearDown leaves nothing behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

QImage ReadBack(const fs::path& path) {
    QImageReader reader(QString::fromStdString(path.string()), "gif");
    // The decoded image is converted to the same format the test images use, so pixels compare on
    // equal terms.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// This is the largest difference in any single colour channel over all pixels. It walks `a`'s
// size, so `b` must be at least as large; the tests assert equal sizes before calling it.
int MaxChannelError(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

TEST_F(GifWriterTest, FewColoursRoundTripExactly) {
    // 256 distinct colours at most keep their exact values; odd sizes catch row mistakes.
    QImage image(37, 11, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // i = x + 37y wraps at 256. The image has 37 x 11 = 407 pixels, so every i from 0 to
            // 255 appears and there are exactly 256 colours, each with its own red. For example,
            // (0, 7) gives 259 % 256 = 3.
            const int i = (x + y * image.width()) % 256;
            image.setPixel(x, y, qRgb(i, 255 - i, (i * 7) % 256));
        }
    }
    const fs::path path = folder_ / "few.gif";
    std::string error;
    ASSERT_TRUE(tools::WriteGif(path, image, error)) << error;
    const QImage back = ReadBack(path);
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(MaxChannelError(back, image), 0);
}

TEST_F(GifWriterTest, ManyColoursAreReducedCloselyAndDeterministically) {
    QImage image(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Every pixel gets a distinct (x, 4y) pair, which makes 256 x 64 = 16384 colours, far more
        // than one GIF palette holds.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y * 4, 255 - x));
    }
    const fs::path first = folder_ / "many1.gif";
    const fs::path second = folder_ / "many2.gif";
    std::string error;
    ASSERT_TRUE(tools::WriteGif(first, image, error)) << error;
    ASSERT_TRUE(tools::WriteGif(second, image, error)) << error;
    // The same input written twice must give byte-identical files.
    EXPECT_EQ(Bytes(first), Bytes(second));
    const QImage back = ReadBack(first);
    ASSERT_EQ(back.size(), image.size());
    // 16384 colours into 256 boxes of a smooth gradient: every pixel stays near its colour.
    EXPECT_LE(MaxChannelError(back, image), 24);
}

TEST_F(GifWriterTest, AnimationKeepsFramesDelaysAndLoops) {
    std::vector<tools::GifFrame> frames;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        frames.push_back({image, 250});
    }
    const fs::path path = folder_ / "anim.gif";
    std::string error;
    ASSERT_TRUE(tools::WriteGifAnimation(path, frames, error)) << error;

    QImageReader reader(QString::fromStdString(path.string()), "gif");
    EXPECT_EQ(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1);  // for ever
    for (const tools::GifFrame& frame : frames) {
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        // Each frame is a single colour, so one pixel is enough to tell which frame was read.
        EXPECT_EQ(image.pixel(3, 3), frame.image.pixel(3, 3));
        EXPECT_EQ(reader.nextImageDelay(), 250);
    }
}

TEST_F(GifWriterTest, FailuresLeaveNoFileAndNameIt) {
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::white);
    QImage large(5, 4, QImage::Format_RGB32);
    large.fill(Qt::black);
    // The two frames differ in width (4 against 5), which the animation writer must reject.
    const std::vector<tools::GifFrame> mixed = {{small, 100}, {large, 100}};

    std::string error;
    const fs::path mixedPath = folder_ / "mixed.gif";
    EXPECT_FALSE(tools::WriteGifAnimation(mixedPath, mixed, error));
    EXPECT_NE(error.find("mixed.gif"), std::string::npos) << error;
    // A failed write must not leave a partial file behind.
    EXPECT_FALSE(fs::exists(mixedPath));

    error.clear();
    // "missing-folder" is never created, so the file cannot be opened. The error must still name
    // the file.
    const fs::path nowhere = folder_ / "missing-folder" / "x.gif";
    EXPECT_FALSE(tools::WriteGif(nowhere, small, error));
    EXPECT_NE(error.find("x.gif"), std::string::npos) << error;
}

}  // namespace

}  // namespace tools
