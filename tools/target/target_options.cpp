#include "target_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace target {

namespace {

bool toInt(const char* text, int& value) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < -100000000 || v > 100000000) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

const char* usageText() {
    return "usage: quillane-target [--title TEXT] [--log FILE] [--geometry WxH+X+Y] [--cooldown MS]\n"
           "                       [--ignore-synthetic] [--no-ping] [--nested-child] [--help]\n"
           "Standard input takes commands: fill X Y W H RRGGBB | clear | title TEXT | map | unmap | quit\n";
}

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) return nullptr;
            return argv[++i];
        };
        if (arg == "--title") {
            const char* v = value();
            if (!v) return error = "--title needs a text", false;
            o.title = v;
        } else if (arg == "--log") {
            const char* v = value();
            if (!v) return error = "--log needs a file name", false;
            o.logPath = v;
        } else if (arg == "--geometry") {
            const char* v = value();
            int w = 0, h = 0, x = 0, y = 0;
            char tail = 0;
            if (!v || std::sscanf(v, "%dx%d+%d+%d%c", &w, &h, &x, &y, &tail) != 4 || w <= 0 || h <= 0 ||
                w > 10000 || h > 10000)
                return error = "--geometry needs WxH+X+Y", false;
            o.width = w;
            o.height = h;
            o.x = x;
            o.y = y;
        } else if (arg == "--cooldown") {
            const char* v = value();
            if (!v || !toInt(v, o.cooldownMs) || o.cooldownMs < 0)
                return error = "--cooldown needs milliseconds", false;
        } else if (arg == "--ignore-synthetic") {
            o.ignoreSynthetic = true;
        } else if (arg == "--no-ping") {
            o.answerPing = false;
        } else if (arg == "--nested-child") {
            o.nestedChild = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else {
            error = "unknown argument: " + arg;
            return false;
        }
    }
    return true;
}

}  // namespace target
