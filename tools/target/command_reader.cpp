#include "command_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace target {

CommandReader::CommandReader(int fd) : fd_(fd) {
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

bool CommandReader::readAvailable() {
    char chunk[4096];
    for (;;) {
        ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n == 0) return false;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

std::optional<Command> CommandReader::next() {
    auto end = buffer_.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Command c;
    auto space = line.find(' ');
    c.verb = line.substr(0, space);
    if (space != std::string::npos) c.rest = line.substr(space + 1);
    std::istringstream words(c.rest);
    for (std::string w; words >> w;) c.words.push_back(w);
    return c;
}

}  // namespace target
