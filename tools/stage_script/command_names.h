// Readable names of the command codes. Every pattern family has a base name and, where
// the family comes in several speeds, a suffix: "aim3d.slow", "aim3d.mid", "aim3d.fast",
// "ring2d.slow", "move.right1" ... "move.right4", "toward.player1s". Codes without a name
// (attack 101..255, move 50..255) do nothing in the game and are written as numbers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage_script/script_kind.h"

namespace tools::stage_script {

// The code of a name (letter case ignored), or none.
std::optional<int> CommandCode(ScriptKind kind, std::string_view name);

// The name of a code 0..255, or an empty view when the code has none.
std::string_view CommandName(ScriptKind kind, int code);

struct NamedCode {
    int code;
    std::string_view name;
    std::string_view meaning;
};

// Every named code of a kind in code order, with a short description of its family.
const std::vector<NamedCode>& NamedCodes(ScriptKind kind);

}  // namespace tools::stage_script
