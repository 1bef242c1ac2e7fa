#include "platform/wayland/wlr_pointer.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>

#include "platform/platform.h"
#include "platform/wayland/wayland_connection.h"
#include "virtual-input-client.h"

namespace quill {

namespace {
std::uint32_t NowMs() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}
}  // namespace

std::unique_ptr<WlrPointer> WlrPointer::create(WaylandConnection& connection, Size extent) {
    if (extent.width <= 0 || extent.height <= 0) return nullptr;
    auto* seat = static_cast<wl_seat*>(connection.bind(wl_seat_interface, 1));
    auto* manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        connection.bind(zwlr_virtual_pointer_manager_v1_interface, 1));
    zwlr_virtual_pointer_v1* pointer =
        seat != nullptr && manager != nullptr
            ? zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat)
            : nullptr;
    if (pointer == nullptr || !connection.roundtrip()) {
        if (pointer != nullptr) zwlr_virtual_pointer_v1_destroy(pointer);
        if (manager != nullptr) zwlr_virtual_pointer_manager_v1_destroy(manager);
        if (seat != nullptr) wl_seat_destroy(seat);
        return nullptr;
    }
    return std::unique_ptr<WlrPointer>(new WlrPointer(connection, seat, manager, pointer, extent));
}

WlrPointer::WlrPointer(WaylandConnection& connection, wl_seat* seat, zwlr_virtual_pointer_manager_v1* manager,
                       zwlr_virtual_pointer_v1* pointer, Size extent)
    : connection_(connection), seat_(seat), manager_(manager), pointer_(pointer), extent_(extent) {}

WlrPointer::~WlrPointer() {
    zwlr_virtual_pointer_v1_destroy(pointer_);
    zwlr_virtual_pointer_manager_v1_destroy(manager_);
    wl_seat_destroy(seat_);
    connection_.roundtrip();
}

bool WlrPointer::moveTo(Point screen) {
    // The protocol takes unsigned shares of the extent: keep the point on the output.
    const auto clamp = [](int v, int extent) {
        return static_cast<std::uint32_t>(v < 0 ? 0 : v >= extent ? extent - 1 : v);
    };
    zwlr_virtual_pointer_v1_motion_absolute(
        pointer_, NowMs(), clamp(screen.x, extent_.width), clamp(screen.y, extent_.height),
        static_cast<std::uint32_t>(extent_.width), static_cast<std::uint32_t>(extent_.height));
    zwlr_virtual_pointer_v1_frame(pointer_);
    return connection_.roundtrip();
}

bool WlrPointer::button(int button, bool up) {
    std::uint32_t code = 0;
    switch (button) {
        case kLeftButton:
            code = BTN_LEFT;
            break;
        case kRightButton:
            code = BTN_RIGHT;
            break;
        case kMiddleButton:
            code = BTN_MIDDLE;
            break;
        default:
            return false;
    }
    zwlr_virtual_pointer_v1_button(pointer_, NowMs(), code,
                                   up ? WL_POINTER_BUTTON_STATE_RELEASED : WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer_);
    return connection_.roundtrip();
}

}  // namespace quill
