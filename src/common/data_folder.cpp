#include "common/data_folder.h"

#include <filesystem>
#include <system_error>

namespace quill {

bool DataFolder::InitDataFolder(SystemInfo& ASystem, std::string_view APrefix, std::string_view ASuffix) {
    std::string base = ASystem.applicationDataFolder();
    if (base.empty()) {
        error_ = kErrorText;
        return false;
    }
    path_ = base;
    path_ += APrefix;
    path_ += ASuffix;
    error_.clear();
    return true;
}

bool ForceFolder(const std::string& APath) {
    if (APath.empty()) return false;
    std::error_code ec;
    std::filesystem::path p(APath);
    if (std::filesystem::is_directory(p, ec)) return true;
    std::filesystem::create_directories(p, ec);
    return !ec && std::filesystem::is_directory(p, ec);
}

}  // namespace quill
