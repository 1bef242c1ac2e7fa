#include "config/stored_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "common/quill_error.h"

namespace quill {
namespace {

// As the system's own limit on links followed in one path.
constexpr int kMostLinks = 40;

}  // namespace

StoredFileLock::StoredFileLock(const std::filesystem::path& fileName) {
    const std::filesystem::path folder = ResolveSaveTarget(fileName).parent_path();
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder not made yet holds no file to guard; the save that makes it locks it.
    if (fd_ < 0 && errno == ENOENT) return;
    if (fd_ < 0) {
        throw QuillError("Cannot open the folder of \"" + fileName.string() + "\". " + std::strerror(errno));
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // A file system without locks still saves, as it did before locks were taken.
        break;
    }
}

StoredFileLock::~StoredFileLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path ResolveSaveTarget(const std::filesystem::path& fileName) {
    std::filesystem::path path = fileName;
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        if (links == kMostLinks) {
            throw QuillError("Cannot write file \"" + fileName.string() + "\". " + std::strerror(ELOOP));
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) throw QuillError("Cannot write file \"" + fileName.string() + "\". " + ec.message());
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
}

}  // namespace quill
