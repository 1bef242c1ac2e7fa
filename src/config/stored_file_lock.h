#pragma once

// An advisory lock that every save of a stored file takes, and that a read-modify-write (an
// import) holds from its read to its save, so that two programs saving one file never lose
// each other's work. It is taken on the file's folder: a lock on the file itself would stay
// on the old file once a save renames the new one over it.

#include <filesystem>

namespace quill {

class StoredFileLock {
public:
    // Waits for the lock of the file's folder; throws QuillError when the folder cannot be opened.
    explicit StoredFileLock(const std::filesystem::path& fileName);
    ~StoredFileLock();
    StoredFileLock(const StoredFileLock&) = delete;
    StoredFileLock& operator=(const StoredFileLock&) = delete;

private:
    int fd_ = -1;
};

// The file a save really writes: symbolic links followed to their final target (which need not
// exist yet). Throws QuillError on a loop of links.
std::filesystem::path ResolveSaveTarget(const std::filesystem::path& fileName);

}  // namespace quill
