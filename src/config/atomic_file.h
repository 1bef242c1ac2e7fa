#pragma once

// Whole-file reads, and writes that never leave a damaged file behind: the bytes go to a
// temporary file in the same folder, which is flushed to disk and then renamed over the old one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace quill {

// Throws QuillError with the system's reason.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& fileName);

// beforeReplace runs after the temporary file is complete and synced, before the rename; if
// it throws, the temporary file is removed and the old file stays as it was.
void WriteFileAtomically(const std::filesystem::path& fileName, std::span<const std::uint8_t> bytes,
                         const std::function<void(const std::filesystem::path&)>& beforeReplace = {});

}  // namespace quill
