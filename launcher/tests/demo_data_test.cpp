// The demo data set that the build writes beside the launcher, as the title and the menu
// read it: every file they need is there and reads, and the caption strip is made to
// scroll without a seam.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string>

#include "data/item_types.h"
#include "form/global.h"
#include "platform/data_path.h"
#include "platform/image_files.h"
#include "platform/media_decoder.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

constexpr int kCaptionWindowWidth = 493;

class DemoData : public ::testing::Test {
  protected:
    void SetUp() override {
        InitPaths(QStringLiteral(ZORBAN_PROGRAMS_FOLDER));
        ASSERT_TRUE(QFileInfo(DataFolder()).isDir()) << "the build writes the demo data set";
    }

    static QImage Picture(const QString& relative) {
        return ReadGifFirstFrame(DataFolder() + relative);
    }
    // The sound's length in milliseconds; 0 when it does not open.
    static std::int64_t SoundLength(const QString& relative) {
        const QString path = ResolveDataFile(DataFolder() + relative);
        if (path.isEmpty()) return 0;
        return MediaDecoder(QFile::encodeName(path).toStdString()).LengthMs();
    }
};

TEST_F(DemoData, TheTitleTimelineShowsPicturesThatExistWhileItsMusicPlays) {
    const std::vector<TextLine> lines =
        TextFile::Read(DataFolder() + "TITLE/TITLE.DAT").DataLines();
    ASSERT_GE(lines.size(), 2u) << "a picture shows only up to the time of the next line";
    const std::int64_t music = SoundLength("TITLE/TITLE.WAV");
    std::int32_t previous = -1;
    for (const TextLine& line : lines) {
        SCOPED_TRACE(line.number);
        Fields fields = line.Split();
        const std::int32_t time = fields.NextInt();
        const std::int32_t picture = fields.RestInt();
        EXPECT_GT(time, previous);
        EXPECT_LE(time, music);
        previous = time;
        if (&line != &lines.back()) {  // the last line's picture is never shown
            EXPECT_FALSE(Picture(QStringLiteral("TITLE/%1.DAT").arg(picture)).isNull());
        }
    }
    EXPECT_FALSE(Picture("TITLE/LOGO.DAT").isNull());
    EXPECT_GT(SoundLength("TITLE/TITLE2.WAV"), 0);
}

TEST_F(DemoData, TheMenuHasItsPicturesAndSoundsForEveryItem) {
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(Picture(QStringLiteral("%1.DAT").arg(k)).isNull()) << k << ".DAT";
    EXPECT_EQ(Picture("MENU/BASE.DAT").size(), QSize(600, 420));
    EXPECT_FALSE(Picture("MENU/0.DAT").isNull());
    for (const char* sound : {"MENU/MBGM.WAV", "MENU/MCLICK.WAV", "CLICK.WAV"})
        EXPECT_GT(SoundLength(sound), 0) << sound;

    const ItemTypes types = DetectItemTypes(DataFolder());
    int items = 0;
    for (int n = 1; n <= kItemCount; ++n) {
        if (types[n] == kTypeNone) continue;
        ++items;
        EXPECT_FALSE(Picture(QStringLiteral("MENU/Bt%1.DAT").arg(n)).isNull()) << "button " << n;
        EXPECT_FALSE(Picture(QStringLiteral("MENU/%1.DAT").arg(n)).isNull()) << "preview " << n;
        EXPECT_NO_THROW(TextFile::Read(
            DataFolder() + QStringLiteral("%1/TYPE%2.DAT").arg(n).arg(QChar('A' + types[n] - 1))))
            << "item " << n;
    }
    EXPECT_GE(items, 5) << "every content type has an item";
}

TEST_F(DemoData, TheCaptionStripEndsAsItBegins) {
    const QImage strip = Picture("MENU/Moji.DAT");
    ASSERT_GT(strip.width(), kCaptionWindowWidth);
    EXPECT_EQ(strip.height(), 22);
    const int lastWindow = strip.width() - kCaptionWindowWidth;
    EXPECT_EQ(strip.copy(lastWindow, 0, kCaptionWindowWidth, strip.height()),
              strip.copy(0, 0, kCaptionWindowWidth, strip.height()));
}

// The gallery page's background holds the pressed view button at its place, which shows
// while the button is held only if the entry's picture, drawn over the page from y = 64,
// stops above it.
TEST_F(DemoData, TheGalleryEntryPicturesLeaveThePressedViewButtonInSight) {
    constexpr int kPictureTop = 64;
    constexpr int kViewButtonTop = 228;
    const ItemTypes types = DetectItemTypes(DataFolder());
    const auto gallery = std::find(types.begin() + 1, types.end(), kTypeGallery);
    ASSERT_NE(gallery, types.end());
    const QString folder = QStringLiteral("%1/").arg(gallery - types.begin());
    int entries = 0;
    for (int e = 1; QFileInfo::exists(DataFolder() + folder + QStringLiteral("P%1.DAT").arg(e));
         ++e) {
        const QImage picture = Picture(folder + QStringLiteral("P%1.DAT").arg(e));
        EXPECT_FALSE(picture.isNull()) << e;
        EXPECT_LE(kPictureTop + picture.height(), kViewButtonTop) << e;
        ++entries;
    }
    EXPECT_GT(entries, 0);
}

}  // namespace

}  // namespace miramu
