#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "stage_script/command_names.h"
#include "stage_script/script_text.h"
#include "stage_script/script_tool.h"

namespace tools::stage_script {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::HasSubstr;

// Short aliases keep the case tables below readable.
constexpr ScriptKind kAttack = ScriptKind::Attack;
constexpr ScriptKind kMove = ScriptKind::Move;

// A text that must compile with no errors to exactly these bytes.
struct GoodText {
    ScriptKind kind;
    std::string text;
    Bytes bytes;
};

TEST(CompileScript, TurnsGoodTextIntoBytes) {
    // Worked delays: 1.5 s → 30; "12.75s" → 255, so a trailing s is allowed; 0.05 → 1; 007 → 7. A
    // leading BOM, CRLF line ends, blank lines and # comments add nothing. For rounding, .025 →
    // 0.5 → 1 and 0.075 → 1.5 → 2 (halves go up), while .024999 → 0 and 12.7499 → 254.998 → 255.
    const GoodText cases[] = {
        {kAttack, "aim3d.slow ring2d.fast 1.5", {1, 93, 30}},
        {kAttack, "AIM2D.Mid  Reverse2D\t12.75s", {51, 100, 255}},
        {kAttack, "200 0 0\n007 255 0.05", {200, 0, 0, 7, 255, 1}},
        {kAttack,
         "pause clear3d 0.5\r\n\r\n  # comment only\npause pause 1 # note\n",
         {0, 49, 10, 0, 0, 20}},
        {kAttack, "\xEF\xBB\xBFpause pause 2", {0, 0, 40}},
        {kAttack, "", {}},
        // Rounding to the nearest twentieth, halves upward.
        {kAttack,
         "0 0 .024999\n0 0 .025\n0 0 0.0749999\n0 0 0.075\n0 0 5.\n0 0 12.7499",
         {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0, 100, 0, 0, 255}},
        {kAttack, "0 0 12.750000", {0, 0, 255}},
        // A partial record at the end of the file.
        {kAttack, "aim2d.slow pause 1\naim2d.slow eof eof\n# end", {50, 0, 20, 50}},
        {kAttack, "aim2d.slow pause EOF", {50, 0}},
        {kMove, "move.right1 1\ntoward.player1s 0\nstop 2", {13, 20, 48, 0, 0, 40}},
        {kMove, "move.leftdown4 0.1\njump.x eof", {32, 2, 46}},
        {kMove, "50 12.75\n255 0", {50, 255, 255, 0}},
    };
    for (const GoodText& c : cases) {
        const CompiledScript compiled = CompileScript(c.text, c.kind);
        EXPECT_THAT(compiled.errors, testing::IsEmpty()) << c.text;
        EXPECT_EQ(compiled.bytes, c.bytes) << c.text;
    }
}

// A text that must produce exactly one error, on this line, with a message containing this text.
struct BadText {
    ScriptKind kind;
    std::string text;
    int line;
    std::string message;
};

TEST(CompileScript, ReportsEveryBadLineWithItsNumber) {
    // Line numbers count comment and blank lines but not a BOM. A leading-zero delay is still
    // range-checked. A control byte in a name is shown as '?'. Once a field is eof, every later
    // field must be too, and nothing may follow a partial record.
    const BadText cases[] = {
        {kAttack, "aim3d.slo pause 1", 1, "unknown attack command 'aim3d.slo'"},
        {kAttack, "move.right1 pause 1", 1, "'move.right1' is a move command; this is an attack"},
        {kMove, "aim2d.slow 1", 1, "'aim2d.slow' is an attack command; this is a move"},
        {kAttack, "256 pause 1", 1, "command code 256 is out of range 0..255"},
        {kAttack, "pause 1000 1", 1, "unknown attack command '1000'"},
        {kAttack, "pause pause -1", 1, "delay '-1' is negative"},
        {kAttack, "pause pause 13", 1, "delay '13' is longer than 12.75 s"},
        {kAttack, "pause pause 12.751", 1, "longer than 12.75 s"},
        {kAttack, "pause pause 12.7500001", 1, "longer than 12.75 s"},
        {kAttack, "pause pause 0000000000013", 1, "longer than 12.75 s"},
        {kAttack, "pause pause abc", 1, "delay 'abc' is not a number of seconds"},
        {kAttack, "pause pause 1.2.3", 1, "not a number of seconds"},
        {kAttack, "pause pause .", 1, "not a number of seconds"},
        {kAttack, "pause pause s", 1, "not a number of seconds"},
        {kAttack, "pause 1", 1, "expected 3 fields (command, command, delay), found 2"},
        {kMove, "stop stop 1", 1, "expected 2 fields (command, delay), found 3"},
        {kAttack, "eof eof eof", 1, "'eof' cannot stand for a whole record"},
        {kAttack, "pause eof 1", 1, "every later field of the record must be 'eof'"},
        {kAttack, "pause eof eof\npause pause 1", 2,
         "no record may follow the partial record of line 1"},
        {kAttack, "# a\n\r\npause pause 1\r\npause zap 1", 4, "unknown attack command 'zap'"},
        {kAttack, "\xEF\xBB\xBFzap pause 1", 1, "unknown attack command 'zap'"},
        {kAttack, std::string("pa\x01use pause 1"), 1, "unknown attack command 'pa?use'"},
    };
    for (const BadText& c : cases) {
        const CompiledScript compiled = CompileScript(c.text, c.kind);
        ASSERT_EQ(compiled.errors.size(), 1u) << c.text;
        EXPECT_EQ(compiled.errors[0].line, c.line) << c.text;
        EXPECT_THAT(compiled.errors[0].message, HasSubstr(c.message)) << c.text;
    }
}

TEST(CompileScript, ReportsAllBadLinesNotJustTheFirst) {
    const CompiledScript compiled = CompileScript("zap 1\nstop 1\nstop 99\n", kMove);
    ASSERT_EQ(compiled.errors.size(), 2u);
    EXPECT_EQ(compiled.errors[0].line, 1);
    EXPECT_EQ(compiled.errors[1].line, 3);
}

// Round-trips bytes through text; any compile error fails the calling test.
Bytes Recompiled(const Bytes& bytes, ScriptKind kind) {
    const CompiledScript compiled = CompileScript(DecompileScript(bytes, kind), kind);
    EXPECT_THAT(compiled.errors, testing::IsEmpty());
    return compiled.bytes;
}

TEST(DecompileScript, GivesTextThatCompilesToTheSameBytes) {
    // Every code in every command position, every delay, and every length of a trailing
    // partial record.
    Bytes everyValue;
    // Records of (value, 255 − value, value) for all 256 values, 768 bytes in all, so every code
    // lands in every position. Read as 2-byte move records, the same bytes mix the positions
    // differently.
    for (int value = 0; value < 256; ++value) {
        everyValue.insert(everyValue.end(),
                          {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(255 - value),
                           static_cast<std::uint8_t>(value)});
    }
    for (ScriptKind kind : {kAttack, kMove}) {
        // Lengths 0 to 7 cover every partial-record length for both 3-byte and 2-byte records.
        for (std::size_t length = 0; length <= 7; ++length) {
            const Bytes bytes(everyValue.begin(), everyValue.begin() + length);
            EXPECT_EQ(Recompiled(bytes, kind), bytes) << "length " << length;
        }
        EXPECT_EQ(Recompiled(everyValue, kind), everyValue);
    }
}

TEST(DecompileScript, WritesNamesSecondsAndMissingBytes) {
    // The first record (1, 101, 3) becomes aim3d.slow, then 101 as a number since no name exists
    // above 100, then 3 twentieths = 0.15 s. The partial (92, 49) ends in eof. Columns are padded
    // to 18 characters.
    const std::string text = DecompileScript(Bytes{1, 101, 3, 92, 49}, kAttack);
    EXPECT_THAT(text, HasSubstr("aim3d.slow        101               0.15\n"));
    EXPECT_THAT(text, HasSubstr("ring2d.slow       clear3d           eof\n"));
    EXPECT_THAT(DecompileScript(Bytes{48, 255}, kMove), HasSubstr("toward.player1s   12.75\n"));
}

// Codes 0..lastNamed must each have a unique name that maps back to the code, and every higher
// code must have an empty name.
TEST(CommandNames, NameEveryCodeThatDoesSomethingAndNoOther) {
    struct Range {
        ScriptKind kind;
        int lastNamed;
    };
    for (const Range range : {Range{kAttack, 100}, Range{kMove, 49}}) {
        std::set<std::string> seen;
        for (int code = 0; code < 256; ++code) {
            const std::string name(CommandName(range.kind, code));
            if (code > range.lastNamed) {
                EXPECT_EQ(name, "") << code;
                continue;
            }
            ASSERT_NE(name, "") << code;
            EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
            EXPECT_EQ(CommandCode(range.kind, name), code) << name;
        }
    }
}

// The tool on real files in a private folder.
class ScriptTool : public testing::Test {
  protected:
    // The process id and test name keep concurrent runs and tests apart; remove_all clears
    // anything left from an earlier run.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("script_tool_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes the file in binary mode so no line-ending conversion happens, and returns its path.
    fs::path File(const std::string& name, const std::string& contents) const {
        std::ofstream(folder_ / name, std::ios::binary) << contents;
        return folder_ / name;
    }
    std::string Contents(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Clears the captured streams so each call is checked only against its own output.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunScriptTool(args, out_, err_);
    }

