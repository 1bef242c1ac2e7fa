#include "common/data_folder.h"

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

bool ForceFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::path p(path);
    if (std::filesystem::is_directory(p, ec)) return true;
    std::filesystem::create_directories(p, ec);
    return !ec && std::filesystem::is_directory(p, ec);
}

}  // namespace quill
