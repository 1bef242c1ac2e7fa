// The fake desktop's devices: input, hot keys, sound, the virtual clock and the data folder.
#include "platform/fake/fake_desktop.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace quill {

namespace {

bool validKey(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256;
}

// The codes a key is down under: a generic modifier is either hand's key as well.
std::vector<int> codesOf(int virtualKey) {
    switch (virtualKey) {
        case 0x10:
            return {0x10, 0xA0, 0xA1};
        case 0x11:
            return {0x11, 0xA2, 0xA3};
        case 0x12:
            return {0x12, 0xA4, 0xA5};
        default:
            return {virtualKey};
    }
}

bool isMouseButton(int virtualKey) {
    return virtualKey == kLeftButton || virtualKey == kRightButton || virtualKey == kMiddleButton ||
           virtualKey == 0x05 || virtualKey == 0x06;
}

}  // namespace

// --- Input

bool FakeDesktop::keyDownLocked(int virtualKey) const {
    if (!validKey(virtualKey)) return false;
    const std::vector<int> codes = codesOf(virtualKey);
    return std::any_of(codes.begin(), codes.end(),
                       [this](int code) { return keysDown_[static_cast<std::size_t>(code)]; });
}

void FakeDesktop::setKeyDownLocked(int virtualKey, bool down) {
    if (validKey(virtualKey)) keysDown_[static_cast<std::size_t>(virtualKey)] = down;
}

std::vector<FakeInputEvent> FakeDesktop::inputEvents() const {
    std::lock_guard lock(mutex_);
    return inputEvents_;
}

void FakeDesktop::clearInputEvents() {
    std::lock_guard lock(mutex_);
    inputEvents_.clear();
}

void FakeDesktop::placeCursor(Point screen) {
    std::lock_guard lock(mutex_);
    cursor_ = screen;
}

void FakeDesktop::setKeyDown(int virtualKey, bool down) {
    std::lock_guard lock(mutex_);
    setKeyDownLocked(virtualKey, down);
}

void FakeDesktop::setCharKey(char32_t ch, int virtualKey) {
    std::lock_guard lock(mutex_);
    layout_.setCharKey(ch, virtualKey);
}

void FakeDesktop::setKeyText(int virtualKey, bool shift, std::string text) {
    std::lock_guard lock(mutex_);
    layout_.setKeyText(virtualKey, shift, std::move(text));
}

void FakeDesktop::setHasKey(int virtualKey, bool has) {
    std::lock_guard lock(mutex_);
    layout_.setHasKey(virtualKey, has);
}

void FakeDesktop::postKey(WindowId target, int virtualKey, bool down, int heldModifiers, bool waitForTarget) {
    FakeInputEvent event;
    event.kind = FakeInputEvent::Kind::PostKey;
    event.tick = tick_.load();
    event.target = target;
    event.code = virtualKey;
    event.down = down;
    event.heldModifiers = heldModifiers;
    event.waitForTarget = waitForTarget;
    std::lock_guard lock(mutex_);
    inputEvents_.push_back(std::move(event));
}

void FakeDesktop::postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                                  bool waitForTarget) {
    FakeInputEvent event;
    event.kind = FakeInputEvent::Kind::PostMouseButton;
    event.tick = tick_.load();
    event.target = target;
    event.code = button;
    event.down = down;
    event.point = client;
    event.heldModifiers = heldModifiers;
    event.waitForTarget = waitForTarget;
    std::lock_guard lock(mutex_);
    inputEvents_.push_back(std::move(event));
}

void FakeDesktop::inject(const std::vector<InputRecord>& records) {
    FakeInputEvent event;
    event.kind = FakeInputEvent::Kind::Inject;
    event.tick = tick_.load();
    event.records = records;
    std::lock_guard lock(mutex_);
    // Injected input changes the system's state: keys go down and up, the pointer moves.
    for (const InputRecord& r : records) {
        if (r.kind == InputRecord::Kind::Mouse) cursor_ = r.screen;
        setKeyDownLocked(r.virtualKey, !r.up);
    }
    inputEvents_.push_back(std::move(event));
}

Point FakeDesktop::cursorPos() {
    std::lock_guard lock(mutex_);
    return cursor_;
}

void FakeDesktop::setCursorPos(Point screen) {
    FakeInputEvent event;
    event.kind = FakeInputEvent::Kind::SetCursorPos;
    event.tick = tick_.load();
    event.point = screen;
    std::lock_guard lock(mutex_);
    cursor_ = screen;
    inputEvents_.push_back(std::move(event));
}

bool FakeDesktop::isKeyDown(int virtualKey) {
    std::lock_guard lock(mutex_);
    return keyDownLocked(virtualKey);
}

bool FakeDesktop::isKeyDownAlone(int virtualKey) {
    std::lock_guard lock(mutex_);
    if (!keyDownLocked(virtualKey)) return false;
    const std::vector<int> own = codesOf(virtualKey);
    for (int code = 0; code < static_cast<int>(keysDown_.size()); ++code) {
        if (keysDown_[static_cast<std::size_t>(code)] && !isMouseButton(code) &&
            std::find(own.begin(), own.end(), code) == own.end()) {
            return false;
        }
    }
    return true;
}

