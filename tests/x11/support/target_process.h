#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace quill::testing {

// The practice target paints RRGGBB; the screen reads 0x00BBGGRR.
inline Rgb bgr(unsigned rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// The target's command that paints a rectangle of its client area.
inline std::string fill(int x, int y, int w, int h, unsigned rgb) {
    char text[80];
    std::snprintf(text, sizeof text, "fill %d %d %d %d %06X", x, y, w, h, rgb);
    return text;
}

// One line of the practice target's JSON log: every field as text ("true", "12", "F1").
using LogEntry = std::map<std::string, std::string>;
LogEntry parseLogLine(const std::string& line);

// A running practice target window, driven through its standard input.
class TargetProcess {
public:
    // Starts the target with the given arguments (a --log file is added) and waits until it shows.
    explicit TargetProcess(std::vector<std::string> arguments = {});
    ~TargetProcess();
    TargetProcess(const TargetProcess&) = delete;
    TargetProcess& operator=(const TargetProcess&) = delete;

    unsigned long window() const { return window_; }
    // Sends a command and waits for its acknowledgement (the screen then shows its effect).
    void command(const std::string& line);
    std::vector<LogEntry> log() const;
    // Waits until the log holds an entry that satisfies the predicate; returns it (empty on timeout).
    LogEntry waitForEntry(const std::function<bool(const LogEntry&)>& predicate) const;

private:
    std::string readLine();
    void stop();
    void readOutput();

    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    // The target lists every input on its output: a thread keeps reading it so that it never blocks.
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::string> lines_;
    bool ended_ = false;
    std::string logPath_;
    unsigned long window_ = 0;
};

// Polls a condition every few milliseconds until it holds or a generous deadline passes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

}  // namespace quill::testing
