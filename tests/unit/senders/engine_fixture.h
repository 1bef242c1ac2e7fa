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

    int AddGroup(TSettingsIO_UserProfile_ActivateOn AActivateOn, const std::string& ADescription = "") {
        const int index = config.AddProfile(-1);
        TSettingsIO_UserProfile& group = config.Profile(index);
        group.SetActivateOn(AActivateOn);
        group.SetDescription(ADescription.empty() ? "G" + std::to_string(index) : ADescription);
        return index;
    }
    TSettingsIO_UserProfile& Group(int AIndex) { return config.Profile(AIndex); }
    TSettingsIO_UserKeySend& AddAction(int AGroup, const std::string& AKeys, int AMethod = 3,
                                       int ADuration = 0) {
        TSettingsIO_UserKeySend& action = config.AddKeySend(config.Profile(AGroup).ID(), -1);
        action.SetKeys(AKeys);
        action.SetSendMethod(AMethod);
        action.SetDuration(ADuration);
        return action;
    }
    void SetHotKeys(const std::vector<HotKeySpec>& ASpecs) {
        THotKeyDataList list;
        for (const HotKeySpec& s : ASpecs) {
            list.push_back(std::make_unique<THotKeyData>(
                &list, s.description, false, false, false, s.key, JoinGroupIds(s.off), JoinGroupIds(s.exec),
                JoinGroupIds(s.on), s.sound, s.toggleSound, s.toggle));
        }
        config.SetSecondaryHotKeys(EncodeHotKeyData(list));
    }
    // A file in the test's own folder holding the bytes.
    std::string WriteFile(const std::string& AName, const std::vector<std::uint8_t>& ABytes) {
        if (folder.empty()) {
            folder = std::filesystem::temp_directory_path() /
                     ("quill-senders-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(folder);
        }
        const std::filesystem::path path = folder / AName;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(ABytes.data()), static_cast<std::streamsize>(ABytes.size()));
        return path.string();
    }

    // Starts and holds the worker at its first sleep ending AMilliseconds or more after start.
    ::testing::AssertionResult StartAndRunFor(std::uint32_t AMilliseconds) {
        t0 = desktop.tickCount();
        pauser.PauseAt(t0 + AMilliseconds);
        senders.Start(settings, config);
        if (!senders.Sending()) return ::testing::AssertionFailure() << "the engine did not start";
        if (!pauser.WaitPaused()) return ::testing::AssertionFailure() << "the worker ended early";
        return ::testing::AssertionSuccess();
    }
    // Lets the held worker go on to AMilliseconds after start.
    ::testing::AssertionResult RunUntil(std::uint32_t AMilliseconds) {
        if (!pauser.ResumeUntil(t0 + AMilliseconds))
            return ::testing::AssertionFailure() << "the worker ended";
        return ::testing::AssertionSuccess();
    }
    void StopEngine(bool APlaySound = false) {
        pauser.ReleaseForStop();
        senders.Stop(APlaySound);
    }

    // Ticks of the notifications for one code, relative to start.
    std::vector<std::uint32_t> SentAt(std::uint32_t ACode) const {
        std::vector<std::uint32_t> ticks;
        for (const SentAction& s : host.Sent()) {
            if (s.code == ACode) ticks.push_back(s.tick - t0);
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
    std::vector<FakeInputEvent> EventsOf(FakeInputEvent::Kind AKind) const {
        std::vector<FakeInputEvent> events;
        for (const FakeInputEvent& e : desktop.inputEvents()) {
            if (e.kind == AKind) events.push_back(e);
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
                                                        [this](int AIndex) { repainted.push_back(AIndex); }}};
    TSettingsIO_Quillane settings;
    TSettingsIO_User config;
    WorkerPauser pauser{desktop, senders};
    std::uint32_t t0 = 0;
    std::filesystem::path folder;
};

inline InputRecord KeyDown(int AKey) {
    return InputRecord{InputRecord::Kind::Key, AKey, false, {}};
}
inline InputRecord KeyUp(int AKey) {
    return InputRecord{InputRecord::Kind::Key, AKey, true, {}};
}

}  // namespace quill::test
