#pragma once

// Holds the engine's worker still at chosen virtual times, so that a test sees exactly what
// happened up to that moment. The fake clock calls the hook after every sleep; sleeps of the
// owner's thread (the test's) are never held.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/senders.h"
#include "platform/fake/fake_desktop.h"

namespace quill::test {

class WorkerPauser {
public:
    WorkerPauser(FakeDesktop& ADesktop, TSenders& ASenders)
        : FDesktop(ADesktop), FSenders(ASenders), FOwner(std::this_thread::get_id()) {
        FDesktop.setSleepHook([this](std::uint32_t now) { OnSleep(now); });
    }
    ~WorkerPauser() { FDesktop.setSleepHook(nullptr); }
    WorkerPauser(const WorkerPauser&) = delete;
    WorkerPauser& operator=(const WorkerPauser&) = delete;

    // The next sleep of the worker that ends at or after ATick holds it.
    void PauseAt(std::uint32_t ATick) {
        std::lock_guard lock(FMutex);
        FPauseAt = ATick;
        FArmed = true;
        FPaused = false;
        FStopping = false;
        FCondition.notify_all();
    }
    // True once the worker is held; false when it ended first (or hangs, after a long while).
    bool WaitPaused() {
        std::unique_lock lock(FMutex);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!FPaused) {
            if (!FSenders.HasWorker() || std::chrono::steady_clock::now() > deadline) return false;
            FCondition.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }
    bool ResumeUntil(std::uint32_t ATick) {
        PauseAt(ATick);
        return WaitPaused();
    }
    // Before Stop: a held worker goes on only once sending has dropped, so nothing runs between.
    void ReleaseForStop() {
        std::lock_guard lock(FMutex);
        FStopping = true;
        FCondition.notify_all();
    }

    // Sleeps the worker has finished so far.
    std::uint64_t WorkerSleeps() const { return FWorkerSleeps.load(); }

private:
    void OnSleep(std::uint32_t ANow) {
        if (std::this_thread::get_id() == FOwner) return;
        FWorkerSleeps.fetch_add(1);
        std::unique_lock lock(FMutex);
        if (!FStopping && FArmed && static_cast<std::int32_t>(ANow - FPauseAt) >= 0) {
            FArmed = false;
            FPaused = true;
            FCondition.notify_all();
            FCondition.wait(lock, [&] { return !FPaused || FStopping; });
        }
        if (FStopping) {
            lock.unlock();
            while (FSenders.Sending()) std::this_thread::yield();
        }
    }

    FakeDesktop& FDesktop;
    TSenders& FSenders;
    std::thread::id FOwner;
    std::mutex FMutex;
    std::condition_variable FCondition;
    std::uint32_t FPauseAt = 0;
    bool FArmed = false;
    bool FPaused = false;
    bool FStopping = false;
    std::atomic<std::uint64_t> FWorkerSleeps{0};
};

}  // namespace quill::test
