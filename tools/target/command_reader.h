#pragma once

#include <optional>
#include <string>
#include <vector>

namespace target {

struct Command {
    std::string verb;
    std::vector<std::string> words;  // the rest of the line split at blanks
    std::string rest;                // the rest of the line as written
};

// Collects the lines arriving on a non-blocking descriptor.
class CommandReader {
public:
    explicit CommandReader(int fd);
    // Reads what is available; false at end of input.
    bool readAvailable();
    std::optional<Command> next();

private:
    int fd_;
    std::string buffer_;
};

}  // namespace target
