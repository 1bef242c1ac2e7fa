#include "cpu_usage.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quill::latency {

std::optional<double> ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // The command name may hold spaces: the fields are counted after its closing parenthesis.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13 && fields >> field; ++i) {
    }
    if (!(fields >> utime >> stime)) return std::nullopt;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

namespace {

// The XWayland server that a compositor started for DISPLAY: its command line names the display.
pid_t XWaylandPid() {
    const char* display = std::getenv("DISPLAY");
    if (!display || *display == '\0') return 0;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream comm(entry.path() / "comm");
        std::string command;
        if (!std::getline(comm, command) || command != "Xwayland") continue;
        std::ifstream cmdline(entry.path() / "cmdline");
        for (std::string argument; std::getline(cmdline, argument, '\0');)
            if (argument == display) return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

}  // namespace

pid_t XServerPid() {
    const char* text = std::getenv("QUILL_XSERVER_PID");
    if (!text) return XWaylandPid();
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return *end == '\0' && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

}  // namespace quill::latency
