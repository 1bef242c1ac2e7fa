// quillane: the desktop program. Its window is not here yet; until it is, the program says
// which build it is, where it keeps its data, and whether there is a display to work on.

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include "common/data_folder.h"
#include "common/program_version.h"
#include "common/version.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/xdg_system_info.h"

namespace {

// The program's texts break lines with a carriage return, which a terminal would not show.
std::string forTerminal(std::string AText) {
    std::replace(AText.begin(), AText.end(), '\r', '\n');
    return AText;
}

}  // namespace

int main() {
    std::cout << "Quillane " << quill::GetProgramVersion() << '\n';

    quill::x11::XdgSystemInfo system;
    quill::DataFolder folder;
    if (!folder.InitDataFolder(system, "", "/" + std::string(quill::build::kProgramName))) {
        std::cerr << forTerminal(folder.errorText()) << '\n';
        return 1;
    }
    std::cout << "Data folder: " << folder.path() << '\n';

    try {
        quill::x11::X11Desktop desktop;
    } catch (const std::exception& e) {
        std::cerr << forTerminal(e.what()) << '\n';
        return 1;
    }
    return 0;
}
