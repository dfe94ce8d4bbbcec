// Mended: the player's settings file; the original had neither settings nor a window mode.
#include "shell/settings.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace zorban {

namespace {

constexpr int kMaxScale = 16;
constexpr int kMaxPadButton = 32;

// The position of a name here is the index of that input in Settings::keys.
constexpr std::array<std::string_view, platform::kGameInputCount> kInputNames = {
    "up", "down", "left", "right", "slow", "laser", "bomb", "start", "skip"};

enum class Section { None, Display, Keys, Sound, Unknown };

// Trims spaces, tabs and carriage returns, so CRLF files parse like LF ones.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Gives an integer only when it fills the whole text and lies within [low, high]; "5x" or an
// out-of-range value gives nullopt.
std::optional<int> ParseInt(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Case-insensitive: "Yes", "ON" and "1" are true; anything outside the eight words is nullopt.
std::optional<bool> ParseYesNo(std::string_view text) {
    const std::string word = Lower(text);
    if (word == "yes" || word == "true" || word == "on" || word == "1") return true;
    if (word == "no" || word == "false" || word == "off" || word == "0") return false;
    return std::nullopt;
}

// A pad button "PadN"; nullopt when the text is not of that form.
std::optional<int> ParsePadButton(std::string_view text) {
    // The prefix is case-insensitive and needs at least one character after it: "pad3" and "PAD3"
    // give 3, while "Pad", "Pad0" and "Pad33" give nullopt.
    if (text.size() < 4 || Lower(text.substr(0, 3)) != "pad") return std::nullopt;
    return ParseInt(text.substr(3), 1, kMaxPadButton);
}

// Expects a trimmed line; '#' and ';' start comments only at the line's start, never after a
// value.
bool IsComment(std::string_view line) {
    return line.empty() || line[0] == '#' || line[0] == ';';
}

// Any bracketed name is a section, known or not, so settings under an unknown section can be
// skipped. Names are trimmed and case-insensitive.
std::optional<Section> SectionOf(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    const std::string name = Lower(Trim(line.substr(1, line.size() - 2)));
    if (name == "display") return Section::Display;
    if (name == "keys") return Section::Keys;
    if (name == "sound") return Section::Sound;
    return Section::Unknown;
}

// Splits on '\n' only, leaving '\r' for Trim; a final newline adds no empty line, so "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Makes one pass over the text: each line is a comment, a section header that sets section_, or a
// setting handled by that section's parser. A bad line adds a warning and leaves the default in
// place; parsing never stops early.
class SettingsParser {
  public:
    explicit SettingsParser(std::string fileName) : fileName_(std::move(fileName)) {}

    SettingsReading Parse(std::string_view text) {
        for (const std::string_view rawLine : Lines(text)) {
            ++lineNo_;
            const std::string_view line = Trim(rawLine);
            if (IsComment(line)) continue;
            if (const auto section = SectionOf(line)) {
                section_ = *section;
                if (section_ == Section::Unknown) Warn("unknown section " + std::string(line));
                continue;
            }
            ParseSetting(line);
        }
        // Moving reading_ out leaves the parser spent; ParseSettings makes a fresh one per call.
        return std::move(reading_);
    }

  private:
    void Warn(const std::string& what) {
        // Warnings name the file and the line; lineNo_ counts every line, comments and blanks
        // included.
        reading_.warnings.push_back(fileName_ + ":" + std::to_string(lineNo_) + ": " + what);
    }

    void ParseSetting(std::string_view line) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            Warn("expected NAME = VALUE, not \"" + std::string(line) + "\"");
            return;
        }
        // Names are lowercased, but values keep their case.
        const std::string name = Lower(Trim(line.substr(0, equals)));
        const std::string_view value = Trim(line.substr(equals + 1));
        switch (section_) {
            case Section::Display:
                return ParseDisplay(name, value);
            case Section::Keys:
                return ParseKeys(name, value);
            case Section::Sound:
                return ParseSound(name, value);
            case Section::None:
                return Warn("\"" + name + "\" is outside [display], [keys] and [sound]");
            // Settings in an unknown section are skipped without a further warning, because its
            // header already drew one.
            case Section::Unknown:
                return;
        }
    }

    void ParseDisplay(const std::string& name, std::string_view value) {
        Settings& settings = reading_.settings;
        if (name == "fullscreen") {
            if (const auto fullscreen = ParseYesNo(value))
                settings.fullscreen = fullscreen;
            else
                Warn("fullscreen is yes or no, not \"" + std::string(value) + "\"");
        } else if (name == "scale") {
            if (const auto scale = ParseInt(value, 1, kMaxScale))
                settings.scale = scale;
            else
                Warn("scale is a whole number from 1 to " + std::to_string(kMaxScale) + ", not \"" +
                     std::string(value) + "\"");
        } else {
            Warn("unknown display setting \"" + name + "\" (fullscreen, scale)");
        }
    }

    void ParseKeys(const std::string& name, std::string_view value) {
        if (name == "pause") {
            if (auto binding = ParseBinding(name, value)) reading_.settings.pause = *binding;
            return;
        }
        int input = 0;
        while (input < platform::kGameInputCount && kInputNames[input] != name)
            ++input;
        if (input == platform::kGameInputCount) {
            Warn("unknown input \"" + name +
                 "\" (up, down, left, right, slow, laser, bomb, start, skip, pause)");
            return;
        }
        // A failed binding leaves this input's default keys untouched.
        if (auto binding = ParseBinding(name, value))
            reading_.settings.keys[input] = std::move(*binding);
    }

