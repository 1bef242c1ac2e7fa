#include "input_log.h"

#include <chrono>

namespace target {

namespace {

double millisecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::string jsonEscape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

InputLog::InputLog(const std::string& path) : path_(path) {
    millisecondsSinceStart();
    if (!path.empty()) file_ = std::fopen(path.c_str(), "w");
}

InputLog::~InputLog() {
    if (file_) std::fclose(file_);
}

void InputLog::write(const InputEntry& e) {
    const double t = millisecondsSinceStart();
    const char* action = e.down ? "press" : "release";
    if (e.event == "key") {
        std::printf("%.3f key %s %s keycode=%u state=0x%x text=\"%s\" %s%s\n", t, action, e.keysym.c_str(),
                    e.keycode, e.state, jsonEscape(e.text).c_str(), e.synthetic ? "synthetic" : "real",
                    e.ignored ? " ignored" : "");
    } else {
        std::printf("%.3f button %s %u at %d,%d state=0x%x %s%s\n", t, action, e.button, e.x, e.y, e.state,
                    e.synthetic ? "synthetic" : "real", e.ignored ? " ignored" : "");
    }
    std::fflush(stdout);
    if (!file_) return;
    std::fprintf(
        file_,
        "{\"time_ms\":%.3f,\"event\":\"%s\",\"down\":%s,\"keysym\":\"%s\",\"text\":\"%s\",\"keycode\":%u,"
        "\"button\":%u,\"x\":%d,\"y\":%d,\"state\":%u,\"synthetic\":%s,\"ignored\":%s}\n",
        t, e.event.c_str(), e.down ? "true" : "false", jsonEscape(e.keysym).c_str(),
        jsonEscape(e.text).c_str(), e.keycode, e.button, e.x, e.y, e.state, e.synthetic ? "true" : "false",
        e.ignored ? "true" : "false");
    std::fflush(file_);
}

}  // namespace target
