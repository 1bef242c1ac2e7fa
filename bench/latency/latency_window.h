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
    LatencyWindow(const std::string& ATitle, int AWidth, int AHeight);
    ~LatencyWindow();
    LatencyWindow(const LatencyWindow&) = delete;
    LatencyWindow& operator=(const LatencyWindow&) = delete;

    Window id() const { return FWindow; }
    bool windowManagerRuns() const { return FWindowManager; }

    // Waits until the window is shown and has the keyboard focus; false after the timeout.
    bool showAndFocus(std::chrono::milliseconds ATimeout);
    bool hasFocus();

    // rgb is 0xRRGGBB. Paint sends the request at once; PaintAndWait also waits until the
    // server has drawn it.
    void paint(std::uint32_t ARgb);
    void paintAndWait(std::uint32_t ARgb);

    // The moment the first key press arrives, or nullopt at the deadline.
    std::optional<SteadyClock::time_point> waitKeyPress(SteadyClock::time_point ADeadline);
    // Reads events until none has come for AQuiet; returns the key presses read.
    int drainUntilQuiet(std::chrono::milliseconds AQuiet);

private:
    // Handles one event; true for a key press.
    bool handle(const XEvent& AEvent);
    // Waits until the connection has input or the deadline passes; false at the deadline.
    bool waitReadable(SteadyClock::time_point ADeadline);
    unsigned long pixelValue(std::uint32_t ARgb) const;

    Display* FDisplay = nullptr;
    Window FWindow = None;
    GC FGc = nullptr;
    int FWidth;
    int FHeight;
    bool FWindowManager = false;
    std::uint32_t FColour = 0;
};

}  // namespace quill::latency
