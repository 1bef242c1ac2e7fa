#pragma once

// A fake desktop with one Send To window, and the condition context over it.

#include "conditions/condition_context.h"
#include "platform/fake/fake_desktop.h"

namespace quill::test {

constexpr Rgb RGB(int r, int g, int b) {
    return static_cast<Rgb>(r | (g << 8) | (b << 16));
}

struct FakeTarget {
    static constexpr WindowId kWindow = 100;
    static constexpr Point kOrigin{50, 40};  // client (0, 0) on the screen

    FakeDesktop desktop{Size{1280, 720}};
    int stopRequests = 0;
    WindowId sendTo = kWindow;

    explicit FakeTarget(Size client = Size{800, 600}, Rgb fill = RGB(255, 255, 255)) {
        desktop.addWindow(kWindow, "Target",
                          Rect{kOrigin.x, kOrigin.y, kOrigin.x + client.width, kOrigin.y + client.height},
                          kNoWindow, fill);
    }

    ConditionContext context() {
        return ConditionContext{desktop,
                                desktop,
                                desktop,
                                desktop,
                                [this] { return sendTo; },
                                [this](const std::string&) { ++stopRequests; }};
    }

    void set(int x, int y, Rgb colour) { desktop.setWindowPixel(kWindow, Point{x, y}, colour); }

    int beeps() const {
        int n = 0;
        for (const auto& e : desktop.soundEvents()) n += e.kind == FakeSoundEvent::Kind::Beep;
        return n;
    }
};

}  // namespace quill::test
