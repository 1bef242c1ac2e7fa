#include "engine/send_key.h"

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
        while (!FReleases.empty()) {
            try {
                ReleaseLast();
            } catch (...) {
                // The next release is still owed.
            }
        }
    }
    void Push(std::function<void()> ARelease) { FReleases.push_back(std::move(ARelease)); }
    void ReleaseAll() {
        while (!FReleases.empty()) ReleaseLast();
    }
    void ReleaseLast() {
        auto release = std::move(FReleases.back());
        FReleases.pop_back();
        release();
    }

private:
    std::vector<std::function<void()>> FReleases;
};

// Runs the Group at the code's index once, if it has a runtime.
void ExecuteGroup(TSettingsIO_User& ASettings_User, TSenders& ASenders, std::uint32_t ACode) {
    const int index = static_cast<int>(ACode >> 16);
    const int runtime = ASenders.IndexOfSender(ASettings_User.Profile(index).ID());
    if (runtime >= 0) {
        ASenders.SendersList()[static_cast<std::size_t>(runtime)]->ActivateIfReady(ASettings_User, true);
    }
}

// The codes that are not keys. True when the code was one of them (handled).
bool HandleSpecialCode(TSettingsIO_User& ASettings_User, const KeyPress& APress, bool ADown) {
    TSenders& senders = APress.sender.Owner();
    switch (APress.code & 0xFFFF) {
        case kCodeNoKey:
            return true;
        case kCodeResetLoop:
            senders.FResetLoop = true;
            return true;
        case kCodeStatusHotKey:
            // A Group run on demand cannot set off status hot keys.
            if (ADown && APress.profileIdx != -1) {
                senders.Host().postStatusHotKey(static_cast<int>(APress.code >> 16));
            }
            return true;
        case kCodeExecuteGroup:
            if (ADown) ExecuteGroup(ASettings_User, senders, APress.code);
            return true;
        default:
            return false;
    }
}

// Where a mouse button clicks, in screen coordinates: the Action's own point, else the
// area-scan hit (client coordinates of AScanWindow), else the pointer.
Point ClickPoint(const KeyPress& APress, Point ACursor, WindowId AScanWindow) {
    Point p = APress.point;
    if (APress.sender.AreaScanUsed() && (p.x == -1 || p.y == -1)) {
        const Point hit = APress.sender.Owner().GetPlatform().windows.clientToScreen(
            AScanWindow, APress.sender.AreaScanHitPoint());
        if (p.x == -1) p.x = hit.x;
        if (p.y == -1) p.y = hit.y;
    }
    if (p.x == -1) p.x = ACursor.x;
    if (p.y == -1) p.y = ACursor.y;
    return p;
}

// Methods 1 and 2.
class MessageSender {
public:
    MessageSender(TSettingsIO_User& ASettings_User, const KeyPress& APress, bool AUseSend)
        : FSettings(ASettings_User),
          FPress(APress),
          FSenders(APress.sender.Owner()),
          FPlatform(FSenders.GetPlatform()),
          FUseSend(AUseSend) {}

    void Send() {
        // Every event carries the Action's modifiers as held, as the thread's keyboard state
        // would on the desktop the stored methods come from.
        PressedStack pressed;
        if (FPress.modifiers & kModShift) Press(pressed, kVkShift);
        if (FPress.modifiers & kModAlt) Press(pressed, kVkAlt);
        if (FPress.modifiers & kModCtrl) Press(pressed, kVkCtrl);
        const bool mouse = IsMouseButtonCode(FPress.code);
        bool codeDown = false;
        if (mouse) {
            codeDown = PressMouse(pressed);
        } else if (!HandleSpecialCode(FSettings, FPress, true)) {
            codeDown = Press(pressed, static_cast<int>(FPress.code));
        }
        if (FPress.duration > 0) {
            FSenders.Wait(static_cast<std::uint32_t>(FPress.duration), FPress.profileIdx);
        }
        if (codeDown) {
            pressed.ReleaseLast();
        } else if (!mouse) {
            HandleSpecialCode(FSettings, FPress, false);
        }
        pressed.ReleaseAll();  // Ctrl, Alt, Shift
    }

private:
    bool PostKey(int AKey, bool ADown) {
        if (!FPlatform.input.hasKey(AKey)) return false;
        FPlatform.input.postKey(FPress.window, AKey, ADown, FPress.modifiers, FUseSend);
        return true;
    }

