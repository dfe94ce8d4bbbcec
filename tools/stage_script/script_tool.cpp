#include "stage_script/script_tool.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "stage_script/command_names.h"
#include "stage_script/script_files.h"
#include "stage_script/script_text.h"

namespace tools::stage_script {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: zorban-script compile   [--attack|--move] TEXT SCRIPT\n"
    "       zorban-script decompile [--attack|--move] SCRIPT [TEXT]\n"
    "       zorban-script names     [--attack|--move]\n"
    "       zorban-script --version\n"
    "SCRIPT ending in .da1 is an attack script, .da2 a move script; --attack or --move\n"
    "decides for other names. Delays are seconds, rounded to the nearest 1/20 s.\n";

struct Arguments {
    std::string command;
    std::optional<ScriptKind> kind;
    std::vector<std::string> paths;
};

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return std::nullopt;
    }
    // The first argument is the command even when it starts with '--', which lets '--help' reach
    // RunScriptTool.
    Arguments parsed{args.front(), std::nullopt, {}};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--attack" || arg == "--move") {
            // Options may come anywhere after the command, and the last kind option wins.
            parsed.kind = arg == "--attack" ? ScriptKind::Attack : ScriptKind::Move;
        } else if (arg.starts_with("--")) {
            // Other '--' arguments are refused, while a lone '-' or '-x' is taken as a path.
            err << "zorban-script: unknown option " << arg << "\n" << kUsage;
            return std::nullopt;
        } else {
            parsed.paths.push_back(arg);
        }
    }
    return parsed;
}

std::optional<ScriptKind> KindOf(const Arguments& args, const fs::path& script, std::ostream& err) {
    // An explicit option beats the extension.
    if (args.kind) return args.kind;
    if (std::optional<ScriptKind> kind = KindFromExtension(script)) return kind;
    err << "zorban-script: cannot tell the script kind from " << script.string()
        << "; name it .da1 or .da2, or give --attack or --move\n";
    return std::nullopt;
}

int Compile(const Arguments& args, std::ostream& err) {
    const fs::path source = args.paths[0];
    const fs::path target = args.paths[1];
    // The kind follows the SCRIPT path, which is the output here, not the text file.
    const std::optional<ScriptKind> kind = KindOf(args, target, err);
    if (!kind) return kExitUsage;
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(source, error);
    if (!text) {
        err << "zorban-script: " << error << "\n";
        return kExitBadInput;
    }
    const CompiledScript compiled = CompileScript(*text, *kind);
    // Every diagnostic is printed as 'file:line: message' before giving up, and nothing is written
    // in that case.
    for (const Diagnostic& diagnostic : compiled.errors) {
        err << source.string() << ":" << diagnostic.line << ": " << diagnostic.message << "\n";
    }
    if (!compiled.errors.empty()) return kExitBadInput;
    // The bytes are viewed as characters for WriteWholeFile without copying.
    const std::string_view bytes(reinterpret_cast<const char*>(compiled.bytes.data()),
                                 compiled.bytes.size());
    if (!WriteWholeFile(target, bytes, error)) {
        err << "zorban-script: " << error << "\n";
        return kExitBadInput;
    }
    return kExitOk;
}

int Decompile(const Arguments& args, std::ostream& out, std::ostream& err) {
    const fs::path source = args.paths[0];
    // Here SCRIPT is the input, so it decides the kind.
    const std::optional<ScriptKind> kind = KindOf(args, source, err);
    if (!kind) return kExitUsage;
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(source, error);
    if (!bytes) {
        err << "zorban-script: " << error << "\n";
        return kExitBadInput;
    }
    const std::string text = DecompileScript(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), *kind);
    // Without a TEXT path the text goes to out.
    if (args.paths.size() == 1) {
        out << text;
        return kExitOk;
    }
    if (!WriteWholeFile(args.paths[1], text, error)) {
        err << "zorban-script: " << error << "\n";
        return kExitBadInput;
    }
    return kExitOk;
}

void ListNames(ScriptKind kind, std::ostream& out) {
    out << "# " << KindName(kind) << " commands: code, name, what it does\n";
    for (const NamedCode& named : NamedCodes(kind)) {
        out << named.code << "\t" << named.name << "\t" << named.meaning << "\n";
    }
}

int Names(const Arguments& args, std::ostream& out) {
    // Without an option both lists are printed, attack first.
    if (!args.kind || *args.kind == ScriptKind::Attack) ListNames(ScriptKind::Attack, out);
    if (!args.kind || *args.kind == ScriptKind::Move) ListNames(ScriptKind::Move, out);
    return kExitOk;
}

}  // namespace

int RunScriptTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Arguments> parsed = ParseArguments(args, err);
    if (!parsed) return kExitUsage;
    const std::size_t count = parsed->paths.size();
    // Each command needs its exact number of paths; any other count falls through to the usage
    // text on err with kExitUsage, and so does an unknown command.
    if (parsed->command == "compile" && count == 2) return Compile(*parsed, err);
    if (parsed->command == "decompile" && (count == 1 || count == 2)) {
        return Decompile(*parsed, out, err);
    }
    if (parsed->command == "names" && count == 0) return Names(*parsed, out);
    // Help is printed to out with success, whatever paths follow it.
    if (parsed->command == "help" || parsed->command == "--help" || parsed->command == "-h") {
        out << kUsage;
        return kExitOk;
    }
    err << kUsage;
    return kExitUsage;
}

}  // namespace tools::stage_script
