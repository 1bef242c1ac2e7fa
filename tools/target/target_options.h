#pragma once

#include <string>

namespace target {

struct Options {
    std::string title = "Quillane Practice Target";
    std::string logPath;
    int x = 40, y = 40;
    int width = 640, height = 360;
    int cooldownMs = 1500;
    bool ignoreSynthetic = false;  // behave like a game that drops sent events
    bool answerPing = true;        // advertise and answer _NET_WM_PING
    bool nestedChild = false;      // the play area is a child window holding a grandchild
    bool help = false;             // print the usage and end
};

// Parses the command line; on a bad argument returns false with a message in `error`.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);
const char* usageText();

}  // namespace target
