#include "cli/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/quill_error.h"

namespace quill::cli {

WakePipe::WakePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw QuillError(std::string("Cannot create a pipe: ") + std::strerror(errno));
    read_ = fds[0];
    write_ = fds[1];
}

WakePipe::~WakePipe() {
    close(read_);
    close(write_);
}

void WakePipe::wake() const noexcept {
    const int saved = errno;  // a signal handler must leave errno as it found it
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(write_, &byte, 1);
    errno = saved;
}

void WakePipe::drain() const noexcept {
    char buffer[64];
    while (read(read_, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace quill::cli
