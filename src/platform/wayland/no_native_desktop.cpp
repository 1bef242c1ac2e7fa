#include "platform/wayland/native_desktop.h"

namespace quill {

// This build has no native Wayland backend: XWayland's windows are all it drives.
std::unique_ptr<NativeDesktop> OpenNativeDesktop(const Platform&) {
    return nullptr;
}

}  // namespace quill
