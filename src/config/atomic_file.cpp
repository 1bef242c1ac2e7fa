#include "config/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/crypto.h"
#include "common/quill_error.h"

namespace quill {
namespace {

[[noreturn]] void fail(const char* what, const std::filesystem::path& file, int error) {
    throw QuillError(std::string(what) + " \"" + file.string() + "\". " + std::strerror(error));
}

std::filesystem::path temporaryNameFor(const std::filesystem::path& file) {
    std::uint8_t random[6];
    crypto::randomBytes(random);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = ".";
    for (std::uint8_t b : random) {
        suffix += kHex[b >> 4];
        suffix += kHex[b & 15];
    }
    return std::filesystem::path(file.string() + suffix + ".tmp");
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path name) : name_(std::move(name)) {
        fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) fail("Cannot create file", name_, errno);
    }
    ~TemporaryFile() {
        closeFile();
        if (!kept_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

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

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) fail("Cannot open file", fileName, errno);
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) fail("Cannot read file", fileName, errno);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& fileName, std::span<const std::uint8_t> bytes,
                         const std::function<void(const std::filesystem::path&)>& beforeReplace) {
    TemporaryFile temp(temporaryNameFor(fileName));
    temp.write(bytes);
    temp.syncAndClose();
    if (beforeReplace) beforeReplace(temp.name());
    if (::rename(temp.name().c_str(), fileName.c_str()) != 0) fail("Cannot write file", fileName, errno);
    temp.keep();
    syncFolder(fileName.parent_path());
}

}  // namespace quill
