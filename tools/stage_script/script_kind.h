// The two kinds of stage script: attack scripts (".da1": records of two command codes and
// a delay) and move scripts (".da2": records of one command code and a delay). Delays
// count twentieths of a second.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tools::stage_script {

enum class ScriptKind { Attack, Move };

// Bytes per record: the command codes, then the delay.
constexpr std::size_t RecordSize(ScriptKind kind) {
    return kind == ScriptKind::Attack ? 3 : 2;
}
constexpr std::size_t CommandsPerRecord(ScriptKind kind) {
    return RecordSize(kind) - 1;
}

constexpr std::string_view KindName(ScriptKind kind) {
    return kind == ScriptKind::Attack ? "attack" : "move";
}

// ".da1" is an attack script, ".da2" a move script (any letter case); otherwise none.
std::optional<ScriptKind> KindFromExtension(const std::filesystem::path& path);

}  // namespace tools::stage_script
