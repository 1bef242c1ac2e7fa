#pragma once

// The X11 desktop on the XWayland of the compositor that scripts/with-wayland.sh started, with the
// practice target shown and settled.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <cstdlib>
#include <memory>

namespace quill::testing {

class XWaylandDesktop : public X11Fixture {
protected:
    void SetUp() override {
        if (!std::getenv("QUILLANE_COMPOSITOR")) GTEST_SKIP() << "runs only under scripts/with-wayland.sh";
        X11Fixture::SetUp();
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", "400x300+100+100"});
        // The compositor places a window after it shows: wait until it is in front and stays put.
        ASSERT_TRUE(waitUntil([&] { return windows().foregroundWindow() == target->window(); }));
        Point last = onScreen(0, 0);
        int same = 0;
        ASSERT_TRUE(waitUntil([&] {
            const Point now = onScreen(0, 0);
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 5;
        }));
    }
    void TearDown() override {
        target.reset();
        X11Fixture::TearDown();
    }
    Point onScreen(int x, int y) { return windows().clientToScreen(target->window(), {x, y}); }

    std::unique_ptr<TargetProcess> target;
};

}  // namespace quill::testing
