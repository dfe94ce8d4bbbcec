// The gallery's text files taken apart: entries, step durations, picture lists and the
// chosen entry, including files that lack their closing lines.

#include <gtest/gtest.h>

#include "data/gallery_reader.h"
#include "platform/data_error.h"
#include "platform/text_file.h"

namespace miramu {

namespace {

// Every text is named TYPEA.DAT, so any error message names that file.
TextFile Text(const QByteArray& bytes) {
    return TextFile::FromBytes(bytes, QStringLiteral("TYPEA.DAT"));
}

TEST(GalleryReader, ReadsEntriesAndStopsAtTheEndOfTheFile) {
    struct Case {
        const char* name;
        QByteArray text;
        int counted;
        std::vector<int> judge1;
        std::vector<QString> comment3;
    };
    // In every case here, counted equals the number of lines that begin with "*", while Read()
    // counts only the entries fully taken apart. A fourth case shows the two can differ: "*a" adds
    // a count but closes no entry, so counted 2 against 1 read. The second case loses its unclosed
    // 7,8,9 entry. Comment lines, empty lines and " /x" before a scores line are skipped.
    const Case cases[] = {
        {"two entries, comments and empty lines before a scores line",
         "// first\r\n\r\n9,3,8\r\nGood.\r\n$\r\nOK\r\n#\r\nline 1\r\n\r\n// kept\r\n*\r\n"
         " /x\r\n10,1,4\r\na\r\n$\r\nb\r\n#\r\nc\r\n*\r\n",
         2,
         {9, 10},
         {"line 1\r\n\r\n// kept\r\n", "c\r\n"}},
        {"a block without its closing line",
         "9,3,8\r\na\r\n$\r\nb\r\n#\r\nc\r\n*\r\n7,8,9\r\nd\r\n",
         1,
         {9},
         {"c\r\n"}},
        {"the last entry's third block unclosed",
         "9,3,8\r\na\r\n$\r\nb\r\n#\r\nc\r\n*\r\n7,8,9\r\nd\r\n$\r\n*e\r\n#\r\nf\r\n",
         2,
         {9, 7},
         {"c\r\n", "f\r\n"}},
        {"a \"*\"-led comment line counts one entry too many",
         "9,3,8\r\n*a\r\n$\r\nb\r\n#\r\nc\r\n*\r\n",
         2,
         {9},
         {"c\r\n"}},
        {"no entries", "// nothing\r\n8,8,8\r\n", 0, {}, {}},
        {"an empty file", "", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GalleryEntries entries;
        ParseGalleryEntries(Text(c.text), entries);
        EXPECT_EQ(entries.counted, c.counted);
        EXPECT_EQ(entries.Read(), static_cast<int>(c.judge1.size()));
        EXPECT_EQ(entries.scores[0], c.judge1);
        EXPECT_EQ(entries.comments[2], c.comment3);
        // Every judge's score and comment lists stay as long as the number of entries read.
        for (int judge = 0; judge < 3; ++judge) {
            EXPECT_EQ(entries.scores[judge].size(), c.judge1.size());
            EXPECT_EQ(entries.comments[judge].size(), c.judge1.size());
        }
    }
}

TEST(GalleryReader, CommentsKeepTheirLinesAndShiftJis) {
    GalleryEntries entries;
    // "良い" and "です" in Shift-JIS.
    ParseGalleryEntries(Text("8,1,1\r\n\x97\xc7\x82\xa2\r\n\x82\xc5\x82\xb7\r\n$\r\n#\r\n*\r\n"),
                        entries);
    // A comment block keeps its lines with their CR LF endings, converted from Shift-JIS; an empty
    // block gives an empty string.
    EXPECT_EQ(entries.comments[0].at(0), QStringLiteral("良い\r\nです\r\n"));
    EXPECT_EQ(entries.comments[1].at(0), QString());
}

// The second entry's "8,x,1" throws, yet the first entry stays read.
TEST(GalleryReader, ABadScoresLineKeepsTheEntriesBeforeIt) {
    GalleryEntries entries;
    EXPECT_THROW(ParseGalleryEntries(Text("8,1,1\r\n$\r\n#\r\n*\r\n8,x,1\r\n*\r\n"), entries),
                 DataError);
    EXPECT_EQ(entries.Read(), 1);
}

// Eight lines of three numbers each; a shorter file throws with the file's path in the message.
TEST(GalleryReader, StepDurationsNeedEightLines) {
    const StepDurations durations = ParseStepDurations(TextFile::FromBytes(
        "100,200,300\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n1,2,3\r\n7,8,9\r\n",
        "AniInf.dat"));
    EXPECT_EQ(durations[0], (std::array<int, 3>{100, 200, 300}));
    EXPECT_EQ(durations[7], (std::array<int, 3>{7, 8, 9}));
    try {
        ParseStepDurations(TextFile::FromBytes("1,2,3\r\n", "folder/AniInf.dat"));
        FAIL() << "a short file must be reported";
    } catch (const DataError& error) {
        EXPECT_TRUE(error.Message().contains("folder/AniInf.dat"));
    }
}

// What was read before the fault stays: the show keeps the durations of those steps.
TEST(GalleryReader, StepDurationsKeepWhatWasReadBeforeAFault) {
    struct Case {
        const char* name;
        QByteArray text;
        std::size_t stepsRead;
    };
    const Case cases[] = {
        {"a bad number in line 3", "100,200,300\r\n4,5,6\r\nx,8,9\r\n1,2,3\r\n", 2},
        {"three lines", "100,200,300\r\n4,5,6\r\n7,8,9\r\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero-initialised, so the steps that are never reached stay all zero after the throw.
        StepDurations durations{};
        EXPECT_THROW(ParseStepDurations(TextFile::FromBytes(c.text, "AniInf.dat"), durations),
                     DataError);
        const StepDurations expected{{{100, 200, 300}, {4, 5, 6}, {7, 8, 9}}};
        for (std::size_t step = 0; step < durations.size(); ++step) {
            EXPECT_EQ(durations[step], step < c.stepsRead ? expected[step] : (std::array<int, 3>{}))
                << step;
        }
    }
}

// Indexed by entry from 1, so the result holds entryCount + 1 lists. Lines are not filtered: a
// "//" line is taken as a name, an empty line gives one empty name, and entries beyond the file's
// lines get empty lists.
TEST(GalleryReader, PictureListsPerEntry) {
    const std::vector<QStringList> lists = ParsePictureLists(
        TextFile::FromBytes("A1.JPG,A2.GIF,A3.JPG\r\n// B.JPG\r\n\r\n", "Picture.dat"), 5);
    ASSERT_EQ(lists.size(), 6u);
    EXPECT_EQ(lists[1], (QStringList{"A1.JPG", "A2.GIF", "A3.JPG"}));
    EXPECT_EQ(lists[2], QStringList{"// B.JPG"}) << "nothing is skipped";
    EXPECT_EQ(lists[3], QStringList{""});
    EXPECT_TRUE(lists[4].isEmpty()) << "beyond the file's last line";
    EXPECT_TRUE(lists[5].isEmpty());
}

// Comment lines and empty lines are skipped, and no data line gives nullopt. "x" in an earlier
// data line still throws even though the last line reads 3.
TEST(GalleryReader, TheChosenEntryIsTheLastDataLine) {
    EXPECT_EQ(ParseChosenEntry(TextFile::FromBytes("// v\r\n2\r\n\r\n4\r\n// end\r\n", "CP.DAT")),
              4);
    EXPECT_EQ(ParseChosenEntry(TextFile::FromBytes("// none\r\n", "CP.DAT")), std::nullopt);
    EXPECT_THROW(ParseChosenEntry(TextFile::FromBytes("x\r\n3\r\n", "CP.DAT")), DataError);
}

// The extension is compared after upper-casing: ".jpeg" and ".gif" map to their kinds, ".png" is
// read as JPEG, and any other name, the empty one included, has no kind.
TEST(GalleryReader, ThePictureKindComesFromTheUpperCasedName) {
    struct Case {
        const char* name;
        std::optional<PictureKind> kind;
    };
    const Case cases[] = {
        {"PIG.JPEG", PictureKind::Jpeg},
        {"a2.gif", PictureKind::Gif},
        {"jungle.png", PictureKind::Jpeg},
        {"NOTE.TXT", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewerPictureKind(QString::fromLatin1(c.name)), c.kind) << c.name;
}

}  // namespace

}  // namespace miramu
