#include "rules/score_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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

}  // namespace

std::string ScoreRecord(const GameState& state) {
    char line[128];
    std::snprintf(line, sizeof line, "STAGE %d MAXCOMBO %u POINT %u %s %s\r\n", state.stageNo,
                  state.maxCombo, state.score, CharacterTag(state.character),
                  ModeTag(state.gameMode));
    return line;
}

void AppendScoreRecord(const GameState& state) {
    std::FILE* file = std::fopen(kScoreLogFile, "ab");
    if (file == nullptr) {
        std::fprintf(stderr, "zorban: %s: %s; this result is not recorded\n", kScoreLogFile,
                     std::strerror(errno));
        return;
    }
    const std::string record = ScoreRecord(state);
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        std::fprintf(stderr, "zorban: %s: the result could not be written\n", kScoreLogFile);
}
