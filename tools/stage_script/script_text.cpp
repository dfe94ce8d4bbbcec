#include "stage_script/script_text.h"

#include <algorithm>
#include <optional>

#include "stage_script/command_names.h"
#include "stage_script/delay_text.h"

namespace tools::stage_script {
namespace {

constexpr std::string_view kMissingByte = "eof";

ScriptKind otherKind(ScriptKind kind) {
    return kind == ScriptKind::Attack ? ScriptKind::Move : ScriptKind::Attack;
}

std::string article(ScriptKind kind) {
    return kind == ScriptKind::Attack ? "an " : "a ";
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> splitFields(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !isBlank(line[pos]))
            ++pos;
        if (pos > start) fields.push_back(line.substr(start, pos - start));
    }
    return fields;
}

// A field as it may be shown in a message: control bytes replaced, long text shortened.
std::string quoted(std::string_view field) {
    constexpr std::size_t kShown = 40;
    std::string text = "'";
    for (char c : field.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (field.size() > kShown) text += "...";
    return text + "'";
}

bool isMissingByte(std::string_view field) {
    return field.size() == kMissingByte.size() &&
           std::equal(field.begin(), field.end(), kMissingByte.begin(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

std::optional<int> parseCode(std::string_view field) {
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

    void compileLine(std::string_view line, int lineNumber) {
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty()) return;
        line_ = lineNumber;
        const std::size_t expected = recordSize(kind_);
        if (fields.size() != expected) {
            fail("expected " + std::to_string(expected) + " fields (" + fieldList() + "), found " +
                 std::to_string(fields.size()));
            return;
        }
        if (partialRecordLine_ != 0) {
            fail("no record may follow the partial record of line " +
                 std::to_string(partialRecordLine_) + ": 'eof' only ends a file");
            return;
        }
        std::vector<std::uint8_t> record;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (isMissingByte(fields[i])) {
                if (!acceptMissingTail(fields, i)) return;
                break;
            }
            const std::optional<int> value =
                i + 1 < fields.size() ? command(fields[i]) : delay(fields[i]);
            if (!value) return;
            record.push_back(static_cast<std::uint8_t>(*value));
        }
        result_.bytes.insert(result_.bytes.end(), record.begin(), record.end());
    }

    CompiledScript take() { return std::move(result_); }

  private:
    std::string fieldList() const {
        return kind_ == ScriptKind::Attack ? "command, command, delay" : "command, delay";
    }

    void fail(std::string message) { result_.errors.push_back({line_, std::move(message)}); }

    bool acceptMissingTail(const std::vector<std::string_view>& fields, std::size_t first) {
        if (first == 0) {
            fail("'eof' cannot stand for a whole record; leave the line out");
            return false;
        }
        if (!std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end(),
                         isMissingByte)) {
            fail("after 'eof' every later field of the record must be 'eof' too");
            return false;
        }
        partialRecordLine_ = line_;
        return true;
    }

    std::optional<int> command(std::string_view field) {
        if (const std::optional<int> code = commandCode(kind_, field)) return code;
        if (const std::optional<int> code = parseCode(field)) {
            if (*code <= 255) return code;
            fail("command code " + std::string(field) + " is out of range 0..255");
            return std::nullopt;
        }
        if (commandCode(otherKind(kind_), field)) {
            fail(quoted(field) + " is " + article(otherKind(kind_)) +
                 std::string(kindName(otherKind(kind_))) + " command; this is " + article(kind_) +
                 std::string(kindName(kind_)) + " script");
        } else {
            fail("unknown " + std::string(kindName(kind_)) + " command " + quoted(field));
        }
        return std::nullopt;
    }

    std::optional<int> delay(std::string_view field) {
        std::variant<int, std::string> parsed = parseDelay(field);
        if (const int* twentieths = std::get_if<int>(&parsed)) return *twentieths;
        fail("delay " + quoted(field) + " " + std::get<std::string>(parsed));
        return std::nullopt;
    }

    ScriptKind kind_;
    int line_ = 0;
    int partialRecordLine_ = 0;
    CompiledScript result_;
};

std::string commandText(ScriptKind kind, std::uint8_t code) {
    const std::string_view name = commandName(kind, code);
    return name.empty() ? std::to_string(code) : std::string(name);
}

std::string header(ScriptKind kind, bool partial) {
    std::string text = kind == ScriptKind::Attack
                           ? "# attack script: command, command, delay in seconds\n"
                           : "# move script: command, delay in seconds\n";
    if (partial) text += "# 'eof': a byte missing at the end of the file, read by the game as -1\n";
    return text;
}

}  // namespace

CompiledScript compileScript(std::string_view text, ScriptKind kind) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Compiler compiler(kind);
    int lineNumber = 1;
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        compiler.compileLine(text.substr(start, end - start), lineNumber);
        start = end + 1;
    }
    return compiler.take();
}

std::string decompileScript(std::span<const std::uint8_t> bytes, ScriptKind kind) {
    const std::size_t size = recordSize(kind);
    std::string text = header(kind, bytes.size() % size != 0);
    for (std::size_t start = 0; start < bytes.size(); start += size) {
        std::string line;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t at = start + i;
            std::string field;
            if (at >= bytes.size()) {
                field = kMissingByte;
            } else if (i + 1 < size) {
                field = commandText(kind, bytes[at]);
            } else {
                field = formatDelay(bytes[at]);
            }
            if (i + 1 < size) field.resize(std::max<std::size_t>(field.size() + 1, 18), ' ');
            line += field;
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace tools::stage_script
