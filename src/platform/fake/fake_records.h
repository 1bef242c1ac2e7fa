#pragma once

// What the fake desktop records of the calls made to it, for tests to inspect.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quill {

struct FakeInputEvent {
    enum class Kind { PostKey, PostMouseButton, Inject, SetCursorPos };
    Kind kind = Kind::PostKey;
    std::uint32_t tick = 0;
    WindowId target = kNoWindow;
    int code = 0;  // PostKey: the virtual key; PostMouseButton: the button
    bool down = false;
    Point point{};  // PostMouseButton: client point; SetCursorPos: screen point
    int heldModifiers = 0;
    bool waitForTarget = false;
    std::vector<InputRecord> records;  // Inject: the batch as given
};

struct FakeSoundEvent {
    enum class Kind { PlayWav, Stop, Beep };
    Kind kind = Kind::PlayWav;
    std::uint32_t tick = 0;
    std::vector<std::uint8_t> wav;  // PlayWav: the bytes handed over (empty for a null sound)
};

struct FakeHotKeyCall {
    enum class Kind { Register, Unregister };
    Kind kind = Kind::Register;
    HotKeySink* sink = nullptr;
    int id = 0;
    int modifiers = 0;   // Register only
    int virtualKey = 0;  // Register only
    bool succeeded = false;
    std::string error;
};

}  // namespace quill
