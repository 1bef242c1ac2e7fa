#pragma once

// One engine over the fake desktop, its owner and its settings, with a Send To window named
// "Target" in the foreground, and helpers to build Groups and Actions and to run the worker
// to a virtual time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/key_names.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "engine/senders.h"
#include "engine/status_hot_key_dispatcher.h"
#include "fake_engine_host.h"
#include "hotkeys/hot_key_registration.h"
#include "hotkeys/hot_key_text.h"
#include "platform/fake/fake_desktop.h"
#include "worker_pauser.h"

namespace quill::test {

constexpr WindowId kTarget = 100;
constexpr WindowId kOther = 200;
constexpr Point kClientOrigin{50, 40};  // client (0, 0) of the target on the screen
constexpr int kVkF1 = 0x70;
constexpr int kVkF2 = 0x71;
constexpr int kVkF3 = 0x72;

class ForwardingSink final : public HotKeySink {
public:
    std::function<void(int)> onPress;
    void hotKeyPressed(int id) override {
        if (onPress) onPress(id);
    }
};

// One status hot key as a test describes it.
struct HotKeySpec {
    std::string description{};
    std::string key = "F9";
    std::vector<std::string> off{};
    std::vector<std::string> exec{};
    std::vector<std::string> on{};
    bool toggle = false;
    std::string sound{};
    std::string toggleSound{};
};

// Public, so that table rows can build a configuration on it.
class EngineTest : public ::testing::Test {
public:
    EngineTest() {
        desktop.addWindow(kTarget, "Target", Rect{50, 40, 850, 640});
        desktop.addWindow(kOther, "Other", Rect{900, 40, 1200, 300});
        desktop.setForegroundWindow(kTarget);
        config.SetSendToName("Target");
        config.SetSendToProbe([this] { return senders.FindSendTo(false) != kNoWindow; });
        sink.onPress = [this](int id) { dispatcher.HotKeyPressed(id, config); };
    }
    ~EngineTest() override {
        StopEngine();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }

    int AddGroup(TSettingsIO_UserProfile_ActivateOn activateOn, const std::string& description = "") {
        const int index = config.AddProfile(-1);
        TSettingsIO_UserProfile& group = config.Profile(index);
        group.SetActivateOn(activateOn);
        group.SetDescription(description.empty() ? "G" + std::to_string(index) : description);
        return index;
    }
    TSettingsIO_UserProfile& Group(int index) { return config.Profile(index); }
    TSettingsIO_UserKeySend& AddAction(int group, const std::string& keys, int method = 3, int duration = 0) {
        TSettingsIO_UserKeySend& action = config.AddKeySend(config.Profile(group).ID(), -1);
        action.SetKeys(keys);
        action.SetSendMethod(method);
        action.SetDuration(duration);
        return action;
    }
    void SetHotKeys(const std::vector<HotKeySpec>& specs) {
        THotKeyDataList list;
        for (const HotKeySpec& s : specs) {
            list.push_back(std::make_unique<THotKeyData>(
                &list, s.description, false, false, false, s.key, JoinGroupIds(s.off), JoinGroupIds(s.exec),
                JoinGroupIds(s.on), s.sound, s.toggleSound, s.toggle));
        }
        config.SetSecondaryHotKeys(EncodeHotKeyData(list));
    }
    // A file in the test's own folder holding the bytes.
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        if (folder.empty()) {
            folder = std::filesystem::temp_directory_path() /
                     ("quill-senders-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(folder);
        }
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Starts and holds the worker at its first sleep ending milliseconds or more after start.
    ::testing::AssertionResult StartAndRunFor(std::uint32_t milliseconds) {
        t0 = desktop.tickCount();
        pauser.PauseAt(t0 + milliseconds);
        senders.Start(settings, config);
        if (!senders.Sending()) return ::testing::AssertionFailure() << "the engine did not start";
        if (!pauser.WaitPaused()) return ::testing::AssertionFailure() << "the worker ended early";
        return ::testing::AssertionSuccess();
    }
    // Lets the held worker go on to milliseconds after start.
    ::testing::AssertionResult RunUntil(std::uint32_t milliseconds) {
        if (!pauser.ResumeUntil(t0 + milliseconds))
            return ::testing::AssertionFailure() << "the worker ended";
        return ::testing::AssertionSuccess();
    }
    void StopEngine(bool playSound = false) {
        pauser.ReleaseForStop();
        senders.Stop(playSound);
    }

    // Ticks of the notifications for one code, relative to start.
    std::vector<std::uint32_t> SentAt(std::uint32_t code) const {
        std::vector<std::uint32_t> ticks;
        for (const SentAction& s : host.Sent()) {
            if (s.code == code) ticks.push_back(s.tick - t0);
        }
        return ticks;
    }
    // The injected batches, in order.
    std::vector<std::vector<InputRecord>> Batches() const {
        std::vector<std::vector<InputRecord>> batches;
        for (const FakeInputEvent& e : desktop.inputEvents()) {
            if (e.kind == FakeInputEvent::Kind::Inject) batches.push_back(e.records);
        }
        return batches;
    }
    std::vector<FakeInputEvent> EventsOf(FakeInputEvent::Kind kind) const {
        std::vector<FakeInputEvent> events;
        for (const FakeInputEvent& e : desktop.inputEvents()) {
            if (e.kind == kind) events.push_back(e);
        }
        return events;
    }
    std::vector<FakeSoundEvent> Sounds() const { return desktop.soundEvents(); }

    FakeDesktop desktop;
    FakeEngineHost host{desktop};
    ForwardingSink sink;
    HotKeyRegistered registered{desktop, desktop};
    TSenders senders{desktop.platform(), host, registered, sink};
    std::vector<int> repainted;
    int eventPasses = 0;
    std::function<void()> onEventPass;
    StatusHotKeyDispatcher dispatcher{senders,
                                      StatusHotKeyHooks{[this] {
                                                            ++eventPasses;
                                                            if (onEventPass) onEventPass();
                                                        },
                                                        [this](int index) { repainted.push_back(index); }}};
    TSettingsIO_Quillane settings;
    TSettingsIO_User config;
    WorkerPauser pauser{desktop, senders};
    std::uint32_t t0 = 0;
    std::filesystem::path folder;
};

inline InputRecord KeyDown(int keyCode) {
    return InputRecord{InputRecord::Kind::Key, keyCode, false, {}};
}
inline InputRecord KeyUp(int keyCode) {
    return InputRecord{InputRecord::Kind::Key, keyCode, true, {}};
}

}  // namespace quill::test
