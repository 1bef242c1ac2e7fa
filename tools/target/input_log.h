#pragma once

#include <cstdio>
#include <string>

namespace target {

// One input the window received.
struct InputEntry {
    std::string event;  // "key" or "button"
    bool down = false;
    std::string keysym;  // key: the keysym name as the window's state reads it
    std::string text;    // key: what it types (UTF-8)
    unsigned keycode = 0;
    unsigned button = 0;
    int x = 0, y = 0;    // button: client point
    unsigned state = 0;  // modifier and button mask before the event
    bool synthetic = false;
    bool ignored = false;
};

// Lists inputs on standard output and, when asked, as JSON lines in a file.
class InputLog {
public:
    explicit InputLog(const std::string& path);
    ~InputLog();
    InputLog(const InputLog&) = delete;
    InputLog& operator=(const InputLog&) = delete;

    bool ok() const { return path_.empty() || file_ != nullptr; }
    void write(const InputEntry& entry);

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

std::string jsonEscape(const std::string& text);

}  // namespace target
