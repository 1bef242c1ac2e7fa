// quillane-screenshots: the program's shell over the X11 desktop with the screenshot robot
// attached; scripts/screenshots.sh runs it.

#include <exception>
#include <memory>

#include <QApplication>

#include "gui/shell/quillane_shell.h"
#include "gui/shell/shell_start.h"
#include "gui/widgets/prompter.h"
#include "platform/x11/x11_desktop.h"
#include "screenshot_mode.h"

int main(int argc, char** argv) {
    using namespace quill;

    gui::PreferXcbPlatform();
    std::unique_ptr<x11::X11Desktop> desktop;
    try {
        desktop = std::make_unique<x11::X11Desktop>();
    } catch (const std::exception& error) {
        return gui::ReportNoDesktop(argc, argv, error.what());
    }

    QApplication app(argc, argv);
    gui::DialogPrompter prompter;
    auto shell = gui::StartShell(desktop->platform(), prompter, argc, argv);
    if (!shell) return 1;
    gui::ScreenshotMode shots(*shell);
    shell->window().show();
    return QApplication::exec();
}
