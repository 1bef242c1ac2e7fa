#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_windows.h"
#include "support/raw_display.h"
#include "support/target_process.h"

namespace quill::testing {

// A desktop on $DISPLAY and a connection of the test's own.
class X11Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        desktop = std::make_unique<x11::X11Desktop>();
        raw = std::make_unique<RawDisplay>();
    }
    void TearDown() override {
        desktop.reset();
        raw.reset();
    }

    x11::X11Windows& windows() { return desktop->windows(); }
    x11::X11Screen& screen() { return desktop->screen(); }
    x11::X11Input& input() { return desktop->input(); }

    // Brings the window to the front and waits until the desktop sees it there.
    bool bringToFront(unsigned long w) {
        raw->activate(w);
        return waitUntil([&] { return windows().foregroundWindow() == w; });
    }

    std::unique_ptr<x11::X11Desktop> desktop;
    std::unique_ptr<RawDisplay> raw;
};

}  // namespace quill::testing
