#pragma once

// Ctrl+C (SIGINT) and SIGTERM turned into a flag and a wake-up of the console loop, for as
// long as the object lives; the previous handlers come back afterwards. SIGPIPE is ignored
// meanwhile, so that a closed output ends the run through its loop rather than mid-press.
// One object at a time: signal handlers can only reach a process-wide slot.

#include <csignal>

#include "cli/wake_pipe.h"

namespace quill::cli {

class StopSignals {
public:
    explicit StopSignals(const WakePipe& wake);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that arrived first, or 0.
    int received() const;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
    struct sigaction oldPipe_ {};
};

}  // namespace quill::cli
