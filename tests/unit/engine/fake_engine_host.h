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
    explicit FakeEngineHost(FakeDesktop& desktop) : desktop_(desktop), owner_(std::this_thread::get_id()) {}

    void engineStarted() override {
        WaitForOwner();
        Locked([&] { ++started_; });
        if (failOnStart_) throw std::runtime_error("the owner is gone");
    }
    void actionSent(std::uint32_t code, int modifiers) override {
        WaitForOwner();
        const std::uint32_t tick = desktop_.tickCount();
        Locked([&] { sent_.push_back(SentAction{code, modifiers, tick}); });
    }
    void requestStop(bool bringToFront, const std::string& reason) override {
        Locked([&] {
            stopRequests_.push_back(bringToFront);
            stopReasons_.push_back(reason);
        });
    }
    void postStatusHotKey(int id) override {
        Locked([&] { postedHotKeys_.push_back(id); });
    }
    std::string sendToText() override {
        std::lock_guard lock(mutex_);
        return sendToText_;
    }
    int sendToInstance() override { return 1; }
    void setHotKeyEditorEnabled(bool enabled) override {
        Locked([&] { editorEnabled_.push_back(enabled); });
    }
    void showWarning(const std::string& text) override {
        Locked([&] { warnings_.push_back(text); });
    }
    void processEvents() override {
        {
            std::lock_guard lock(mutex_);
            handled_ = waiting_;
        }
        ownerTurn_.notify_all();
        if (onProcessEvents_) onProcessEvents_();
    }

    // Frames are made on the owner's thread (Start) and freed there; each counts as shown until freed.
    std::unique_ptr<AreaScanFrame> createAreaScanFrame(const AreaScanFrameRequest& request) override {
        frameRequests_.push_back(request);
        return std::make_unique<CountedFrame>(shownFrames_);
    }
    const std::vector<AreaScanFrameRequest>& FrameRequests() const { return frameRequests_; }
    int ShownFrames() const { return shownFrames_; }

    // Synchronous calls from another thread then wait until the owner processes its events,
    // as a blocking queued call to a window does.
    // engineStarted throws, as a failing owner would.
    void SetFailOnStart(bool fail) { failOnStart_ = fail; }
    void SetCallsWaitForOwner(bool wait) {
        Locked([&] { callsWait_ = wait; });
    }
    // Calls from another thread waiting for the owner right now.
    int WaitingCalls() const {
        std::lock_guard lock(mutex_);
        return waiting_ - handled_;
    }

    // Runs on the owner's thread at each processEvents, as the owner's event loop would.
    void SetOnProcessEvents(std::function<void()> handler) { onProcessEvents_ = std::move(handler); }
    void SetSendToText(std::string text) {
        Locked([&] { sendToText_ = std::move(text); });
    }

    int Started() const { return Copy(started_); }
    std::vector<SentAction> Sent() const { return Copy(sent_); }
    std::vector<std::uint32_t> SentCodes() const {
        std::vector<std::uint32_t> codes;
        for (const SentAction& s : Sent()) codes.push_back(s.code);
        return codes;
    }
    std::vector<bool> StopRequests() const { return Copy(stopRequests_); }
    std::vector<std::string> StopReasons() const { return Copy(stopReasons_); }
    std::vector<int> PostedHotKeys() const { return Copy(postedHotKeys_); }
    std::vector<bool> EditorEnabled() const { return Copy(editorEnabled_); }
    std::vector<std::string> Warnings() const { return Copy(warnings_); }
    void ClearSent() {
        Locked([&] { sent_.clear(); });
    }
    // Takes the hot keys posted so far, for the owner to dispatch.
    std::vector<int> TakePostedHotKeys() {
        std::lock_guard lock(mutex_);
        return std::exchange(postedHotKeys_, {});
    }

private:
    struct CountedFrame final : AreaScanFrame {
        explicit CountedFrame(int& shown) : shown_(shown) { ++shown_; }
        ~CountedFrame() override { --shown_; }
        int& shown_;
    };

    void WaitForOwner() {
        if (std::this_thread::get_id() == owner_) return;
        std::unique_lock lock(mutex_);
        if (!callsWait_) return;
        const int ticket = ++waiting_;
        ownerTurn_.wait(lock, [&] { return handled_ >= ticket; });
    }

    template <class F>
    void Locked(F action) {
        std::lock_guard lock(mutex_);
        action();
    }
    template <class T>
    T Copy(const T& value) const {
        std::lock_guard lock(mutex_);
        return value;
    }

    FakeDesktop& desktop_;
    std::thread::id owner_;
    mutable std::mutex mutex_;
    std::condition_variable ownerTurn_;
    bool callsWait_ = false;
    std::atomic<bool> failOnStart_{false};
    int waiting_ = 0;
    int handled_ = 0;
    std::string sendToText_ = "Target";
    int started_ = 0;
    std::vector<SentAction> sent_;
    std::vector<AreaScanFrameRequest> frameRequests_;
    int shownFrames_ = 0;
    std::vector<bool> stopRequests_;
    std::vector<std::string> stopReasons_;
    std::vector<int> postedHotKeys_;
    std::vector<bool> editorEnabled_;
    std::vector<std::string> warnings_;
    std::function<void()> onProcessEvents_;
};

}  // namespace quill::test
