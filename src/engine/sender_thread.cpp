#include "engine/sender_thread.h"

#include <numeric>
#include <vector>

#include "engine/sender.h"
#include "engine/senders.h"
#include "engine/shuffle_order.h"

namespace quill {

TSenderThread::TSenderThread(TSenders& ASendersRef, WavBytes AStartSound)
    : FSendersRef(ASendersRef), FStartSound(std::move(AStartSound)), FThread([this] { Run(); }) {}

TSenderThread::~TSenderThread() {
    Terminate();
    Join();
}

void TSenderThread::Join() {
    if (FThread.joinable()) FThread.join();
}

void TSenderThread::Run() {
    try {
        FSendersRef.Host().workerThreadStarted();
    } catch (...) {
        // A priority the system refuses is no reason not to run.
    }
    Execute();
    FThreadDead = true;
}

void TSenderThread::Execute() {
    TSenders& s = FSendersRef;
    if (s.FInStart.exchange(true)) return;
    bool failed = false;
    try {
        EngineHost& host = s.Host();
        const Platform& platform = s.GetPlatform();
        host.setHotKeyEditorEnabled(false);
        if (FStartSound && s.Settings_Quillane().PlaySounds()) {
            platform.sound.stop();
            platform.sound.playWav(FStartSound);
        }
        // Sending was set by Start before this thread began; setting it here again could undo
        // a Stop that came in between.
        host.engineStarted();
        s.FRandom.Seed(platform.clock.tickCount());

        const int n = static_cast<int>(s.FSenders.size());
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::vector<int> interruptOrder = order;
        while (!Terminated() && s.FSending) OnePass(order, interruptOrder);
    } catch (...) {
        failed = true;
    }
    s.FSending = false;
    s.FInStart = false;
    // A condition that cannot be evaluated ends the run; the owner stops as for any error
    // inside a Group.
    if (failed) s.Host().requestStop(false);
}

void TSenderThread::OnePass(std::vector<int>& AOrder, std::vector<int>& AInterruptOrder) {
    TSenders& s = FSendersRef;
    TSettingsIO_User& settingsUser = *s.FSettings_User;
    const bool randomize = settingsUser.RandomizeGroups();
    const std::size_t n = AOrder.size();
    if (n > 0) {
        if (randomize) ShuffleOrder(AOrder, s.FRandom);
        for (std::size_t pos = 0; pos < n; ++pos) {
            if (s.IsSendingStopped(-1)) break;
            if (randomize) ShuffleOrder(AInterruptOrder, s.FRandom);
            for (std::size_t i = 0; i < n; ++i) {
                if (s.IsSendingStopped(-1)) break;
                TSender& sender = *s.FSenders[static_cast<std::size_t>(AInterruptOrder[i])];
                if (sender.Profile().Interrupt()) sender.ActivateIfReady(settingsUser, false);
                if (s.FResetLoop) break;
            }
            if (s.FResetLoop) break;
            TSender& sender = *s.FSenders[static_cast<std::size_t>(AOrder[pos])];
            if (!sender.Profile().Interrupt()) sender.ActivateIfReady(settingsUser, false);
            if (s.FResetLoop) break;
        }
    }
    const std::int32_t loopDelay = s.Settings_Quillane().InternalDelay();
    if (!s.FResetLoop && loopDelay != 0) s.Wait(static_cast<std::uint32_t>(loopDelay), -1);
    if (s.FResetLoop) {
        const std::uint32_t now = s.GetPlatform().clock.tickCount();
        for (const auto& sender : s.FSenders) sender->FCountStart = now;
    }
    s.FResetLoop = false;
}

}  // namespace quill
