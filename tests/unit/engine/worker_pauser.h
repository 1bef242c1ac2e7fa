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
    WorkerPauser(FakeDesktop& desktop, TSenders& senders)
        : desktop_(desktop), senders_(senders), owner_(std::this_thread::get_id()) {
        desktop_.setSleepHook([this](std::uint32_t now) { OnSleep(now); });
    }
    ~WorkerPauser() { desktop_.setSleepHook(nullptr); }
    WorkerPauser(const WorkerPauser&) = delete;
    WorkerPauser& operator=(const WorkerPauser&) = delete;

    // The next sleep of the worker that ends at or after tick holds it.
    void PauseAt(std::uint32_t tick) {
        std::lock_guard lock(mutex_);
        pauseAt_ = tick;
        armed_ = true;
        paused_ = false;
        stopping_ = false;
        condition_.notify_all();
    }
    // True once the worker is held; false when it ended first (or hangs, after a long while).
    bool WaitPaused() {
        std::unique_lock lock(mutex_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!paused_) {
            if (!senders_.HasWorker() || std::chrono::steady_clock::now() > deadline) return false;
            condition_.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }
    bool ResumeUntil(std::uint32_t tick) {
        PauseAt(tick);
        return WaitPaused();
    }
    // Before Stop: a held worker goes on only once sending has dropped, so nothing runs between.
    void ReleaseForStop() {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        condition_.notify_all();
    }

    // Sleeps the worker has finished so far.
    std::uint64_t WorkerSleeps() const { return workerSleeps_.load(); }

private:
    void OnSleep(std::uint32_t now) {
        if (std::this_thread::get_id() == owner_) return;
        workerSleeps_.fetch_add(1);
        std::unique_lock lock(mutex_);
        if (!stopping_ && armed_ && static_cast<std::int32_t>(now - pauseAt_) >= 0) {
            armed_ = false;
            paused_ = true;
            condition_.notify_all();
            condition_.wait(lock, [&] { return !paused_ || stopping_; });
        }
        if (stopping_) {
            lock.unlock();
            while (senders_.Sending()) std::this_thread::yield();
        }
    }

    FakeDesktop& desktop_;
    TSenders& senders_;
    std::thread::id owner_;
    std::mutex mutex_;
    std::condition_variable condition_;
    std::uint32_t pauseAt_ = 0;
    bool armed_ = false;
    bool paused_ = false;
    bool stopping_ = false;
    std::atomic<std::uint64_t> workerSleeps_{0};
};

}  // namespace quill::test
