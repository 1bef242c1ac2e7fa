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

std::vector<std::string> RecentFileEntries(std::string_view mru) {
    std::vector<std::string> entries;
    while (!mru.empty()) {
        const std::size_t end = mru.find(kRecentFileSeparator);
        entries.emplace_back(mru.substr(0, end));
        if (end == std::string_view::npos) break;
        mru.remove_prefix(end + 1);
    }
    return entries;
}

std::string MoveToFrontOfRecentFiles(std::string_view mru, std::string_view path) {
    std::vector<std::string> entries{std::string(path)};
    for (auto& entry : RecentFileEntries(mru)) {
        if (!SameTextIgnoringCase(entry, path)) entries.push_back(std::move(entry));
    }
    return join(entries);
}

std::string KeepRecentFiles(std::string_view mru, std::size_t count) {
    auto entries = RecentFileEntries(mru);
    if (entries.size() <= count) return std::string(mru);
    entries.resize(count);
    return join(entries);
}

}  // namespace quill
