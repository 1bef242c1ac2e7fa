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

ConsoleEventLoop::ConsoleEventLoop(HotKeys& hotKeys)
    : hotKeys_(hotKeys), owner_(std::this_thread::get_id()) {}

ConsoleEventLoop::~ConsoleEventLoop() {
    Close();
}

void ConsoleEventLoop::Post(std::function<void()> posted) {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        queue_.push_back(std::move(posted));
    }
    wake_.wake();
}

void ConsoleEventLoop::Call(std::function<void()> posted) {
    if (std::this_thread::get_id() == owner_) {
        posted();
        return;
    }
    auto pending = std::make_shared<Pending>();
    // Finishes also when the task is dropped unrun (Close), so the caller never waits for good.
    class Finisher {
    public:
        explicit Finisher(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}
        ~Finisher() { pending_->finish(); }
        Finisher(const Finisher&) = delete;
        Finisher& operator=(const Finisher&) = delete;

    private:
        std::shared_ptr<Pending> pending_;
    };
    auto finisher = std::make_shared<Finisher>(pending);
    Post([task = std::move(posted), finisher]() mutable {
        task();
        finisher.reset();
    });
    finisher.reset();
    std::unique_lock lock(pending->mutex);
    pending->done.wait(lock, [&] { return pending->finished; });
}

void ConsoleEventLoop::RunOnce(int timeoutMs) {
    pollfd fds[2] = {{wake_.readDescriptor(), POLLIN, 0}, {hotKeys_.eventDescriptor(), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    poll(fds, count, timeoutMs);  // EINTR and timeouts alike: just look at what is pending
    wake_.drain();
    hotKeys_.dispatchPending();

    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(queue_);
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
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(queue_);
    }
    // Destroying the tasks finishes their synchronous callers.
}

}  // namespace quill::cli
