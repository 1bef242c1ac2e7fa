#include "platform/fake/fake_screen_watch.h"

#include "platform/fake/fake_desktop.h"

namespace quill {

FakeScreenWatch::FakeScreenWatch(FakeDesktop& desktop, FakeScreenWatchMode mode)
    : desktop_(desktop), mode_(mode) {}

void FakeScreenWatch::arm() {
    if (!waited_) desktop_.sleep(1);
    waited_ = false;
    seen_ = desktop_.paintCount();
}

bool FakeScreenWatch::waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) {
    waited_ = true;
    const std::uint32_t start = desktop_.tickCount();
    for (;;) {
        desktop_.sleep(1);
        if (woken_.exchange(false) || mode_ == FakeScreenWatchMode::EveryMillisecond) return true;
        if (desktop_.paintedSince(seen_, screen)) return true;
        if (static_cast<std::uint32_t>(desktop_.tickCount() - start) >= milliseconds) return false;
    }
}

}  // namespace quill
