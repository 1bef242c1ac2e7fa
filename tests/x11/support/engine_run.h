#pragma once

// The engine over a desktop: one trigger-pixel Group at loop delay 0 over the practice target,
// with a key Action, and an owner that answers at once on the calling thread.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "conditions/trigger_pixel_record.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/senders.h"
#include "hotkeys/hot_key_registration.h"
#include "support/target_process.h"

namespace quill::testing {

constexpr char kTitle[] = "Quillane Practice Target";

class NoHotKeys final : public HotKeySink {
public:
    void hotKeyPressed(int) override {}
};

// The engine's owner.
class AnsweringHost final : public EngineHost {
public:
    void engineStarted() override {}
    void actionSent(std::uint32_t, int) override {}
    void requestStop(bool, const std::string&) override {}
    void postStatusHotKey(int) override {}
    std::string sendToText() override { return kTitle; }
    int sendToInstance() override { return 1; }
    void setHotKeyEditorEnabled(bool) override {}
    void showWarning(const std::string&) override {}
    void processEvents() override {}
};

// Started and stopped by the test.
class EngineRun {
public:
    explicit EngineRun(const Platform& platform) : registered_(platform.hotKeys, platform.input) {
        settings_.SetInternalDelay(0);
        settings_.SetPlaySounds(false);
        configuration_.SetSendToName(kTitle);
        TSettingsIO_UserProfile& group = configuration_.Profile(configuration_.AddProfile(-1));
        group.SetActivateOn(aoPelColor);
        group.SetColorExpression(EncodeColorData(
            {TColorData(false, false, false, kClient.x, kClient.y, bgr(kTrigger), 0, 0, 0, Rect{})}));
        TSettingsIO_UserKeySend& action = configuration_.AddKeySend(group.ID(), -1);
        action.SetKeys("q");
        action.SetSendMethod(1);
        senders_ = std::make_unique<TSenders>(platform, host_, registered_, sink_);
        configuration_.SetSendToProbe([this] { return senders_->FindSendTo(false) != kNoWindow; });
    }
    ~EngineRun() { senders_->Stop(false); }

    // Starts sending, and leaves the engine a still period.
    bool startAndKeepStill() {
        senders_->Start(settings_, configuration_);
        if (!senders_->Sending()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    }
    // Paints the trigger colour after a still period; true once the key arrived.
    bool answersPaintAfterStillPeriod(TargetProcess& target) {
        if (!startAndKeepStill()) return false;
        target.command(fill(kClient.x, kClient.y, 1, 1, kTrigger));
        return keyArrived(target);
    }
    static bool keyArrived(const TargetProcess& target) {
        const LogEntry key = target.waitForEntry([](const LogEntry& e) {
            return e.count("event") && e.at("event") == "key" && e.at("down") == "true";
        });
        return !key.empty();
    }

    static constexpr Point kClient{80, 60};
    static constexpr unsigned kTrigger = 0xE0B030;

private:
    TSettingsIO_Quillane settings_;
    TSettingsIO_User configuration_;
    AnsweringHost host_;
    NoHotKeys sink_;
    HotKeyRegistered registered_;
    std::unique_ptr<TSenders> senders_;
};

}  // namespace quill::testing
