#include <exception>

#include "cli/console_desktop.h"
#include "common/quill_error.h"
#include "platform/wayland/native_desktop.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/xdg_system_info.h"

namespace quill::cli {
namespace {

class X11ConsoleDesktop final : public ConsoleDesktop {
public:
    X11ConsoleDesktop() = default;
    Platform platform() override { return native_ ? native_->platform() : desktop_.platform(); }
    std::string lostConnectionText() override {
        return desktop_.connectionLost() ? desktop_.connectionLostMessage() : std::string();
    }
    std::string startNote() override {
        return native_ ? native_->startNote(desktop_.displayName()) : desktop_.xwaylandNote();
    }

private:
    // With the watchdog: a killed run leaves no key down. Nothing has started a thread yet.
    x11::X11Desktop desktop_{{}, true};
    std::unique_ptr<NativeDesktop> native_ = OpenNativeDesktop(desktop_.platform());
};

}  // namespace

std::unique_ptr<ConsoleDesktop> OpenConsoleDesktop() {
    try {
        return std::make_unique<X11ConsoleDesktop>();
    } catch (const QuillError&) {
        throw;
    } catch (const std::exception& e) {
        throw QuillError(e.what());
    }
}

std::unique_ptr<SystemInfo> ConsoleSystemInfo() {
    return std::make_unique<x11::XdgSystemInfo>();
}

}  // namespace quill::cli
