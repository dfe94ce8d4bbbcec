// The command-line tool for stage authors:
//   zorban-script compile   [--attack|--move] TEXT SCRIPT   text to ".da1"/".da2"
//   zorban-script decompile [--attack|--move] SCRIPT [TEXT] bytes to text (stdout without TEXT)
//   zorban-script names     [--attack|--move]               the command names
// Without --attack or --move the kind follows from the script file's extension.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools::stage_script {

// Exit codes of the tool.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;  // faulty text, unreadable or unwritable file
constexpr int kExitUsage = 2;

// Runs the tool on its arguments (without the program name). A failing run writes no
// output file at all: an existing file of that name keeps its old contents.
int RunScriptTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools::stage_script
