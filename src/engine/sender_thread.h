#pragma once

// The worker: visits the Groups pass after pass (interrupt Groups before every normal one)
// until sending stops.

#include <atomic>
#include <thread>

#include "engine/builtin_sounds.h"

namespace quill {

class TSenders;

class TSenderThread {
public:
    // Starts the thread at once; AStartSound is played first when sounds are on.
    TSenderThread(TSenders& ASendersRef, WavBytes AStartSound);
    ~TSenderThread();
    TSenderThread(const TSenderThread&) = delete;
    TSenderThread& operator=(const TSenderThread&) = delete;

    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated.load(); }
    // Set as the thread's last act; Join then returns at once.
    bool ThreadDead() const { return FThreadDead.load(); }
    void Join();

private:
    void Run();
    void Execute();
    void OnePass(std::vector<int>& AOrder, std::vector<int>& AInterruptOrder);

    TSenders& FSendersRef;
    WavBytes FStartSound;
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FThreadDead{false};
    std::thread FThread;  // last: the thread starts once the fields above exist
};

}  // namespace quill
