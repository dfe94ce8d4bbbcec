/*
 * Checks how data files are read. TextFile splits raw bytes into numbered lines at CR, LF or CR LF
 * and stops at Ctrl-Z, and DataLines() drops comment lines. Each data line's Split() gives a
 * Fields reader that takes comma-separated fields from the front and leaves the rest, turning
 * numbers through ParseInteger and text through Shift-JIS conversion. Failures are DataError
 * exceptions naming the file, and for bad numbers the line as well.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "platform/data_error.h"
#include "platform/shift_jis.h"
#include "test_support.h"

namespace miramu {

namespace {

TEST(TextFile, ShiftJisFixtureWithCommentsAndEmptyLines) {
    const TextFile file = TextFile::Read(FixturePath("sjis_lines.dat"));
    // The fixture has 10 lines in all, and its data lines keep the 1-based numbers they had among
    // all lines, comments and empty lines included.
    ASSERT_EQ(file.Lines().size(), 10u);  // the last line has no line end
    EXPECT_EQ(file.Lines()[0].Text(), QStringLiteral("// 見本の時刻表"));

    const std::vector<TextLine> data = file.DataLines();
    std::vector<int> numbers;
    for (const TextLine& line : data)
        numbers.push_back(line.number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 5, 8, 10}));

    Fields slide = data[1].Split();
    EXPECT_EQ(slide.NextInt(), 3000);
    EXPECT_EQ(slide.NextInt(), 2);
    EXPECT_EQ(slide.RestText(), QStringLiteral("夜空の星"));

    Fields signs = data[2].Split();
    EXPECT_EQ(signs.NextInt(), -250);
    EXPECT_EQ(signs.NextInt(), 7);
    EXPECT_EQ(signs.NextText(), QStringLiteral("ＡＢＣ"));
    EXPECT_EQ(signs.RestText(), QStringLiteral("残り"));

    Fields last = data[3].Split();
    EXPECT_EQ(last.NextInt(), 9000);
    // RestInt parses the whole remainder as one number.
    EXPECT_EQ(last.RestInt(), 3);
}

TEST(TextFile, LineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"no end on the last line", "a\r\nb", {"a", "b"}},
        {"empty lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"Ctrl-Z ends the file", "a\r\nb\x1A\r\nnever", {"a", "b"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        const TextFile file = TextFile::FromBytes(c.bytes, "x");
        for (const TextLine& line : file.Lines()) {
            lines.push_back(line.bytes);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// The cases fit a rule of a '/' among the first two bytes: "a/b" and " /" are comments, while
// "ab/" and "0,1/2" are not.
TEST(TextFile, CommentLines) {
    struct Case {
        const char* bytes;
        bool comment;
    };
    const Case cases[] = {
        {"/", true},
        {"//x", true},
        {"a/b", true},
        {" /", true},
        {"ab/", false},
        {"", false},
        {"a", false},
        {"0,1/2", false},
        // A double-byte character whose second byte is no slash (Shift-JIS never has one).
        {"\x82\xA0/", false},
    };
    for (const Case& c : cases) {
        // A TextLine is built from its bytes, its line number and its file name.
        const TextLine line{c.bytes, 1, "x"};
        EXPECT_EQ(line.IsComment(), c.comment) << '"' << c.bytes << '"';
    }
}

TEST(TextFile, MissingFileRaisesErrorNamingIt) {
    try {
        // The error message must contain the backslashed part of the path as it was given.
        TextFile::Read("/nonexistent-folder/TITLE\\TITLE.DAT");
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_TRUE(error.Message().contains("TITLE\\TITLE.DAT")) << error.what();
    }
}

TEST(TextFile, PathsAreMatchedWithoutRegardToCase) {
    QTemporaryDir folder;
    WriteFile(folder.path(), "Menu/Items.dat", "1,2\r\n");
    // The file is written as Menu/Items.dat and read through backslashes in other letter cases.
    // FileName() keeps the spelling the caller passed.
    const TextFile file = TextFile::Read(folder.path() + "\\MENU\\items.DAT");
    ASSERT_EQ(file.Lines().size(), 1u);
    EXPECT_EQ(file.FileName(), folder.path() + "\\MENU\\items.DAT");  // kept as given
}

// Accepted input is leading spaces (not tabs), at most one sign, and decimal digits only, with
// nothing after them, within 32-bit int range. Anything else yields nullopt. The minimum is
// written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST(ParseInteger, TakesWhatTheOldConversionTook) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"   12", 12},
        {"+7", 7},
        {"-250", -250},
        {"  -3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"\t5", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"1.5", std::nullopt},
        {"\x82\x4F", std::nullopt},  // a full-width digit
        {"*", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// Next() returns the text before the next comma and consumes it. Without a comma it returns an
// empty field and leaves the text to Rest(). In "1,2", the first Next() gives "1", the second
// gives "" and Rest() stays "2".
TEST(Fields, SplitAsTheOldReadersDid) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;  // taken with Next, in order
        std::string rest;
    };
    const Case cases[] = {
        {"3000,2", {"3000"}, "2"},
        {"a,b,c", {"a", "b"}, "c"},
        {"a,b,c", {}, "a,b,c"},
        {",x", {""}, "x"},
        {"a,", {"a"}, ""},
        // No comma: the field is empty and the rest keeps the whole text.
        {"label", {""}, "label"},
        {"1,2", {"1", ""}, "2"},
    };
    for (const Case& c : cases) {
        Fields fields(c.line, "x", 1);
        for (const std::string& expected : c.fields)
            EXPECT_EQ(fields.Next(), expected) << c.line;
        EXPECT_EQ(fields.Rest(), c.rest) << c.line;
    }
}

// The remainder is capped at 255 bytes. "1," plus 150 two-byte pairs leaves 300 bytes, whose 255th
// byte would start a pair, so the cut falls back to 254. With "x" in front, 1 + 127 pairs ends
// exactly on 255.
TEST(Fields, RemainderIsCutTo255BytesWithoutSplittingACharacter) {
    const std::string a150 = [] {  // 150 times "あ", two bytes each
        std::string s;
        for (int i = 0; i < 150; ++i)
            s += "\x82\xA0";
        return s;
    }();
    struct Case {
        const char* name;
        std::string line;
        std::size_t restBytes;
    };
    const Case cases[] = {
        {"single bytes", "1," + std::string(300, 'x'), 255},
        {"double bytes ending on 254", "1," + a150, 254},
        {"double bytes ending on 255", "1,x" + a150, 255},
        {"short", "1,abc", 3},
    };
    for (const Case& c : cases) {
        Fields fields(c.line, "x", 1);
        fields.Next();
        EXPECT_EQ(fields.Rest().size(), c.restBytes) << c.name;
        // No U+FFFD in the converted text shows that no pair was split.
        EXPECT_FALSE(fields.RestText().contains(QChar(0xFFFD))) << c.name;
    }
}

TEST(Fields, BadNumberNamesTheTextFileAndLine) {
    const TextFile file = TextFile::FromBytes("// c\r\n10,zwölf\r\n", "DATA\\3\\TYPEC.DAT");
    Fields fields = file.DataLines().front().Split();
    EXPECT_EQ(fields.NextInt(), 10);
    try {
        fields.RestInt();
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_TRUE(error.Message().contains("DATA\\3\\TYPEC.DAT")) << error.what();
        EXPECT_TRUE(error.Message().contains("2")) << error.what();
    }
}

// ShiftJisToUnicode replaces bytes it cannot convert with U+FFFD and carries on. CutShiftJis keeps
// at most n bytes without splitting a pair, so a limit of 3 on "ab" plus a pair gives "ab". A lone
// lead byte already at the end within the limit is kept.
TEST(ShiftJis, ConversionAndCutting) {
    EXPECT_EQ(ShiftJisToUnicode("\x93\xfa\x96\x7b"), QStringLiteral("日本"));
    EXPECT_EQ(ShiftJisToUnicode("\xb1\xb2"), QStringLiteral("ｱｲ"));  // half-width kana
    // Bytes that are no Shift-JIS become U+FFFD and the rest still converts.
    EXPECT_EQ(ShiftJisToUnicode("a\xFF"
                                "b"),
              QStringLiteral("a\uFFFDb"));
    EXPECT_EQ(ShiftJisToUnicode("a\x82"), QStringLiteral("a\uFFFD"));  // cut-off pair

    EXPECT_EQ(CutShiftJis("ab\x82\xA0"
                          "c",
                          3),
              "ab");
    EXPECT_EQ(CutShiftJis("ab\x82\xA0"
                          "c",
                          4),
              "ab\x82\xA0");
    EXPECT_EQ(CutShiftJis("ab\x82", 3), "ab\x82");  // a lone lead byte at the end
}

}  // namespace

}  // namespace miramu
