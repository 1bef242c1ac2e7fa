#include "engine/code_press.h"

#include <functional>

#include "common/key_names.h"
#include "engine/send_to_lookup.h"
#include "engine/sender.h"
#include "engine/senders.h"

namespace quill {
namespace {

constexpr int kVkShift = 16;
constexpr int kVkCtrl = 17;
constexpr int kVkAlt = 18;

// Releases, in reverse order, whatever was pressed and not yet released, also when an error
// leaves the press early.
class PressedStack {
public:
    PressedStack() = default;
    PressedStack(const PressedStack&) = delete;
    PressedStack& operator=(const PressedStack&) = delete;
    ~PressedStack() {
        while (!releases_.empty()) {
            try {
                ReleaseLast();
            } catch (const std::exception&) {
                // The next release is still owed; a destructor has no one to report to.
            }
        }
    }
    void Push(std::function<void()> release) { releases_.push_back(std::move(release)); }
    void ReleaseAll() {
        while (!releases_.empty()) ReleaseLast();
    }
    void ReleaseLast() {
        auto release = std::move(releases_.back());
        releases_.pop_back();
        release();
    }

private:
    std::vector<std::function<void()>> releases_;
};

// Runs the Group at the code's index once, if it has a runtime.
void ExecuteGroup(TSettingsIO_User& settingsUser, TSenders& senders, std::uint32_t code) {
    const int index = static_cast<int>(code >> 16);
    const int runtime = senders.IndexOfSender(settingsUser.Profile(index).ID());
    if (runtime >= 0) {
        senders.SendersList()[static_cast<std::size_t>(runtime)]->ActivateIfReady(settingsUser, true);
    }
}

// The codes that are not keys. True when the code was one of them (handled).
bool HandleSpecialCode(TSettingsIO_User& settingsUser, const KeyPress& press, bool down) {
    TSenders& senders = press.sender.Owner();
    switch (press.code & 0xFFFF) {
        case kCodeNoKey:
            return true;
        case kCodeResetLoop:
            senders.resetLoop_ = true;
            return true;
        case kCodeStatusHotKey:
            // A Group run on demand cannot set off status hot keys.
            if (down && press.profileIdx != -1) {
                senders.Host().postStatusHotKey(static_cast<int>(press.code >> 16));
            }
            return true;
        case kCodeExecuteGroup:
            if (down) ExecuteGroup(settingsUser, senders, press.code);
            return true;
        default:
            return false;
    }
}

// Where a mouse button clicks, in screen coordinates: the Action's own point, else the
// area-scan hit (client coordinates of scanWindow), else the pointer.
Point ClickPoint(const KeyPress& press, Point cursor, WindowId scanWindow) {
    Point p = press.point;
    if (press.sender.AreaScanUsed() && (p.x == -1 || p.y == -1)) {
        const Point hit = press.sender.Owner().GetPlatform().windows.clientToScreen(
            scanWindow, press.sender.AreaScanHitPoint());
        if (p.x == -1) p.x = hit.x;
        if (p.y == -1) p.y = hit.y;
    }
    if (p.x == -1) p.x = cursor.x;
    if (p.y == -1) p.y = cursor.y;
    return p;
}

// Methods 1 and 2.
class MessageSender {
public:
    MessageSender(TSettingsIO_User& settingsUser, const KeyPress& press, bool useSend)
        : settings_(settingsUser),
          press_(press),
          senders_(press.sender.Owner()),
          platform_(senders_.GetPlatform()),
          useSend_(useSend) {}

    void Send() {
        // Every event carries the Action's modifiers as held, as the thread's keyboard state
        // would on the desktop the stored methods come from.
        PressedStack pressed;
        if (press_.modifiers & kModShift) Press(pressed, kVkShift);
        if (press_.modifiers & kModAlt) Press(pressed, kVkAlt);
        if (press_.modifiers & kModCtrl) Press(pressed, kVkCtrl);
        const bool mouse = IsMouseButtonCode(press_.code);
        bool codeDown = false;
        if (mouse) {
            codeDown = PressMouse(pressed);
        } else if (!HandleSpecialCode(settings_, press_, true)) {
            codeDown = Press(pressed, static_cast<int>(press_.code));
        }
        if (press_.duration > 0) {
            senders_.Wait(static_cast<std::uint32_t>(press_.duration), press_.profileIdx);
        }
        if (codeDown) {
            pressed.ReleaseLast();
        } else if (!mouse) {
            HandleSpecialCode(settings_, press_, false);
        }
        pressed.ReleaseAll();  // Ctrl, Alt, Shift
    }

private:
    bool PostKey(int keyCode, bool down) {
        if (!platform_.input.hasKey(keyCode)) return false;
        platform_.input.postKey(press_.window, keyCode, down, press_.modifiers, useSend_);
        return true;
    }

