#pragma once

// The fake desktop's watch on what is drawn: it reports the desktop's own paints, and waits in
// steps of one virtual millisecond so that a test's clock hook can paint meanwhile. Reading takes
// no virtual time, so a wait, or else the next arm(), lets one millisecond pass: a reader that
// reads again at once still sees time pass.

#include <atomic>
#include <cstddef>

#include "platform/platform.h"

namespace quill {

class FakeDesktop;

// How a fake desktop answers a watch on its screen.
enum class FakeScreenWatchMode {
    None,              // cannot watch, as a server without damage reports
    Damage,            // reports the paints that touch the watched rectangles
    EveryMillisecond,  // a screen that never keeps still: every wait ends after one millisecond
};

class FakeScreenWatch final : public ScreenWatch {
public:
    FakeScreenWatch(FakeDesktop& desktop, FakeScreenWatchMode mode);

    void arm() override;
    bool waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) override;
    void wake() override { woken_ = true; }

private:
    FakeDesktop& desktop_;
    FakeScreenWatchMode mode_;
    std::size_t seen_ = 0;
    bool waited_ = true;  // since the last arm()
    std::atomic<bool> woken_{false};
};

}  // namespace quill
