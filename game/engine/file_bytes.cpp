#include "engine/file_bytes.h"

#include <cstdio>

#include "base/data_file.h"

namespace zorban {

namespace {
constexpr long kMaxFileBytes = 256L << 20;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    std::FILE* file = OpenDataFile(path, "rb");
    if (file == nullptr) return std::nullopt;
    std::optional<std::vector<uint8_t>> contents;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size >= 0 && size <= kMaxFileBytes && std::fseek(file, 0, SEEK_SET) == 0) {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size())
            contents = std::move(bytes);
    }
    std::fclose(file);
    return contents;
}

}  // namespace zorban
