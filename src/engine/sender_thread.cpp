#include "engine/sender_thread.h"

#include <numeric>
#include <optional>
#include <vector>

#include "engine/sender.h"
#include "engine/senders.h"
#include "engine/shuffle_order.h"
#include "engine/still_wait.h"

namespace quill {

TSenderThread::TSenderThread(TSenders& sendersRef, WavBytes startSound)
    : sendersRef_(sendersRef), startSound_(std::move(startSound)), thread_([this] { Run(); }) {}

TSenderThread::~TSenderThread() {
    Terminate();
    Join();
}

void TSenderThread::Join() {
    if (thread_.joinable()) thread_.join();
}

void TSenderThread::Run() {
    try {
        sendersRef_.Host().workerThreadStarted();
    } catch (const std::exception&) {
        // A priority the system refuses is no reason not to run.
    }
    Execute();
    threadDead_ = true;
}

void TSenderThread::Execute() {
    TSenders& s = sendersRef_;
    if (s.inStart_.exchange(true)) return;
    bool failed = false;
    std::string reason;
    try {
        EngineHost& host = s.Host();
        const Platform& platform = s.GetPlatform();
        host.setHotKeyEditorEnabled(false);
        if (startSound_ && s.Settings_Quillane().PlaySounds()) {
            platform.sound.stop();
            platform.sound.playWav(startSound_);
        }
        // Sending was set by Start before this thread began; setting it here again could undo
        // a Stop that came in between.
        host.engineStarted();
        s.random_.Seed(platform.clock.tickCount());

        const int n = static_cast<int>(s.senders_.size());
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::vector<int> interruptOrder = order;
        while (!Terminated() && s.sending_) {
            const std::uint64_t firings = s.firings_.load();
            if (s.screenWatch_) {
                s.screenWatch_->arm();
                s.reads_.beginPass();
            }
            OnePass(order, interruptOrder);
            if (s.screenWatch_ && s.firings_.load() == firings) WaitWhileStill(*s.screenWatch_);
        }
    } catch (const std::exception& error) {
        failed = true;
        reason = error.what();
    }
    s.reads_.stopRecording();
    s.sending_ = false;
    s.inStart_ = false;
    // A condition that cannot be evaluated ends the run; the owner stops as for any error
    // inside a Group.
    if (failed) s.Host().requestStop(false, reason);
}

void TSenderThread::WaitWhileStill(ScreenWatch& watch) {
    TSenders& s = sendersRef_;
    PassReads& reads = s.reads_;
    if (Terminated() || s.IsSendingStopped(-1)) return;
    if (reads.unwatched()) return;
    const std::vector<Rect> rects = reads.rects();
    for (;;) {
        // Without a wait the next pass follows at once; its arm() takes the reports off the watch.
        const std::optional<std::uint32_t> wait =
            StillWaitTime(s, *s.settingsUser_, s.GetPlatform().clock.tickCount());
        if (!wait || watch.waitForChange(rects, *wait)) return;
        if (Terminated() || s.IsSendingStopped(-1)) return;
        // Nothing drawn: the pass would read the same again, unless a Group's time has come
        // (the loop then ends above) or the lookup finds another window or place.
        if (reads.sendTo() && s.FindPlacedSendTo() != *reads.sendTo()) return;
    }
}

void TSenderThread::OnePass(std::vector<int>& order, std::vector<int>& interruptOrder) {
    TSenders& s = sendersRef_;
    TSettingsIO_User& settingsUser = *s.settingsUser_;
    const bool randomize = settingsUser.RandomizeGroups();
    const std::size_t n = order.size();
    if (n > 0) {
        if (randomize) ShuffleOrder(order, s.random_);
        for (std::size_t pos = 0; pos < n; ++pos) {
            if (s.IsSendingStopped(-1)) break;
            if (randomize) ShuffleOrder(interruptOrder, s.random_);
            for (std::size_t i = 0; i < n; ++i) {
                if (s.IsSendingStopped(-1)) break;
                TSender& sender = *s.senders_[static_cast<std::size_t>(interruptOrder[i])];
                if (sender.Profile().Interrupt()) sender.ActivateIfReady(settingsUser, false);
                if (s.resetLoop_) break;
            }
            if (s.resetLoop_) break;
            TSender& sender = *s.senders_[static_cast<std::size_t>(order[pos])];
            if (!sender.Profile().Interrupt()) sender.ActivateIfReady(settingsUser, false);
            if (s.resetLoop_) break;
        }
    }
    const std::int32_t loopDelay = s.Settings_Quillane().InternalDelay();
    if (!s.resetLoop_ && loopDelay != 0) s.Wait(static_cast<std::uint32_t>(loopDelay), -1);
    if (s.resetLoop_) {
        const std::uint32_t now = s.GetPlatform().clock.tickCount();
        for (const auto& sender : s.senders_) sender->countStart_ = now;
    }
    s.resetLoop_ = false;
}

}  // namespace quill