int FakeDesktop::virtualKeyForChar(char32_t ch) {
    std::lock_guard lock(mutex_);
    return layout_.virtualKeyForChar(ch);
}

bool FakeDesktop::hasKey(int virtualKey) {
    std::lock_guard lock(mutex_);
    return layout_.hasKey(virtualKey);
}

std::string FakeDesktop::keyText(int virtualKey, bool shift) {
    std::lock_guard lock(mutex_);
    return layout_.keyText(virtualKey, shift);
}

// --- HotKeys

void FakeDesktop::refuseHotKey(int modifiers, int virtualKey, std::string reason) {
    std::lock_guard lock(mutex_);
    hotKeys_.refuse(modifiers, virtualKey, std::move(reason));
}

void FakeDesktop::allowHotKey(int modifiers, int virtualKey) {
    std::lock_guard lock(mutex_);
    hotKeys_.allow(modifiers, virtualKey);
}

void FakeDesktop::press(int modifiers, int virtualKey) {
    std::lock_guard lock(mutex_);
    hotKeys_.press(modifiers, virtualKey);
}

std::size_t FakeDesktop::pendingHotKeyPresses() const {
    std::lock_guard lock(mutex_);
    return hotKeys_.pendingCount();
}

std::optional<FakeHotKeyTable::Combination> FakeDesktop::hotKeyRegistration(HotKeySink* sink, int id) const {
    std::lock_guard lock(mutex_);
    return hotKeys_.registration(sink, id);
}

std::vector<FakeHotKeyCall> FakeDesktop::hotKeyLog() const {
    std::lock_guard lock(mutex_);
    return hotKeys_.log();
}

bool FakeDesktop::registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey,
                                 std::string& error) {
    std::lock_guard lock(mutex_);
    return hotKeys_.registerHotKey(sink, id, modifiers, virtualKey, error);
}

bool FakeDesktop::unregisterHotKey(HotKeySink* sink, int id, std::string& error) {
    std::lock_guard lock(mutex_);
    return hotKeys_.unregisterHotKey(sink, id, error);
}

void FakeDesktop::dispatchPending() {
    std::vector<std::pair<HotKeySink*, int>> deliveries;
    {
        std::lock_guard lock(mutex_);
        deliveries = hotKeys_.takeDeliveries();
    }
    // Outside the lock: a sink may register or unregister hot keys while handling a press.
    for (const auto& [sink, id] : deliveries) sink->hotKeyPressed(id);
}

// --- SystemInfo

void FakeDesktop::setApplicationDataFolder(std::string folder) {
    std::lock_guard lock(mutex_);
    dataFolder_ = std::move(folder);
}

std::string FakeDesktop::applicationDataFolder() {
    std::lock_guard lock(mutex_);
    return dataFolder_;
}

// --- Clock

void FakeDesktop::setTickCount(std::uint32_t tick) {
    tick_.store(tick);
}

void FakeDesktop::advance(std::uint32_t milliseconds) {
    tick_.fetch_add(milliseconds);
}

void FakeDesktop::setSleepHook(std::function<void(std::uint32_t)> hook) {
    std::lock_guard lock(mutex_);
    sleepHook_ = std::move(hook);
}

std::uint64_t FakeDesktop::sleepCount() const {
    return sleeps_.load();
}

void FakeDesktop::sleep(std::uint32_t milliseconds) {
    const std::uint32_t now = tick_.fetch_add(milliseconds) + milliseconds;
    sleeps_.fetch_add(1);
    std::function<void(std::uint32_t)> hook;
    {
        std::lock_guard lock(mutex_);
        hook = sleepHook_;
    }
    // Outside the lock: the hook may drive the desktop.
    if (hook) hook(now);
    // Give other threads a turn, as a real sleep would.
    std::this_thread::yield();
}

// --- Sound

void FakeDesktop::playWav(std::shared_ptr<const std::vector<std::uint8_t>> wav) {
    FakeSoundEvent event{FakeSoundEvent::Kind::PlayWav, tick_.load(),
                         wav ? *wav : std::vector<std::uint8_t>{}};
    std::lock_guard lock(mutex_);
    soundEvents_.push_back(std::move(event));
}

void FakeDesktop::stop() {
    std::lock_guard lock(mutex_);
    soundEvents_.push_back(FakeSoundEvent{FakeSoundEvent::Kind::Stop, tick_.load(), {}});
}

void FakeDesktop::beep() {
    std::lock_guard lock(mutex_);
    soundEvents_.push_back(FakeSoundEvent{FakeSoundEvent::Kind::Beep, tick_.load(), {}});
}

std::vector<FakeSoundEvent> FakeDesktop::soundEvents() const {
    std::lock_guard lock(mutex_);
    return soundEvents_;
}

void FakeDesktop::clearSoundEvents() {
    std::lock_guard lock(mutex_);
    soundEvents_.clear();
}

}  // namespace quill
