/*
 * Checks what a path names before opening it, so that only a regular file or a missing path
 * reaches fopen.
 */
#include "base/data_file.h"

#include <cerrno>
#include <filesystem>

namespace zorban {

std::FILE* OpenDataFile(const std::string& path, const char* mode) {
    std::error_code error;
    // A status error, such as a missing path, leaves exists false, so fopen reports that failure
    // itself.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        errno = std::filesystem::is_directory(status) ? EISDIR : EINVAL;
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
}

}  // namespace zorban
