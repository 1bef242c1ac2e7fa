#include "reactor.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quill::latency {

void RaiseThreadPriority() {
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) - 1);
}

}  // namespace quill::latency
