#pragma once

// Something that watches the trigger pixel and presses a key when it turns to the trigger colour:
// the engine, or the bare loop it is compared with.

#include <string>

namespace quill::latency {

class Reactor {
public:
    virtual ~Reactor() = default;
    virtual std::string name() const = 0;
    // Throws std::runtime_error when it cannot start.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Why the reactor stopped on its own; empty while it runs.
    virtual std::string failure() const = 0;
};

// One step above the default scheduling priority, as the engine's console owner asks for its
// worker; a refusal changes nothing.
void RaiseThreadPriority();

}  // namespace quill::latency
