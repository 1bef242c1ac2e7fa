#pragma once

// The recent-files string of the application settings: full paths, most recent first, each
// followed by U+0001.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

constexpr char kRecentFileSeparator = '\x01';
constexpr std::size_t kRecentFilesShown = 5;

// path in front; entries equal to it, ignoring letter case, are removed first.
std::string MoveToFrontOfRecentFiles(std::string_view mru, std::string_view path);

std::vector<std::string> RecentFileEntries(std::string_view mru);

// The string cut to its first count entries.
std::string KeepRecentFiles(std::string_view mru, std::size_t count);

}  // namespace quill