    bool Press(PressedStack& APressed, int AKey) {
        if (!PostKey(AKey, true)) return false;
        APressed.Push([this, AKey] { PostKey(AKey, false); });
        return true;
    }

    bool PressMouse(PressedStack& APressed) {
        Input& input = FPlatform.input;
        const Point cursor = input.cursorPos();
        if (FPlatform.windows.windowFromPoint(cursor) != FPress.window) return false;
        const Point click = ClickPoint(FPress, cursor, FSenders.FindSendTo(false));
        if (!(cursor == click)) input.setCursorPos(click);
        const Point client = FPlatform.windows.screenToClient(FPress.window, click);
        const int button = static_cast<int>(FPress.code);
        input.postMouseButton(FPress.window, button, true, client, FPress.modifiers, FUseSend);
        // The up goes where the down went, even if the pointer has moved off the target since.
        APressed.Push([this, button, client] {
            FPlatform.input.postMouseButton(FPress.window, button, false, client, FPress.modifiers, FUseSend);
        });
        return true;
    }

    TSettingsIO_User& FSettings;
    const KeyPress& FPress;
    TSenders& FSenders;
    const Platform& FPlatform;
    bool FUseSend;
};

// Method 3: the downs in one submission, the hold, the ups in one submission.
void SendKeyByInput(TSettingsIO_User& ASettings_User, const KeyPress& APress) {
    if (APress.window == kNoWindow) return;
    TSenders& senders = APress.sender.Owner();
    const Platform& platform = senders.GetPlatform();
    const bool mouse = IsMouseButtonCode(APress.code);
    Point click{};
    if (mouse) {
        const Point cursor = platform.input.cursorPos();
        if (!IsSendToWindow(platform.windows, platform.windows.windowFromPoint(cursor),
                            senders.Host().sendToText())) {
            return;
        }
        click = ClickPoint(APress, cursor, APress.window);
    }
    auto addInput = [&](std::vector<InputRecord>& ARecords, bool AUp) {
        if (mouse) {
            ARecords.push_back(
                InputRecord{InputRecord::Kind::Mouse, static_cast<int>(APress.code), AUp, click});
        } else if (!HandleSpecialCode(ASettings_User, APress, !AUp)) {
            ARecords.push_back(InputRecord{InputRecord::Kind::Key, static_cast<int>(APress.code), AUp, {}});
        }
    };
    auto key = [](int AKey, bool AUp) { return InputRecord{InputRecord::Kind::Key, AKey, AUp, {}}; };

    std::vector<InputRecord> downs;
    if (APress.modifiers & kModShift) downs.push_back(key(kVkShift, false));
    if (APress.modifiers & kModAlt) downs.push_back(key(kVkAlt, false));
    if (APress.modifiers & kModCtrl) downs.push_back(key(kVkCtrl, false));
    addInput(downs, false);

    std::vector<InputRecord> ups;
    addInput(ups, true);
    if (APress.modifiers & kModCtrl) ups.push_back(key(kVkCtrl, true));
    if (APress.modifiers & kModAlt) ups.push_back(key(kVkAlt, true));
    if (APress.modifiers & kModShift) ups.push_back(key(kVkShift, true));

    PressedStack pressed;
    if (!downs.empty()) platform.input.inject(downs);
    if (!ups.empty()) pressed.Push([&] { platform.input.inject(ups); });
    if (APress.duration > 0) senders.Wait(static_cast<std::uint32_t>(APress.duration), APress.profileIdx);
    if (!ups.empty()) pressed.ReleaseLast();
}

}  // namespace

void SendKey(TSettingsIO_User& ASettings_User, const KeyPress& APress) {
    if (APress.code == kCodePlaySound) {
        Sound& sound = APress.sender.Owner().GetPlatform().sound;
        if (!APress.soundCache) {
            sound.beep();
        } else if (!APress.soundCache->empty()) {
            sound.playWav(APress.soundCache);
        }
        return;
    }
    if (APress.method != 3) {
        MessageSender(ASettings_User, APress, APress.method == 2).Send();
        return;
    }
    SendKeyByInput(ASettings_User, APress);
}

}  // namespace quill
