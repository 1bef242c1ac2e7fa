#include "program_usage.h"

#include <iostream>
#include <string_view>

#include "common/program_version.h"

namespace quill::app {
namespace {

// Keep in step with docs/man/quillane.1.
constexpr std::string_view kUsage =
    "usage: quillane [-file=CONFIGURATION] [-face=SETTINGS]\n"
    "  -file=CONFIGURATION  the configuration to open; else the last one, else a new one\n"
    "  -face=SETTINGS       the application settings file; else Quill.face in the data folder,\n"
    "                       $XDG_CONFIG_HOME/quillane (by default ~/.config/quillane)\n"
    "Each may also be written /file=PATH, --file=PATH or --file PATH.\n"
    "  -h, --help           print this usage and exit\n"
    "  --version            print the version and exit\n";

bool asked(int argc, char** argv, std::string_view a, std::string_view b = {}) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == a || (!b.empty() && arg == b)) return true;
    }
    return false;
}

}  // namespace

bool AnswerUsageOrVersion(int argc, char** argv) {
    if (asked(argc, argv, "--help", "-h")) {
        std::cout << kUsage;
        return true;
    }
    if (asked(argc, argv, "--version")) {
        std::cout << "quillane " << GetProgramVersion() << '\n';
        return true;
    }
    return false;
}

}  // namespace quill::app
