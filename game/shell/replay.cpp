/*
 * Reads, plays back, paces and writes replay files. ParseReplay turns text into a Replay, a seed
 * plus run-length frame runs, and reports the first error as file and line. ReplayCursor walks
 * those runs one frame at a time. ReplayPacer decides for each frame how long to sleep and whether
 * to present it. ReplayRecorder merges equal frames into runs and writes each finished run in the
 * format ParseReplay reads; Open comes first, and Close writes the last pending run.
 */
#include "shell/replay.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace zorban {

namespace {

// Strips spaces, tabs and carriage returns at both ends, so lines of CRLF files compare as their
// LF forms; all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits on runs of spaces and tabs; the views point into `text` and live only as long as its
// storage.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        auto end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The whole text must be the number: "16ms" stops early and gives nullopt, as does a value out of
// range for Number.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Names are split on commas and their bits ORed together, so "Z,Right" looks up "Z" and then
// "Right"; "-" alone is the empty set. The loop runs while pos <= size so that the name after the
// last comma is looked up too, even an empty one after a trailing comma. The first unknown name is
// left in badName.
std::optional<platform::InputSet> ParseInputs(std::string_view text, std::string& badName) {
    if (text == "-") return platform::InputSet{0};
    platform::InputSet inputs = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        auto comma = text.find(',', pos);
        if (comma == std::string_view::npos) comma = text.size();
        const auto name = text.substr(pos, comma - pos);
        const auto bit = platform::InputFromName(name);
        if (!bit) {
            badName = std::string(name);
            return std::nullopt;
        }
        inputs |= *bit;
        pos = comma + 1;
    }
    return inputs;
}

constexpr uint32_t kMaxStepMs = 60000;
constexpr uint64_t kMaxRunLength = 1'000'000'000;

}  // namespace

// Text after '#' is dropped and blank lines are skipped. The first remaining line must be the
// header, "seed" may appear only before the first frame, and every other line is one run. lineNo
// counts every line read, so an error names the file's own line.
ReplayParseResult ParseReplay(const std::string& text, const std::string& fileName) {
    Replay replay;
    bool sawHeader = false;
    std::istringstream lines(text);
    std::string rawLine;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        return ReplayParseResult{std::nullopt,
                                 fileName + ":" + std::to_string(lineNo) + ": " + what};
    };
    while (std::getline(lines, rawLine)) {
        ++lineNo;
        std::string_view line = rawLine;
        if (const auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        const auto words = Words(line);
        if (!sawHeader) {
            if (words.size() != 2 || words[0] != "zorban-replay")
                return fail("not a replay (the first line must be \"zorban-replay " +
                            std::to_string(kReplayVersion) + "\")");
            const auto version = ParseNumber<int>(words[1]);
            if (!version || *version != kReplayVersion)
                return fail("replay format version " + std::string(words[1]) +
                            " is not supported (this game reads version " +
                            std::to_string(kReplayVersion) + ")");
            sawHeader = true;
            continue;
        }
        if (words[0] == "seed") {
            const auto seed = words.size() == 2 ? ParseNumber<uint32_t>(words[1]) : std::nullopt;
            if (!seed) return fail("\"seed\" needs one number from 0 to 4294967295");
            if (!replay.runs.empty()) return fail("\"seed\" must come before the first frame");
            replay.seed = seed;
            continue;
        }
        if (words.size() < 2) return fail("expected \"STEP_MS INPUTS [*COUNT]\"");
        ReplayRun run;
        const auto step = ParseNumber<uint32_t>(words[0]);
        if (!step || *step > kMaxStepMs)
            return fail("frame step \"" + std::string(words[0]) +
                        "\" is not a number of ms (0 to " + std::to_string(kMaxStepMs) + ")");
        run.stepMs = *step;
        std::string badName;
        const auto inputs = ParseInputs(words[1], badName);
        if (!inputs) return fail("unknown input \"" + badName + "\"");
        run.inputs = *inputs;
        size_t remark = 2;
        // "*120" after the inputs sets the count to 120; without it the run keeps its default
        // count of one.
        if (words.size() > 2 && words[2][0] == '*') {
            const auto count = ParseNumber<uint64_t>(words[2].substr(1));
            if (!count || *count == 0 || *count > kMaxRunLength)
                return fail("repeat count \"" + std::string(words[2]) +
                            "\" must be * and a number from 1 to " + std::to_string(kMaxRunLength));
            run.count = *count;
            remark = 3;
        }
        // Words after the inputs and the count are a remark, as in hand-written files
        // ("16 -  one frame, nothing held"); but a remark that reads as inputs is far more
        // likely a list written with spaces instead of commas.
        if (remark < words.size() && ParseInputs(words[remark], badName))
            return fail("inputs are separated by commas, not spaces (\"" +
                        std::string(words[remark]) + "\")");
        replay.runs.push_back(run);
    }
    if (!sawHeader) return fail("empty file, not a replay");
    return ReplayParseResult{std::move(replay), {}};
}

