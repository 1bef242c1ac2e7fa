#pragma once

// The desktop's screen without its watch on drawing: the engine then tests again at once after
// every pass, as it did before it could wait, so that one run measures both.

#include "platform/platform.h"

namespace quill::latency {

class PollingScreen final : public Screen {
public:
    explicit PollingScreen(Screen& screen) : screen_(screen) {}
    Size screenSize() override { return screen_.screenSize(); }
    Rect workArea() override { return screen_.workArea(); }
    Rgb pixel(Point screen) override { return screen_.pixel(screen); }
    void capture(const Rect& screen, Image& out) override { screen_.capture(screen, out); }
    Rgb systemColour(int index) override { return screen_.systemColour(index); }

private:
    Screen& screen_;
};

}  // namespace quill::latency
