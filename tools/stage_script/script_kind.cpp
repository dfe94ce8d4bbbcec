/*
 * Maps a script path's last extension, lower-cased, to its kind: '.da1' is attack and '.da2' is
 * move, so 'x.da1.txt' gives none.
 */
#include "stage_script/script_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tools::stage_script {

std::optional<ScriptKind> KindFromExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".da1") return ScriptKind::Attack;
    if (extension == ".da2") return ScriptKind::Move;
    return std::nullopt;
}

}  // namespace tools::stage_script
