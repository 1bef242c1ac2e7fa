#include "platform/wayland/wlr_keyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-names.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/wayland/virtual_keysyms.h"
#include "platform/wayland/wayland_connection.h"
#include "virtual-input-client.h"

namespace quill {

namespace {
// xkb numbers keys as evdev does, plus 8 (the X11 offset).
constexpr std::uint32_t kEvdevToXkb = 8;

std::uint32_t NowMs() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// Hands the keymap to the keyboard as the protocol asks: a file of its text, with its NUL.
bool SendKeymap(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap) {
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (text == nullptr) return false;
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("quillane-keymap", MFD_CLOEXEC);
    bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    std::free(text);
    if (written)
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<std::uint32_t>(size));
    if (fd >= 0) close(fd);
    return written;
}

// The evdev code of the first key that has the keysym at the preferred shift level (0 plain, 1
// with Shift or NumLock), else at the other; the keypad's keys are found at their NumLock level
// first, as another key may have the same keysym plain (the keypad comma key has KP_Decimal).
std::optional<std::uint32_t> FindKey(xkb_keymap* keymap, std::uint32_t keysym, xkb_level_index_t preferred) {
    if (keysym == XKB_KEY_NoSymbol) return std::nullopt;
    std::optional<std::uint32_t> other;
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t keycode = std::max<xkb_keycode_t>(xkb_keymap_min_keycode(keymap), kEvdevToXkb);
         keycode <= last; ++keycode) {
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, level, &syms) != 1 || syms[0] != keysym)
                continue;
            if (level == preferred) return keycode - kEvdevToXkb;
            if (!other) other = keycode - kEvdevToXkb;
        }
    }
    return other;
}
}  // namespace

std::unique_ptr<WlrKeyboard> WlrKeyboard::create(WaylandConnection& connection) {
    auto* seat = static_cast<wl_seat*>(connection.bind(wl_seat_interface, 1));
    auto* manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
        connection.bind(zwp_virtual_keyboard_manager_v1_interface, 1));
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // A headless seat has no keyboard to lend its keymap: compile the default one (the
    // XKB_DEFAULT_* variables choose another).
    xkb_keymap* keymap = context == nullptr
                             ? nullptr
                             : xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
    zwp_virtual_keyboard_v1* keyboard =
        seat != nullptr && manager != nullptr && keymap != nullptr
            ? zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat)
            : nullptr;
    if (keyboard == nullptr || !SendKeymap(keyboard, keymap) || !connection.roundtrip()) {
        if (keyboard != nullptr) zwp_virtual_keyboard_v1_destroy(keyboard);
        if (keymap != nullptr) xkb_keymap_unref(keymap);
        if (context != nullptr) xkb_context_unref(context);
        if (manager != nullptr) zwp_virtual_keyboard_manager_v1_destroy(manager);
        if (seat != nullptr) wl_seat_destroy(seat);
        return nullptr;
    }
    return std::unique_ptr<WlrKeyboard>(
        new WlrKeyboard(connection, seat, manager, keyboard, context, keymap));
}

WlrKeyboard::WlrKeyboard(WaylandConnection& connection, wl_seat* seat,
                         zwp_virtual_keyboard_manager_v1* manager, zwp_virtual_keyboard_v1* keyboard,
                         xkb_context* context, xkb_keymap* keymap)
    : connection_(connection),
      seat_(seat),
      manager_(manager),
      keyboard_(keyboard),
      context_(context),
      keymap_(keymap),
      state_(xkb_state_new(keymap)) {}

WlrKeyboard::~WlrKeyboard() {
    zwp_virtual_keyboard_v1_destroy(keyboard_);
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
    zwp_virtual_keyboard_manager_v1_destroy(manager_);
    wl_seat_destroy(seat_);
    connection_.roundtrip();
}

bool WlrKeyboard::key(std::uint32_t evdevCode, bool up) {
    zwp_virtual_keyboard_v1_key(keyboard_, NowMs(), evdevCode,
                                up ? WL_KEYBOARD_KEY_STATE_RELEASED : WL_KEYBOARD_KEY_STATE_PRESSED);
    if (xkb_state_update_key(state_, evdevCode + kEvdevToXkb, up ? XKB_KEY_UP : XKB_KEY_DOWN) != 0)
        sendModifiers();
    return connection_.roundtrip();
}

void WlrKeyboard::sendModifiers(std::uint32_t extraLocked) {
    zwp_virtual_keyboard_v1_modifiers(keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED) | extraLocked,
                                      xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
}

bool WlrKeyboard::virtualKey(int virtualKey, bool up) {
    const bool keypad = isKeypadNumberKey(virtualKey);
    const std::optional<std::uint32_t> code =
        FindKey(keymap_, keysymForVirtualKey(virtualKey), keypad ? 1 : 0);
    if (!code) return false;
    const xkb_mod_index_t numLock = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_NUM);
    const bool lockNumLock = !up && keypad && numLock < 32 &&
                             xkb_state_mod_index_is_active(state_, numLock, XKB_STATE_MODS_LOCKED) == 0;
    if (lockNumLock) sendModifiers(1u << numLock);
    const bool sent = key(*code, up);
    if (!lockNumLock) return sent;
    sendModifiers();
    return connection_.roundtrip() && sent;
}

}  // namespace quill