    bool Press(PressedStack& pressed, int keyCode) {
        if (!PostKey(keyCode, true)) return false;
        pressed.Push([this, keyCode] { PostKey(keyCode, false); });
        return true;
    }

    bool PressMouse(PressedStack& pressed) {
        Input& input = platform_.input;
        const Point cursor = input.cursorPos();
        if (!platform_.windows.isWindowOrDescendant(platform_.windows.windowFromPoint(cursor), press_.window))
            return false;
        const Point click = ClickPoint(press_, cursor, senders_.FindSendTo(false));
        if (!(cursor == click)) input.setCursorPos(click);
        const Point client = platform_.windows.screenToClient(press_.window, click);
        const int button = static_cast<int>(press_.code);
        input.postMouseButton(press_.window, button, true, client, press_.modifiers, useSend_);
        // The up goes where the down went, even if the pointer has moved off the target since.
        pressed.Push([this, button, client] {
            platform_.input.postMouseButton(press_.window, button, false, client, press_.modifiers, useSend_);
        });
        return true;
    }

    TSettingsIO_User& settings_;
    const KeyPress& press_;
    TSenders& senders_;
    const Platform& platform_;
    bool useSend_;
};

// Method 3: the downs in one submission, the hold, the ups in one submission.
void SendKeyByInput(TSettingsIO_User& settingsUser, const KeyPress& press) {
    if (press.window == kNoWindow) return;
    TSenders& senders = press.sender.Owner();
    const Platform& platform = senders.GetPlatform();
    const bool mouse = IsMouseButtonCode(press.code);
    Point click{};
    if (mouse) {
        const Point cursor = platform.input.cursorPos();
        if (!IsSendToWindow(platform.windows, platform.windows.windowFromPoint(cursor),
                            senders.Host().sendToText())) {
            return;
        }
        click = ClickPoint(press, cursor, press.window);
    }
    auto addInput = [&](std::vector<InputRecord>& records, bool up) {
        if (mouse) {
            records.push_back(InputRecord{InputRecord::Kind::Mouse, static_cast<int>(press.code), up, click});
        } else if (!HandleSpecialCode(settingsUser, press, !up)) {
            records.push_back(InputRecord{InputRecord::Kind::Key, static_cast<int>(press.code), up, {}});
        }
    };
    auto key = [](int keyCode, bool up) { return InputRecord{InputRecord::Kind::Key, keyCode, up, {}}; };

    std::vector<InputRecord> downs;
    if (press.modifiers & kModShift) downs.push_back(key(kVkShift, false));
    if (press.modifiers & kModAlt) downs.push_back(key(kVkAlt, false));
    if (press.modifiers & kModCtrl) downs.push_back(key(kVkCtrl, false));
    addInput(downs, false);

    std::vector<InputRecord> ups;
    addInput(ups, true);
    if (press.modifiers & kModCtrl) ups.push_back(key(kVkCtrl, true));
    if (press.modifiers & kModAlt) ups.push_back(key(kVkAlt, true));
    if (press.modifiers & kModShift) ups.push_back(key(kVkShift, true));

    PressedStack pressed;
    if (!downs.empty()) platform.input.inject(downs);
    if (!ups.empty()) pressed.Push([&] { platform.input.inject(ups); });
    if (press.duration > 0) senders.Wait(static_cast<std::uint32_t>(press.duration), press.profileIdx);
    if (!ups.empty()) pressed.ReleaseLast();
}

}  // namespace

void SendKey(TSettingsIO_User& settingsUser, const KeyPress& press) {
    if (press.code == kCodePlaySound) {
        Sound& sound = press.sender.Owner().GetPlatform().sound;
        if (!press.soundCache) {
            sound.beep();
        } else if (!press.soundCache->empty()) {
            sound.playWav(press.soundCache);
        }
        return;
    }
    if (press.method != 3) {
        MessageSender(settingsUser, press, press.method == 2).Send();
        return;
    }
    SendKeyByInput(settingsUser, press);
}

}  // namespace quill