ReplayParseResult ReadReplayFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return ReplayParseResult{std::nullopt, path + ": cannot open the replay"};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseReplay(text.str(), path);
}

// Names the set bits from lowest to highest, joined by commas, which is the text ParseInputs reads
// back; the empty set becomes "-".
std::string InputSetText(platform::InputSet inputs) {
    std::string text;
    for (int bit = 0; bit < platform::kInputCount; ++bit) {
        if ((inputs & (platform::InputSet{1} << bit)) == 0) continue;
        if (!text.empty()) text += ',';
        text += platform::InputName(bit);
    }
    return text.empty() ? "-" : text;
}

// Mended: the pace only waited, so frames shorter than the display's refresh (a recording
// made at 144 Hz or with --step 5) each took a whole refresh and the replay ran slow.
ReplayPacer::Frame ReplayPacer::Next(uint32_t nowMs, uint32_t stepMs) {
    // Signed differences keep the comparisons right across the wrap of the 32-bit clock. With 5 ms
    // steps and a 16 ms display, starting at 1000: the first frame waits 0 and is shown. Calls at
    // 1016 then find the deadlines 1005, 1010 and 1015 passed and run unshown. The next call finds
    // 1020 ahead, waits 4 ms and is shown.
    if (!started_ || static_cast<int32_t>(nowMs - deadline_) > static_cast<int32_t>(kMaxLagMs)) {
        started_ = true;
        deadline_ = nowMs;
        lastShown_ = nowMs - kMaxUnshownMs;
    }
    const int32_t early = static_cast<int32_t>(deadline_ - nowMs);
    // A late frame starts now and an early one at its deadline. The next deadline follows the
    // recorded step, not the actual start, so lateness within kMaxLagMs is made up by unshown
    // frames.
    const uint32_t startMs = early > 0 ? deadline_ : nowMs;
    deadline_ += stepMs;
    // A frame on time is always shown; a late one only when nothing has been shown for
    // kMaxUnshownMs.
    const bool show = early >= 0 || startMs - lastShown_ >= kMaxUnshownMs;
    if (show) lastShown_ = startMs;
    return {early > 0 ? static_cast<uint32_t>(early) : 0u, show};
}

// Each call consumes one frame of the current run and moves to the next run after `count` calls.
// At the end it does nothing, so FramesPlayed never exceeds the replay's length.
void ReplayCursor::Advance() {
    if (AtEnd()) return;
    ++played_;
    if (++usedOfRun_ >= replay_.runs[run_].count) {
        ++run_;
        usedOfRun_ = 0;
    }
}

bool ReplayRecorder::Open(const std::string& path, uint32_t seed) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return false;
    path_ = path;
    failure_.clear();
    Check(std::fprintf(file_, "zorban-replay %d\nseed %u\n", kReplayVersion, seed) > 0);
    return true;
}

// Mended: write errors were ignored, so a full disk kept a cut recording and the run ended
// with exit 0 and no word. The first failure is kept and stops the writing.
void ReplayRecorder::Check(bool written) {
    // Only the first failure's errno text is kept, so later failures cannot overwrite the cause.
    if (!written && failure_.empty()) failure_ = std::strerror(errno);
}

void ReplayRecorder::AddFrame(uint32_t stepMs, platform::InputSet inputs) {
    if (file_ == nullptr) return;
    // Equal frames only extend the pending run. Three 16 ms frames with Z held, then one of 17 ms,
    // write "16 Z *3" when the 17 ms frame arrives and leave it pending.
    if (pending_ && pending_->stepMs == stepMs && pending_->inputs == inputs) {
        ++pending_->count;
        return;
    }
    WriteRun();
    pending_ = ReplayRun{stepMs, inputs, 1};
}

void ReplayRecorder::WriteRun() {
    if (!pending_) return;
    std::string line = std::to_string(pending_->stepMs) + ' ' + InputSetText(pending_->inputs);
    if (pending_->count > 1) line += " *" + std::to_string(pending_->count);
    line += '\n';
    // The run is dropped before the failure check, so after a failure frames are still accepted
    // but never written.
    pending_.reset();
    if (!failure_.empty()) return;
    // Flushing each line makes a full disk show up at this write rather than only at the close.
    Check(std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
          std::fflush(file_) == 0);
}

std::string ReplayRecorder::Close() {
    // Because file_ is null after the first close, a second call, such as the destructor's,
    // returns empty.
    if (file_ == nullptr) return {};
    WriteRun();
    Check(std::fclose(file_) == 0);
    file_ = nullptr;
    if (!failure_.empty()) std::remove(path_.c_str());
    return failure_;
}

}  // namespace zorban
