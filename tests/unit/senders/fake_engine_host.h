#pragma once

// An engine owner for tests: records every call the engine makes, thread-safely.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/engine_host.h"
#include "platform/fake/fake_desktop.h"

namespace quill::test {

struct SentAction {
    std::uint32_t code;
    int modifiers;
    std::uint32_t tick;
};

class FakeEngineHost final : public EngineHost {
public:
    explicit FakeEngineHost(FakeDesktop& ADesktop) : FDesktop(ADesktop), FOwner(std::this_thread::get_id()) {}

    void engineStarted() override {
        WaitForOwner();
        Locked([&] { ++FStarted; });
        if (FFailOnStart) throw std::runtime_error("the owner is gone");
    }
    void actionSent(std::uint32_t code, int modifiers) override {
        WaitForOwner();
        const std::uint32_t tick = FDesktop.tickCount();
        Locked([&] { FSent.push_back(SentAction{code, modifiers, tick}); });
    }
    void requestStop(bool bringToFront) override {
        Locked([&] { FStopRequests.push_back(bringToFront); });
    }
    void postStatusHotKey(int id) override {
        Locked([&] { FPostedHotKeys.push_back(id); });
    }
    std::string sendToText() override {
        std::lock_guard lock(FMutex);
        return FSendToText;
    }
    int sendToInstance() override { return 1; }
    void setHotKeyEditorEnabled(bool enabled) override {
        Locked([&] { FEditorEnabled.push_back(enabled); });
    }
    void showWarning(const std::string& text) override {
        Locked([&] { FWarnings.push_back(text); });
    }
    void processEvents() override {
        {
            std::lock_guard lock(FMutex);
            FHandled = FWaiting;
        }
        FOwnerTurn.notify_all();
        if (FOnProcessEvents) FOnProcessEvents();
    }

    // Synchronous calls from another thread then wait until the owner processes its events,
    // as a blocking queued call to a window does.
    // engineStarted throws, as a failing owner would.
    void SetFailOnStart(bool AFail) { FFailOnStart = AFail; }
    void SetCallsWaitForOwner(bool AWait) {
        Locked([&] { FCallsWait = AWait; });
    }
    // Calls from another thread waiting for the owner right now.
    int WaitingCalls() const {
        std::lock_guard lock(FMutex);
        return FWaiting - FHandled;
    }

    // Runs on the owner's thread at each processEvents, as the owner's event loop would.
    void SetOnProcessEvents(std::function<void()> AHandler) { FOnProcessEvents = std::move(AHandler); }
    void SetSendToText(std::string AText) {
        Locked([&] { FSendToText = std::move(AText); });
    }

    int Started() const { return Copy(FStarted); }
    std::vector<SentAction> Sent() const { return Copy(FSent); }
    std::vector<std::uint32_t> SentCodes() const {
        std::vector<std::uint32_t> codes;
        for (const SentAction& s : Sent()) codes.push_back(s.code);
        return codes;
    }
    std::vector<bool> StopRequests() const { return Copy(FStopRequests); }
    std::vector<int> PostedHotKeys() const { return Copy(FPostedHotKeys); }
    std::vector<bool> EditorEnabled() const { return Copy(FEditorEnabled); }
    std::vector<std::string> Warnings() const { return Copy(FWarnings); }
    void ClearSent() {
        Locked([&] { FSent.clear(); });
    }
    // Takes the hot keys posted so far, for the owner to dispatch.
    std::vector<int> TakePostedHotKeys() {
        std::lock_guard lock(FMutex);
        return std::exchange(FPostedHotKeys, {});
    }

private:
    void WaitForOwner() {
        if (std::this_thread::get_id() == FOwner) return;
        std::unique_lock lock(FMutex);
        if (!FCallsWait) return;
        const int ticket = ++FWaiting;
        FOwnerTurn.wait(lock, [&] { return FHandled >= ticket; });
    }

    template <class F>
    void Locked(F AAction) {
        std::lock_guard lock(FMutex);
        AAction();
    }
    template <class T>
    T Copy(const T& AValue) const {
        std::lock_guard lock(FMutex);
        return AValue;
    }

    FakeDesktop& FDesktop;
    std::thread::id FOwner;
    mutable std::mutex FMutex;
    std::condition_variable FOwnerTurn;
    bool FCallsWait = false;
    std::atomic<bool> FFailOnStart{false};
    int FWaiting = 0;
    int FHandled = 0;
    std::string FSendToText = "Target";
    int FStarted = 0;
    std::vector<SentAction> FSent;
    std::vector<bool> FStopRequests;
    std::vector<int> FPostedHotKeys;
    std::vector<bool> FEditorEnabled;
    std::vector<std::string> FWarnings;
    std::function<void()> FOnProcessEvents;
};

}  // namespace quill::test
