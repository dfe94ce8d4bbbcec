/*
 * Checks ReadTimeline, which turns a TextFile of time,picture lines into parallel times and
 * pictures arrays and closes them with a -1 time and a 0 picture. In Number mode the picture field
 * is a plain integer. In Preview mode only the first four characters count, and "*" means no
 * picture, read as 0. Faulty lines raise NumberFieldError carrying the file name and the line
 * number.
 */
#include "data/timeline.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <vector>

#include "platform/text_file.h"

namespace miramu {

namespace {

using Times = std::vector<std::int32_t>;

// The title writes its pictures as numbers; a music preview counts only the first four
// characters after the comma and takes "*" for none. Both close the table with -1 / 0.
TEST(ReadTimeline, PicturesAsEachFileWritesThem) {
    struct Case {
        const char* name;
        TimelinePictures pictures;
        QByteArray bytes;
        Times times;
        Times pictureNumbers;
    };
    // For example, "0,1" and "4000,2" give times {0, 4000, -1} and pictures {1, 2, 0}. A file with
    // only comments gives just the closing pair.
    const Case cases[] = {
        {"title lines and a comment",
         TimelinePictures::Number,
         "// t,p\r\n0,1\r\n4000,2\r\n",
         {0, 4000, -1},
         {1, 2, 0}},
        {"a title picture keeps every digit",
         TimelinePictures::Number,
         "0,12345\r\n",
         {0, -1},
         {12345, 0}},
        {"a preview is cut to four characters",
         TimelinePictures::Preview,
         "0,12345\r\n",
         {0, -1},
         {1234, 0}},
        {"a star is no preview",
         TimelinePictures::Preview,
         "0,*\r\n15000,1\r\n",
         {0, 15000, -1},
         {0, 1, 0}},
        {"no data line", TimelinePictures::Preview, "// only a comment\r\n", {-1}, {0}},
    };
    for (const Case& c : cases) {
        const Timeline timeline = ReadTimeline(TextFile::FromBytes(c.bytes, "T.DAT"), c.pictures);
        EXPECT_EQ(timeline.times, c.times) << c.name;
        EXPECT_EQ(timeline.pictures, c.pictureNumbers) << c.name;
    }
}

TEST(ReadTimeline, AFaultyLineNamesItsFileAndLine) {
    struct Case {
        const char* name;
        TimelinePictures pictures;
        QByteArray bytes;
        int line;
    };
    const Case cases[] = {
        {"a title picture cannot be a star", TimelinePictures::Number, "0,1\r\n9,*\r\n", 2},
        {"a star with more after it", TimelinePictures::Preview, "0,*abc\r\n", 1},
        {"a time that is no number", TimelinePictures::Preview, "// c\r\nx,1\r\n", 2},
    };
    for (const Case& c : cases) {
        try {
            ReadTimeline(TextFile::FromBytes(c.bytes, "T.DAT"), c.pictures);
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const NumberFieldError& error) {
            EXPECT_EQ(error.FileName(), "T.DAT") << c.name;
            EXPECT_EQ(error.LineNumber(), c.line) << c.name;
        }
    }
}

}  // namespace

}  // namespace miramu
