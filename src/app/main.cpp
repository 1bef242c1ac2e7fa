// quillane: the desktop program, its shell over the X11 desktop (on sway, with its native Wayland
// windows beside XWayland's).

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <QApplication>

#include "gui/shell/quillane_shell.h"
#include "gui/shell/shell_start.h"
#include "gui/widgets/prompter.h"
#include "platform/wayland/native_desktop.h"
#include "platform/x11/x11_desktop.h"
#include "program_usage.h"
#include "termination_signals.h"

int main(int argc, char** argv) {
    using namespace quill;

    if (app::AnswerUsageOrVersion(argc, argv)) return 0;
    gui::PreferXcbPlatform();
    std::unique_ptr<x11::X11Desktop> desktop;
    try {
        // With the watchdog, which is forked here, before Qt or the desktop start any thread.
        desktop = std::make_unique<x11::X11Desktop>(std::string(), true);
    } catch (const std::exception& error) {
        return gui::ReportNoDesktop(argc, argv, error.what());
    }
    const std::unique_ptr<NativeDesktop> native = OpenNativeDesktop(desktop->platform());
    if (const std::string note = native ? native->startNote(desktop->displayName()) : desktop->xwaylandNote();
        !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());

    QApplication app(argc, argv);
    gui::DialogPrompter prompter;
    auto shell = gui::StartShell(native ? native->platform() : desktop->platform(), prompter, argc, argv);
    if (!shell) return 1;
    shell->window().show();
    app::CloseOnTerminationSignals(shell->window());
    return QApplication::exec();
}
