#pragma once

// Processor time of a process, from /proc, to tell what a still screen costs the engine and the
// X server.

#include <sys/types.h>
#include <optional>

namespace quill::latency {

// User and system time the process has used so far, in seconds; nullopt when it cannot be read.
std::optional<double> ProcessCpuSeconds(pid_t pid);

// The X server's process: QUILL_XSERVER_PID as scripts/with-xvfb.sh sets it, else the XWayland
// server of DISPLAY; 0 when unknown.
pid_t XServerPid();

}  // namespace quill::latency
