#include "rules/score_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/data_file.h"

namespace zorban {

namespace {

constexpr const char* kScoreLogFile = "point.txt";

const char* CharacterTag(int32_t character) {
    switch (character) {
        case 0:
            return "N:TERUNA";
        case 1:
            return "N:PORIKA";
        default:
            return "N:SEFA";
    }
}

const char* ModeTag(int32_t gameMode) {
    switch (gameMode) {
        case modes::kKids:
            return "M:KIDS";
        case modes::kStandard:
            return "M:STANDARD";
        default:
            return "M:MASTER";
    }
}

// Where the log goes when the working folder's cannot be opened (a read-only install):
// $XDG_DATA_HOME/zorban/point.txt, by default ~/.local/share/zorban/point.txt.
std::filesystem::path PerUserLogPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder;
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') return {};
        folder = std::filesystem::path(home) / ".local" / "share";
    }
    return folder / "zorban" / kScoreLogFile;
}

// Mended: the per-user log takes the record when the working folder's cannot be opened, so
// that no result is lost on a read-only install; one stderr line says where it went.
std::FILE* OpenPerUserLog(const char* failure, std::filesystem::path& path) {
    path = PerUserLogPath();
    if (path.empty()) return nullptr;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return nullptr;
    std::FILE* file = OpenDataFile(path.string(), "ab+");
    if (file != nullptr)
        std::fprintf(stderr, "zorban: %s: %s; the result goes to %s\n", kScoreLogFile, failure,
                     path.c_str());
    return file;
}

bool EndsInLineEnd(std::FILE* file, long size) {
    return size == 0 || (std::fseek(file, size - 1, SEEK_SET) == 0 && std::fgetc(file) == '\n');
}

// Mended: the log only ever holds whole lines. The record goes in one write, after a line
// end when the file lacks its last one (a record was glued onto such a line); a write that
// fails part way (a full disk) is cut back to the old length, where a cut record was left
// for the next one to be glued onto.
bool AppendWholeLine(std::FILE* file, const std::filesystem::path& path, std::string line) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long oldSize = std::ftell(file);
    if (oldSize < 0) return false;
    if (!EndsInLineEnd(file, oldSize)) line.insert(0, "\r\n");
    bool written = std::fseek(file, 0, SEEK_END) == 0 &&
                   std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
                   std::fflush(file) == 0;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::error_code ignored;
        std::filesystem::resize_file(path, static_cast<uintmax_t>(oldSize), ignored);
    }
    return written;
}

}  // namespace

std::string ScoreRecord(const GameState& state) {
    char line[128];
    std::snprintf(line, sizeof line, "STAGE %d MAXCOMBO %u POINT %u %s %s\r\n", state.stageNo,
                  state.maxCombo, state.score, CharacterTag(state.character),
                  ModeTag(state.gameMode));
    return line;
}

void AppendScoreRecord(const GameState& state) {
    std::filesystem::path path = kScoreLogFile;
    std::FILE* file = OpenDataFile(kScoreLogFile, "ab+");
    if (file == nullptr) {
        const std::string failure = std::strerror(errno);
        file = OpenPerUserLog(failure.c_str(), path);
        if (file == nullptr) {
            std::fprintf(stderr, "zorban: %s: %s; this result is not recorded\n", kScoreLogFile,
                         failure.c_str());
            return;
        }
    }
    if (!AppendWholeLine(file, path, ScoreRecord(state)))
        std::fprintf(stderr, "zorban: %s: the result could not be written\n", path.c_str());
}

}  // namespace zorban
