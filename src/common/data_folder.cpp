#include "common/data_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace quill {

bool DataFolder::InitDataFolder(SystemInfo& system, std::string_view prefix, std::string_view suffix) {
    std::string base = system.applicationDataFolder();
    if (base.empty()) {
        error_ = kErrorText;
        return false;
    }
    path_ = base;
    path_ += prefix;
    path_ += suffix;
    error_.clear();
    return true;
}

bool ForceFolder(const std::string& path, unsigned newFolderMode) {
    if (path.empty()) return false;
    std::error_code ec;
    const std::filesystem::path p(path);
    if (std::filesystem::is_directory(p, ec)) return true;
    const std::filesystem::path parent = p.parent_path();
    if (!parent.empty() && parent != p && !ForceFolder(parent.string(), newFolderMode)) return false;
    // Another process may make it in between: what counts is that it exists.
    ::mkdir(p.c_str(), static_cast<mode_t>(newFolderMode));
    return std::filesystem::is_directory(p, ec);
}

}  // namespace quill
