#pragma once

// Whole-file reads, and writes that never leave a damaged file behind: the bytes go to a
// temporary file in the same folder, which is flushed to disk and then renamed over the old one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class StoredFileLock;

// Far above any real configuration or export text; a larger file is refused unread.
inline constexpr std::uintmax_t kLargestReadFile = std::uintmax_t{64} << 20;
inline constexpr std::string_view kLargestReadFileText = "64 MB";

// Reads a regular file of at most kLargestReadFile bytes (a FIFO, a device or a folder is
// refused before anything is read). Throws QuillError with the reason.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& fileName);
// The message for input beyond kLargestReadFile; name is quoted by the caller as needed.
std::string TooLargeText(const std::string& name);
// The message for a FIFO, a device or a folder given as a file; it names the file.
std::string NotRegularFileText(const std::filesystem::path& fileName);

struct AtomicWriteOptions {
    // The mode of a file that did not exist (the umask applies); a replaced file keeps its own.
    unsigned newFileMode = 0666;
    // The caller already holds the file's StoredFileLock (a read-modify-write).
    const StoredFileLock* heldLock = nullptr;
};

// Writes through symbolic links to their target, keeps the mode and (where permitted) the owner
// of the file replaced, holds the file's StoredFileLock, and removes temporary files that an
// earlier save of this file left behind when it was killed. beforeReplace runs after the
// temporary file is complete and synced, before the rename; if it throws, the temporary file is
// removed and the old file stays as it was.
void WriteFileAtomically(const std::filesystem::path& fileName, std::span<const std::uint8_t> bytes,
                         const std::function<void(const std::filesystem::path&)>& beforeReplace = {},
                         const AtomicWriteOptions& options = {});

// Whether name is one of this file's temporary files: "<file name>.<12 hex digits>.tmp".
bool IsTemporaryFileOf(const std::string& name, const std::string& fileName);

}  // namespace quill
