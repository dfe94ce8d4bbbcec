/*
 * Reads and writes whole files, reporting any failure as text in an out-parameter. WriteWholeFile
 * writes to the path plus '.partial' and renames that over the target, so a failing write leaves
 * an existing target untouched.
 */
#include "stage_script/script_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tools::stage_script {
namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& error) {
    // A folder opens as a file here, and the stream library throws when reading it fails.
    std::error_code status;
    // The error_code overloads do not throw; a path that does not exist passes on and fails at the
    // open below with the system's reason.
    if (fs::exists(path, status) && !fs::is_regular_file(path, status)) {
        error = "cannot read " + path.string() + ": not a regular file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // Read errors show up either as an ios_base::failure or as badbit, and both end in the generic
    // message below.
    try {
        std::string contents((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
        if (!file.bad()) return contents;
    } catch (const std::ios_base::failure&) {
    }
    error = "cannot read " + path.string();
    return std::nullopt;
}

bool WriteWholeFile(const fs::path& path, std::string_view contents, std::string& error) {
    fs::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
            return false;
        }
        file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Closing flushes, so the check after it also catches a failing flush, and the file is
        // closed before the rename.
        file.close();
        if (!file) {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            // The leftover temporary is removed with its own error ignored, so the message above
            // stays the one reported.
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        error = "cannot replace " + path.string() + ": " + renameError.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace tools::stage_script
