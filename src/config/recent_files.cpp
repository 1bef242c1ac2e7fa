#include "config/recent_files.h"

#include "common/unicode_text.h"

namespace quill {
namespace {

std::string join(const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& entry : entries) {
        out += entry;
        out += kRecentFileSeparator;
    }
    return out;
}

}  // namespace

std::vector<std::string> RecentFileEntries(std::string_view AMRU) {
    std::vector<std::string> entries;
    while (!AMRU.empty()) {
        const std::size_t end = AMRU.find(kRecentFileSeparator);
        entries.emplace_back(AMRU.substr(0, end));
        if (end == std::string_view::npos) break;
        AMRU.remove_prefix(end + 1);
    }
    return entries;
}

std::string MoveToFrontOfRecentFiles(std::string_view AMRU, std::string_view APath) {
    std::vector<std::string> entries{std::string(APath)};
    for (auto& entry : RecentFileEntries(AMRU)) {
        if (!SameTextIgnoringCase(entry, APath)) entries.push_back(std::move(entry));
    }
    return join(entries);
}

std::string KeepRecentFiles(std::string_view AMRU, std::size_t ACount) {
    auto entries = RecentFileEntries(AMRU);
    if (entries.size() <= ACount) return std::string(AMRU);
    entries.resize(ACount);
    return join(entries);
}

}  // namespace quill