    fs::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// A failed compile must not create the output file, overwrite an old one, or leave any temporary
// file; only bad.txt and old.da2 remain.
TEST_F(ScriptTool, BadTextWritesNothingAndKeepsAnOldScript) {
    const fs::path text = File("bad.txt", "stop 1\nmove.sideways1 1\n");
    const fs::path fresh = folder_ / "fresh.da2";
    EXPECT_EQ(Run({"compile", text, fresh}), kExitBadInput);
    EXPECT_EQ(err_.str(), text.string() + ":2: unknown move command 'move.sideways1'\n");
    EXPECT_FALSE(fs::exists(fresh));

    File("old.da2", "OLD");
    EXPECT_EQ(Run({"compile", text, folder_ / "old.da2"}), kExitBadInput);
    EXPECT_EQ(Contents("old.da2"), "OLD");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(ScriptTool, CompilesAndDecompilesByExtensionOrFlag) {
    const fs::path text = File("s.txt", "move.right1 1\nstop eof\n");
    // The extension matches case-insensitively and selects the move kind. "move.right1 1" gives 13
    // and 20, and "stop eof" leaves just code 0.
    EXPECT_EQ(Run({"compile", text, folder_ / "s.DA2"}), kExitOk) << err_.str();
    EXPECT_EQ(Contents("s.DA2"), std::string("\x0d\x14\x00", 3));

    // With no output path, the text goes to stdout, with delays printed to two decimals.
    EXPECT_EQ(Run({"decompile", folder_ / "s.DA2"}), kExitOk);
    EXPECT_THAT(out_.str(), HasSubstr("move.right1       1.00\nstop              eof\n"));

    // --move supplies the kind when the .txt or .bin extension cannot.
    EXPECT_EQ(Run({"decompile", "--move", folder_ / "s.DA2", folder_ / "back.txt"}), kExitOk);
    EXPECT_EQ(Run({"compile", "--move", folder_ / "back.txt", folder_ / "again.bin"}), kExitOk);
    EXPECT_EQ(Contents("again.bin"), Contents("s.DA2"));
}

TEST_F(ScriptTool, RefusesWhatItCannotDo) {
    const fs::path text = File("s.txt", "stop 1\n");
    // A directory named like a script, used to trigger not-a-regular-file refusals.
    fs::create_directory(folder_ / "sub.da2");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"compile", text, folder_ / "s.bin"}, kExitUsage, "cannot tell the script kind"},
        {{"compile", folder_ / "missing.txt", folder_ / "s.da2"}, kExitBadInput, "cannot open"},
        {{"compile", text, folder_ / "no_such_folder" / "s.da2"}, kExitBadInput, "cannot create"},
        {{"decompile", folder_ / "missing.da1"}, kExitBadInput, "cannot open"},
        {{"decompile", folder_ / "sub.da2"}, kExitBadInput, "sub.da2: not a regular file"},
        {{"compile", folder_ / "sub.da2", folder_ / "s.da2"}, kExitBadInput, "not a regular file"},
        {{"compile", text, folder_ / "sub.da2"}, kExitBadInput, "sub.da2"},
        {{"compile", text}, kExitUsage, "usage:"},
        {{"compile", "--fast", text, folder_ / "s.da2"}, kExitUsage, "unknown option --fast"},
        {{}, kExitUsage, "usage:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.exitCode) << testing::PrintToString(c.args);
        EXPECT_THAT(err_.str(), HasSubstr(c.message)) << testing::PrintToString(c.args);
    }
    // No refused command may create anything; only s.txt and sub.da2 remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace tools::stage_script
