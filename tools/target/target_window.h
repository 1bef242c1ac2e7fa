#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "input_log.h"
#include "target_options.h"

namespace target {

// The practice window: ability buttons bound to 1-6 and F1-F4 that grey out for a cooldown when
// their key arrives, a mouse target area, and rectangles painted on command.
class PracticeWindow {
public:
    PracticeWindow(Display* display, const Options& options);
    ~PracticeWindow();
    PracticeWindow(const PracticeWindow&) = delete;
    PracticeWindow& operator=(const PracticeWindow&) = delete;

    Window id() const { return window_; }
    bool exposed() const { return exposed_; }
    bool closeRequested() const { return closeRequested_; }

    // Handles one event; returns the input it carried, if any.
    std::optional<InputEntry> handle(XEvent& event);
    // Ends cooldowns that are over; returns the milliseconds until the next one ends, or -1.
    int updateCooldowns();

    void fill(int x, int y, int w, int h, unsigned long rgb);
    void clearFills();
    void setTitle(const std::string& title);
    void redraw();

private:
    struct Ability {
        KeySym keysym;
        const char* label;
        unsigned long colour;
        std::chrono::steady_clock::time_point readyAt{};
    };
    struct Fill {
        int x, y, w, h;
        unsigned long colour;
    };

    unsigned long pixelFor(unsigned long rgb) const;
    void addNestedChild();
    void drawAbility(std::size_t index);
    void startCooldown(KeySym keysym);
    void answerPing(XEvent& event);

    Display* display_;
    Options options_;
    Window window_ = None;
    GC gc_ = nullptr;
    Atom wmProtocols_, wmDelete_, netWmPing_, netWmName_, utf8String_;
    std::vector<Ability> abilities_;
    std::vector<Fill> fills_;
    std::optional<XPoint> lastClick_;
    bool exposed_ = false;
    bool closeRequested_ = false;
};

// Button geometry, shared with the tests through the documentation of the tool.
constexpr int kAbilityTop = 10, kAbilitySize = 48, kAbilityStep = 56, kAbilityLeft = 10;
constexpr int kAreaLeft = 10, kAreaTop = 80;
constexpr unsigned long kCooldownColour = 0x505050, kAreaColour = 0x203060;

}  // namespace target
