#pragma once

// The window that the measured program reacts to, on a connection of its own: it paints its
// whole client area in one colour and notes when a key press reaches it.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace quill::latency {

using SteadyClock = std::chrono::steady_clock;

class LatencyWindow {
public:
    // Opens $DISPLAY; throws std::runtime_error when it cannot.
    LatencyWindow(const std::string& title, int width, int height);
    ~LatencyWindow();
    LatencyWindow(const LatencyWindow&) = delete;
    LatencyWindow& operator=(const LatencyWindow&) = delete;

    Window id() const { return window_; }
    bool windowManagerRuns() const { return windowManager_; }

    // Waits until the window is shown and has the keyboard focus; false after the timeout.
    bool showAndFocus(std::chrono::milliseconds timeout);
    bool hasFocus();

    // rgb is 0xRRGGBB. Paint sends the request at once; PaintAndWait also waits until the
    // server has drawn it.
    void paint(std::uint32_t rgb);
    void paintAndWait(std::uint32_t rgb);

    // The moment the first key press arrives, or nullopt at the deadline.
    std::optional<SteadyClock::time_point> waitKeyPress(SteadyClock::time_point deadline);
    // Reads events until none has come for quiet; returns the key presses read.
    int drainUntilQuiet(std::chrono::milliseconds quiet);

private:
    // Handles one event; true for a key press.
    bool handle(const XEvent& event);
    // Waits until the connection has input or the deadline passes; false at the deadline.
    bool waitReadable(SteadyClock::time_point deadline);
    unsigned long pixelValue(std::uint32_t rgb) const;

    Display* display_ = nullptr;
    Window window_ = None;
    GC gc_ = nullptr;
    int width_;
    int height_;
    bool windowManager_ = false;
    std::uint32_t colour_ = 0;
};

}  // namespace quill::latency
