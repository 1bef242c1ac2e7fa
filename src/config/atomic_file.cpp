#include "config/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "common/crypto.h"
#include "common/quill_error.h"
#include "config/stored_file_lock.h"

namespace quill {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryHexDigits = 12;

[[noreturn]] void fail(const char* what, const std::filesystem::path& file, int error) {
    throw QuillError(std::string(what) + " \"" + file.string() + "\". " + std::strerror(error));
}

std::filesystem::path temporaryNameFor(const std::filesystem::path& file) {
    std::uint8_t random[kTemporaryHexDigits / 2];
    crypto::randomBytes(random);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = ".";
    for (std::uint8_t b : random) {
        suffix += kHex[b >> 4];
        suffix += kHex[b & 15];
    }
    return std::filesystem::path(file.string() + suffix + std::string(kTemporarySuffix));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    // Made private to the owner first, so the bytes are never readable by more than the final file.
    explicit TemporaryFile(std::filesystem::path name, unsigned mode) : name_(std::move(name)) {
        fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ < 0) fail("Cannot create file", name_, errno);
    }
    ~TemporaryFile() {
        closeFile();
        if (!kept_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    void takeOwnerAndMode(const struct stat& old) {
        // Another user's file: its group still, where this user belongs to it.
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0 &&
            ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0) {
        }
        if (::fchmod(fd_, old.st_mode & 07777) != 0) fail("Cannot write file", name_, errno);
    }
    void write(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail("Cannot write file", name_, errno);
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
    }
    void syncAndClose() {
        if (::fsync(fd_) != 0) fail("Cannot write file", name_, errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail("Cannot write file", name_, errno);
    }
    void keep() { kept_ = true; }
    const std::filesystem::path& name() const { return name_; }

private:
    void closeFile() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    std::filesystem::path name_;
    int fd_ = -1;
    bool kept_ = false;
};

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Every save holds the lock, so a temporary file found under it belongs to no running save.
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::string fileName = file.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryFileOf(name, fileName)) continue;
        std::error_code typeError;
        if (std::filesystem::is_regular_file(it->symlink_status(typeError))) ::unlink(it->path().c_str());
    }
}

}  // namespace

std::string TooLargeText(const std::string& name) {
    return name + " is larger than " + std::string(kLargestReadFileText) + ".";
}

bool IsTemporaryFileOf(const std::string& name, const std::string& fileName) {
    const std::size_t length = fileName.size() + 1 + kTemporaryHexDigits + kTemporarySuffix.size();
    if (name.size() != length || !name.starts_with(fileName + ".") || !name.ends_with(kTemporarySuffix))
        return false;
    for (std::size_t i = fileName.size() + 1; i < fileName.size() + 1 + kTemporaryHexDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NotRegularFileText(const std::filesystem::path& fileName) {
    return "\"" + fileName.string() + "\" is not a regular file.";
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& fileName) {
    // Non-blocking, so that opening a FIFO with no writer cannot hang before the check below.
    const Descriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) fail("Cannot open file", fileName, errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail("Cannot read file", fileName, errno);
    const std::string quoted = "\"" + fileName.string() + "\"";
    if (!S_ISREG(status.st_mode)) throw QuillError(NotRegularFileText(fileName));
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestReadFile)
        throw QuillError(TooLargeText(quoted));

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t used = 0;
    for (;;) {
        // One byte beyond the limit shows a file that grew past it while being read.
        if (used == bytes.size()) {
            if (bytes.size() > kLargestReadFile) throw QuillError(TooLargeText(quoted));
            bytes.resize(std::min<std::size_t>(bytes.size() + 65536, kLargestReadFile + 1));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("Cannot read file", fileName, errno);
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > kLargestReadFile) throw QuillError(TooLargeText(quoted));
    bytes.resize(used);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& fileName, std::span<const std::uint8_t> bytes,
                         const std::function<void(const std::filesystem::path&)>& beforeReplace,
                         const AtomicWriteOptions& options) {
    const std::filesystem::path target = ResolveSaveTarget(fileName);
    std::optional<StoredFileLock> lock;
    if (!options.heldLock) lock.emplace(target);
    removeStaleTemporaries(target);

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    TemporaryFile temp(temporaryNameFor(target), replacing ? 0600 : options.newFileMode);
    if (replacing) temp.takeOwnerAndMode(old);
    temp.write(bytes);
    temp.syncAndClose();
    if (beforeReplace) beforeReplace(temp.name());
    if (::rename(temp.name().c_str(), target.c_str()) != 0) fail("Cannot write file", fileName, errno);
    temp.keep();
    syncFolder(target.parent_path());
}

}  // namespace quill
