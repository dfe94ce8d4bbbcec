#include "stage_script/script_text.h"

#include <algorithm>
#include <optional>

#include "stage_script/command_names.h"
#include "stage_script/delay_text.h"

namespace tools::stage_script {
namespace {

// The text for a byte missing at the end of a file; it is read back in any letter case.
constexpr std::string_view kMissingByte = "eof";

ScriptKind OtherKind(ScriptKind kind) {
    return kind == ScriptKind::Attack ? ScriptKind::Move : ScriptKind::Attack;
}

std::string Article(ScriptKind kind) {
    return kind == ScriptKind::Attack ? "an " : "a ";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]))
            ++pos;
        if (pos > start) fields.push_back(line.substr(start, pos - start));
    }
    return fields;
}

// A field as it may be shown in a message: control bytes replaced, long text shortened.
std::string Quoted(std::string_view field) {
    constexpr std::size_t kShown = 40;
    std::string text = "'";
    for (char c : field.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (field.size() > kShown) text += "...";
    return text + "'";
}

bool IsMissingByte(std::string_view field) {
    // OR-ing 0x20 lowers ASCII capitals, so 'EOF' and 'Eof' match as well.
    return field.size() == kMissingByte.size() &&
           std::equal(field.begin(), field.end(), kMissingByte.begin(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

std::optional<int> ParseCode(std::string_view field) {
    // At most three digits, so '0255' and '-1' are refused; values up to 999 pass here and Command
    // checks the 0..255 range.
    if (field.empty() || field.size() > 3) return std::nullopt;
    int code = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        code = code * 10 + (c - '0');
    }
    return code;
}

class Compiler {
  public:
    explicit Compiler(ScriptKind kind) : kind_(kind) {}

    void CompileLine(std::string_view line, int lineNumber) {
        const std::vector<std::string_view> fields = SplitFields(line);
        // Blank and comment-only lines return before line_ is set, so they carry no diagnostic and
        // do not count as records after a partial one.
        if (fields.empty()) return;
        line_ = lineNumber;
        const std::size_t expected = RecordSize(kind_);
        // 'eof' fields count here, so a partial record is still written with the full number of
        // fields.
        if (fields.size() != expected) {
            Fail("expected " + std::to_string(expected) + " fields (" + FieldList() + "), found " +
                 std::to_string(fields.size()));
            return;
        }
        if (partialRecordLine_ != 0) {
            Fail("no record may follow the partial record of line " +
                 std::to_string(partialRecordLine_) + ": 'eof' only ends a file");
            return;
        }
        // The record is built aside and appended only when every field succeeded.
        std::vector<std::uint8_t> record;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (IsMissingByte(fields[i])) {
                if (!AcceptMissingTail(fields, i)) return;
                // Missing bytes produce nothing: 'aim2d.slow eof eof' in an attack script adds a
                // single byte.
                break;
            }
            const std::optional<int> value =
                i + 1 < fields.size() ? Command(fields[i]) : Delay(fields[i]);
            if (!value) return;
            record.push_back(static_cast<std::uint8_t>(*value));
        }
        result_.bytes.insert(result_.bytes.end(), record.begin(), record.end());
    }

    CompiledScript Take() { return std::move(result_); }

  private:
    std::string FieldList() const {
        return kind_ == ScriptKind::Attack ? "command, command, delay" : "command, delay";
    }

    void Fail(std::string message) { result_.errors.push_back({line_, std::move(message)}); }

    bool AcceptMissingTail(const std::vector<std::string_view>& fields, std::size_t first) {
        // A line of nothing but 'eof' would add no bytes at all, just like a blank line.
        if (first == 0) {
            Fail("'eof' cannot stand for a whole record; leave the line out");
            return false;
        }
        if (!std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end(),
                         IsMissingByte)) {
            Fail("after 'eof' every later field of the record must be 'eof' too");
            return false;
        }
        partialRecordLine_ = line_;
        return true;
    }

    std::optional<int> Command(std::string_view field) {
        // Each failure records a diagnostic and returns none; a name that belongs to the other
        // kind gets a message naming that kind.
        if (const std::optional<int> code = CommandCode(kind_, field)) return code;
        if (const std::optional<int> code = ParseCode(field)) {
            // ParseCode lets 256..999 through; longer numbers such as '1000' already failed there
            // and are reported as unknown commands.
            if (*code <= 255) return code;
            Fail("command code " + std::string(field) + " is out of range 0..255");
            return std::nullopt;
        }
        if (CommandCode(OtherKind(kind_), field)) {
            Fail(Quoted(field) + " is " + Article(OtherKind(kind_)) +
                 std::string(KindName(OtherKind(kind_))) + " command; this is " + Article(kind_) +
                 std::string(KindName(kind_)) + " script");
        } else {
            Fail("unknown " + std::string(KindName(kind_)) + " command " + Quoted(field));
        }
        return std::nullopt;
    }

    std::optional<int> Delay(std::string_view field) {
        std::variant<int, std::string> parsed = ParseDelay(field);
        if (const int* twentieths = std::get_if<int>(&parsed)) return *twentieths;
        // ParseDelay's reason completes the sentence, as in "delay '13' is longer than 12.75 s".
        Fail("delay " + Quoted(field) + " " + std::get<std::string>(parsed));
        return std::nullopt;
    }

    ScriptKind kind_;
    int line_ = 0;
    int partialRecordLine_ = 0;
    CompiledScript result_;
};

std::string CommandText(ScriptKind kind, std::uint8_t code) {
    const std::string_view name = CommandName(kind, code);
    // Unnamed codes are written as decimal numbers, which ParseCode reads back.
    return name.empty() ? std::to_string(code) : std::string(name);
}

std::string Header(ScriptKind kind, bool partial) {
    // The header lines start with '#', so compiling the output skips them.
    std::string text = kind == ScriptKind::Attack
                           ? "# attack script: command, command, delay in seconds\n"
                           : "# move script: command, delay in seconds\n";
    if (partial) text += "# 'eof': a byte missing at the end of the file, read by the game as -1\n";
    return text;
}

}  // namespace

CompiledScript CompileScript(std::string_view text, ScriptKind kind) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A leading UTF-8 byte order mark is dropped so that the first field does not begin with it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Compiler compiler(kind);
    int lineNumber = 1;
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        compiler.CompileLine(text.substr(start, end - start), lineNumber);
        start = end + 1;
    }
    return compiler.Take();
}

std::string DecompileScript(std::span<const std::uint8_t> bytes, ScriptKind kind) {
    const std::size_t size = RecordSize(kind);
    // A size that is not a multiple of the record size means the last record is partial: 4 bytes
    // of an attack script are one record plus one byte.
    std::string text = Header(kind, bytes.size() % size != 0);
    for (std::size_t start = 0; start < bytes.size(); start += size) {
        std::string line;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t at = start + i;
            std::string field;
            // Positions past the end of the bytes are written as 'eof'.
            if (at >= bytes.size()) {
                field = kMissingByte;
            } else if (i + 1 < size) {
                field = CommandText(kind, bytes[at]);
            } else {
                field = FormatDelay(bytes[at]);
            }
            // Command fields get at least one trailing space and are padded to 18 characters so
            // the columns line up; the delay ends the line unpadded.
            if (i + 1 < size) field.resize(std::max<std::size_t>(field.size() + 1, 18), ' ');
            line += field;
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace tools::stage_script
