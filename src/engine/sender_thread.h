#pragma once

// The worker: visits the Groups pass after pass (interrupt Groups before every normal one)
// until sending stops.

#include <atomic>
#include <thread>

#include "engine/builtin_sounds.h"
#include "platform/platform.h"

namespace quill {

class TSenders;

class TSenderThread {
public:
    // Starts the thread at once; startSound is played first when sounds are on.
    TSenderThread(TSenders& sendersRef, WavBytes startSound);
    ~TSenderThread();
    TSenderThread(const TSenderThread&) = delete;
    TSenderThread& operator=(const TSenderThread&) = delete;

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_.load(); }
    // Set as the thread's last act; Join then returns at once.
    bool ThreadDead() const { return threadDead_.load(); }
    void Join();

private:
    void Run();
    void Execute();
    void OnePass(std::vector<int>& order, std::vector<int>& interruptOrder);
    // After a pass in which no Group fired: waits until something is drawn where the Groups
    // read, a Group's time comes or the Send To lookup finds another window, when nothing else
    // could make the next pass differ.
    void WaitWhileStill(ScreenWatch& watch);

    TSenders& sendersRef_;
    WavBytes startSound_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> threadDead_{false};
    std::thread thread_;  // last: the thread starts once the fields above exist
};

}  // namespace quill
