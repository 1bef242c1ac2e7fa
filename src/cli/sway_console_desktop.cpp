#include "cli/console_desktop.h"
#include "platform/wayland/sway_desktop.h"

namespace quill::cli {
namespace {

class SwayConsoleDesktop final : public NativeDesktop {
public:
    explicit SwayConsoleDesktop(std::unique_ptr<SwayDesktop> desktop) : desktop_(std::move(desktop)) {}
    Platform platform() override { return desktop_->platform(); }
    std::string startNote(const std::string& xDisplay) override { return desktop_->startNote(xDisplay); }

private:
    std::unique_ptr<SwayDesktop> desktop_;
};

}  // namespace

std::unique_ptr<NativeDesktop> OpenNativeDesktop(const Platform& x11) {
    auto desktop = SwayDesktop::open(x11);
    if (!desktop) return nullptr;
    return std::make_unique<SwayConsoleDesktop>(std::move(desktop));
}

}  // namespace quill::cli
