// The text form of stage scripts and its translation to and from the byte form.
//
// One record per line: the command(s), then the delay in seconds, separated by blanks.
//   attack:  aim2d.slow  pause  1.50
//   move:    move.right1        0.75
// A command is a name (see command_names.h) or a code 0..255. '#' starts a comment;
// blank lines are ignored. A file whose length is not a whole number of records ends in
// a partial record; in the text its missing bytes are written "eof" (for example
// "aim2d.slow eof eof"), which the game reads as -1. Such a record can only be the last.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage_script/script_kind.h"

namespace tools::stage_script {

struct Diagnostic {
    int line;  // counted from 1
    std::string message;
};

struct CompiledScript {
    std::vector<std::uint8_t> bytes;  // only meaningful when `errors` is empty
    std::vector<Diagnostic> errors;   // every faulty line, in order
};

CompiledScript CompileScript(std::string_view text, ScriptKind kind);

// Text that compiles back to exactly `bytes`, whatever they hold.
std::string DecompileScript(std::span<const std::uint8_t> bytes, ScriptKind kind);

}  // namespace tools::stage_script
