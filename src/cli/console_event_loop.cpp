#include "cli/console_event_loop.h"

#include <poll.h>

#include <condition_variable>
#include <memory>

namespace quill::cli {

// A synchronous call's completion, shared by the waiting thread and the queued task.
struct ConsoleEventLoop::Pending {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;

    void finish() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_all();
    }
};

ConsoleEventLoop::ConsoleEventLoop(HotKeys& AHotKeys)
    : FHotKeys(AHotKeys), FOwner(std::this_thread::get_id()) {}

ConsoleEventLoop::~ConsoleEventLoop() {
    Close();
}

void ConsoleEventLoop::Post(std::function<void()> ATask) {
    {
        std::lock_guard lock(FMutex);
        if (FClosed) return;
        FQueue.push_back(std::move(ATask));
    }
    FWake.wake();
}

void ConsoleEventLoop::Call(std::function<void()> ATask) {
    if (std::this_thread::get_id() == FOwner) {
        ATask();
        return;
    }
    auto pending = std::make_shared<Pending>();
    // Finishes also when the task is dropped unrun (Close), so the caller never waits for good.
    class Finisher {
    public:
        explicit Finisher(std::shared_ptr<Pending> APending) : FPending(std::move(APending)) {}
        ~Finisher() { FPending->finish(); }
        Finisher(const Finisher&) = delete;
        Finisher& operator=(const Finisher&) = delete;

    private:
        std::shared_ptr<Pending> FPending;
    };
    auto finisher = std::make_shared<Finisher>(pending);
    Post([task = std::move(ATask), finisher]() mutable {
        task();
        finisher.reset();
    });
    finisher.reset();
    std::unique_lock lock(pending->mutex);
    pending->done.wait(lock, [&] { return pending->finished; });
}

void ConsoleEventLoop::RunOnce(int ATimeoutMs) {
    pollfd fds[2] = {{FWake.readDescriptor(), POLLIN, 0}, {FHotKeys.eventDescriptor(), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    poll(fds, count, ATimeoutMs);  // EINTR and timeouts alike: just look at what is pending
    FWake.drain();
    FHotKeys.dispatchPending();

    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(FMutex);
        tasks.swap(FQueue);
    }
    while (!tasks.empty()) {
        auto task = std::move(tasks.front());
        tasks.pop_front();
        task();
    }
}

void ConsoleEventLoop::Close() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(FMutex);
        FClosed = true;
        dropped.swap(FQueue);
    }
    // Destroying the tasks finishes their synchronous callers.
}

}  // namespace quill::cli
