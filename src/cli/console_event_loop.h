#pragma once

// The console runner's event loop, on the thread that owns the engine: poll() over the hot
// key descriptor and a wake pipe. Other threads hand it work: posted calls run at its next
// turn; synchronous calls make the calling thread wait until the loop has run them, as the
// engine's worker does for its notifications.

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "cli/wake_pipe.h"
#include "platform/platform.h"

namespace quill::cli {

class ConsoleEventLoop {
public:
    explicit ConsoleEventLoop(HotKeys& hotKeys);
    ~ConsoleEventLoop();
    ConsoleEventLoop(const ConsoleEventLoop&) = delete;
    ConsoleEventLoop& operator=(const ConsoleEventLoop&) = delete;

    const WakePipe& Wake() const { return wake_; }

    // From any thread.
    void Post(std::function<void()> task);
    // From any thread: returns once the loop has run task. On the loop's own thread it runs at
    // once (queueing it there would wait for ourselves). After Close it is dropped.
    void Call(std::function<void()> task);

    // One turn on the loop's thread: waits up to timeoutMs (0: not at all; -1: until woken),
    // then delivers hot key presses and runs the posted calls. Safe to enter again from a
    // call it runs.
    void RunOnce(int timeoutMs);

    // Releases every caller still waiting and drops what is queued; later calls are dropped.
    void Close();

private:
    struct Pending;

    HotKeys& hotKeys_;
    WakePipe wake_;
    const std::thread::id owner_;
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    bool closed_ = false;
};

}  // namespace quill::cli
