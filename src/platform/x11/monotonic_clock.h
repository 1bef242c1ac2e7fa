#pragma once

#include "platform/platform.h"

namespace quill::x11 {

// Milliseconds of CLOCK_MONOTONIC, wrapping at 2^32 like the tick counter it stands for.
class MonotonicClock final : public Clock {
public:
    std::uint32_t tickCount() override;
    void sleep(std::uint32_t milliseconds) override;
};

}  // namespace quill::x11
