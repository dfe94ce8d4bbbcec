#include "engine/program_folder.h"

#include "platform/system.h"

namespace zorban {

namespace {

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string& Folder() {
    static std::string folder = WithTrailingSeparator(platform::ExecutableFolder());
    return folder;
}

}  // namespace

const std::string& ProgramFolder() {
    return Folder();
}

void SetProgramFolder(const std::string& folder) {
    Folder() = WithTrailingSeparator(folder);
}

}  // namespace zorban