    // Key names and pad buttons, separated by commas; nullopt after a warning.
    std::optional<platform::InputBinding> ParseBinding(const std::string& name,
                                                       std::string_view value) {
        platform::InputBinding binding;
        size_t start = 0;
        // The loop runs while start <= size so that the entry after the last comma is checked too,
        // even an empty one after a trailing comma.
        while (start <= value.size()) {
            auto comma = value.find(',', start);
            if (comma == std::string_view::npos) comma = value.size();
            const std::string_view entry = Trim(value.substr(start, comma - start));
            start = comma + 1;
            // Pad buttons are tried before key names, so "Pad3" is always a button. Button N sets
            // bit N-1, so Pad1 and Pad3 give 0b101.
            if (const auto button = ParsePadButton(entry)) {
                binding.padButtons |= 1u << (*button - 1);
            } else if (const auto key = platform::KeyFromName(entry)) {
                binding.keys.push_back(*key);
            } else {
                Warn("unknown key name \"" + std::string(entry) + "\"; " + name +
                     " keeps its default keys");
                return std::nullopt;
            }
        }
        return binding;
    }

    // Mended: music and effects volumes.
    void ParseSound(const std::string& name, std::string_view value) {
        Settings& settings = reading_.settings;
        // Points at whichever volume the name selects, so one range check serves both; any other
        // name gives null.
        std::optional<int>* volume = name == "music-volume"     ? &settings.musicVolume
                                     : name == "effects-volume" ? &settings.effectsVolume
                                                                : nullptr;
        if (volume == nullptr) {
            Warn("unknown sound setting \"" + name + "\" (music-volume, effects-volume)");
        } else if (const auto percent = ParseInt(value, 0, 100)) {
            *volume = percent;
        } else {
            Warn(name + " is a whole number from 0 to 100, not \"" + std::string(value) + "\"");
        }
    }

    std::string fileName_;
    SettingsReading reading_;
    Section section_ = Section::None;
    int lineNo_ = 0;
};

// Any name other than "fullscreen" gives the scale line.
std::string DisplayLine(std::string_view name, bool fullscreen, int scale) {
    if (name == "fullscreen") return std::string("fullscreen = ") + (fullscreen ? "yes" : "no");
    return "scale = " + std::to_string(scale);
}

}  // namespace

SettingsReading ParseSettings(const std::string& text, const std::string& fileName) {
    return SettingsParser(fileName).Parse(text);
}

SettingsReading ReadSettingsFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing or unreadable file gives default settings and no warnings.
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseSettings(text.str(), path);
}

// XDG_CONFIG_HOME counts only when it is absolute; otherwise HOME/.config is used, so HOME=/h
// gives /h/.config/zorban/settings.ini. With neither, the path returned is empty.
std::string SettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (folder / "zorban" / "settings.ini").string();
}

// Rewrites the fullscreen and scale lines of every [display] section in place, keeping all other
// lines and comments. Any of the two not found is inserted right after the first [display] header.
// If there is no such header, one is appended, after a blank line unless the text already ends in
// one: "[keys]\nup = W\n" gains "", "[display]", "fullscreen = ..." and "scale = ...".
std::string WithDisplaySettings(const std::string& text, bool fullscreen, int scale) {
    std::vector<std::string> lines;
    for (const std::string_view line : Lines(text))
        lines.emplace_back(line);
    Section section = Section::None;
    std::optional<size_t> header;
    bool wrote[2] = {false, false};  // fullscreen, scale
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        if (const auto found = SectionOf(line)) {
            section = *found;
            if (section == Section::Display && !header) header = i;
            continue;
        }
        const auto equals = line.find('=');
        // Comment lines are skipped even when they contain '=', so a commented-out setting stays
        // as it is.
        if (section != Section::Display || IsComment(line) || equals == std::string_view::npos)
            continue;
        const std::string name = Lower(Trim(line.substr(0, equals)));
        const int which = name == "fullscreen" ? 0 : name == "scale" ? 1 : -1;
        if (which < 0) continue;
        // The whole line is replaced, so its indentation is dropped.
        lines[i] = DisplayLine(name, fullscreen, scale);
        wrote[which] = true;
    }
    std::vector<std::string> missing;
    if (!wrote[0]) missing.push_back(DisplayLine("fullscreen", fullscreen, scale));
    if (!wrote[1]) missing.push_back(DisplayLine("scale", fullscreen, scale));
    if (!header) {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.emplace_back("[display]");
        header = lines.size() - 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*header) + 1, missing.begin(),
                 missing.end());
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// Writes the merged text to PATH.part and renames it over the target, so a failed or cut-short
// write leaves the old file whole. A missing old file starts from empty text.
bool WriteDisplaySettings(const std::string& path, bool fullscreen, int scale) {
    std::string text;
    if (std::ifstream file(path, std::ios::binary); file) {
        std::ostringstream read;
        read << file.rdbuf();
        text = read.str();
    }
    const std::filesystem::path target(path);
    std::error_code error;
    // The error is ignored here; if the folder cannot be made, the fopen below fails and false is
    // returned.
    std::filesystem::create_directories(target.parent_path(), error);
    const std::string partial = path + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) return false;
    const std::string updated = WithDisplaySettings(text, fullscreen, scale);
    const bool written = std::fwrite(updated.data(), 1, updated.size(), file) == updated.size();
    // fclose is checked too, since buffered bytes may fail to reach the file only when it is
    // closed.
    if (std::fclose(file) != 0 || !written) {
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, target, error);
    if (!error) return true;
    // When the rename fails, the part file is removed and the old settings stay.
    std::filesystem::remove(partial, error);
    return false;
}

}  // namespace zorban
