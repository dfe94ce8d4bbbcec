/*
 * Writes whole files and compares paths through the C file functions and std::filesystem.
 */
#include "base/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace zorban {

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return std::strerror(errno);
    std::string reason;
    // fflush surfaces write errors that buffered fwrite may hold back until the buffer is emptied.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        reason = std::strerror(errno);
    // A close failure sets the reason only when nothing failed before, so the first cause is kept.
    if (std::fclose(file) != 0 && reason.empty()) reason = std::strerror(errno);
    if (!reason.empty()) std::remove(path.c_str());
    return reason;
}

bool SameExistingFile(const std::string& first, const std::string& second) {
    std::error_code error;
    // Any filesystem error, a missing path included, counts as not the same file.
    return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace zorban
