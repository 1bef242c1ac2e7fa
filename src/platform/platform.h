#pragma once

// The seam between the core and the desktop it drives. Everything the core needs from the
// window system, the screen, input, global hot keys, sound and time goes through these
// interfaces; the X11 backend and the in-memory fake desktop implement them.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace quill {

// An opaque window handle; 0 is "none". Instance order compares handles numerically.
using WindowId = std::uint64_t;
constexpr WindowId kNoWindow = 0;

// 0x00BBGGRR; 0xFFFFFFFF for a point that cannot be read.
using Rgb = std::uint32_t;
constexpr Rgb kUnreadablePixel = 0xFFFFFFFFu;

struct TitledWindow {
    WindowId window = kNoWindow;
    std::string title;
    // Where its client area starts on the screen, when the call learnt that in the same look.
    std::optional<Point> origin;
};

class Windows {
public:
    virtual ~Windows() = default;

    // Top-level client windows, visible or not, in the system's enumeration order.
    virtual std::vector<WindowId> topLevelWindows() = 0;
    virtual bool isWindow(WindowId w) = 0;
    virtual bool isVisible(WindowId w) = 0;
    // UTF-8 title; empty when the window has none.
    virtual std::string title(WindowId w) = 0;
    // All descendants, depth first (a child, then its children, then its next sibling).
    virtual std::vector<WindowId> descendants(WindowId w) = 0;
    // The top-level window a window belongs to (itself for a top-level one); kNoWindow if none.
    virtual WindowId topLevelAncestor(WindowId w) = 0;
    // Whether `w` is `ancestor` or lies inside it: a child control belongs to its window, and a
    // program may cover its client area with a child (Wine does for OpenGL).
    virtual bool isWindowOrDescendant(WindowId w, WindowId ancestor) {
        if (w == kNoWindow || ancestor == kNoWindow) return false;
        if (w == ancestor) return true;
        const std::vector<WindowId> inside = descendants(ancestor);
        return std::find(inside.begin(), inside.end(), w) != inside.end();
    }
    // The deepest visible window under a screen point; kNoWindow over the bare desktop.
    virtual WindowId windowFromPoint(Point screen) = 0;
    virtual WindowId foregroundWindow() = 0;
    virtual bool isMinimised(WindowId w) = 0;
    // Restores a minimised window; false when the window does not respond.
    virtual bool restore(WindowId w) = 0;
    // The client area, (0, 0, width, height); nullopt for a window that does not exist.
    virtual std::optional<Rect> clientRect(WindowId w) = 0;
    virtual Point clientToScreen(WindowId w, Point client) = 0;
    virtual Point screenToClient(WindowId w, Point screen) = 0;
    // Asks the desktop to show no task-bar button for a top-level window of this program. Made
    // before the window is first shown, the window manager finds the request as it takes the
    // window over; a window that has gone is left alone.
    virtual void keepOffTaskBar(WindowId w) = 0;

    // The visible top-level windows with their titles, in enumeration order: what a title lookup
    // needs, in one call that a backend can answer in one look rather than window by window.
    virtual std::vector<TitledWindow> visibleTopLevelWindows() {
        std::vector<TitledWindow> result;
        for (WindowId w : topLevelWindows())
            if (isVisible(w)) result.push_back({w, title(w), std::nullopt});
        return result;
    }
    // The top-level window a window belongs to, with its title, in one call for the same reason.
    virtual TitledWindow titledTopLevelAncestor(WindowId w) {
        const WindowId top = topLevelAncestor(w);
        return {top, top == kNoWindow ? std::string() : title(top), std::nullopt};
    }
    // The foreground window with the title of the top-level window it belongs to; none when it
    // belongs to no top-level window.
    virtual TitledWindow titledForegroundWindow() {
        const WindowId w = foregroundWindow();
        if (w == kNoWindow) return {};
        TitledWindow top = titledTopLevelAncestor(w);
        if (top.window == kNoWindow) return {};
        return {w, std::move(top.title), std::nullopt};
    }
    // The same, as of the last listing of the visible top-level windows, for a caller that has
    // just listed them: a desktop that can spares the round trip of asking again.
    virtual TitledWindow titledForegroundWindowAsListed() { return titledForegroundWindow(); }
};

// A captured rectangle of the screen, row by row, in Rgb layout.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Tells a reader of the screen when something is drawn, so that it can wait for a change
// instead of reading again. Made by the reader's thread; wake() may come from any thread.
class ScreenWatch {
public:
    virtual ~ScreenWatch() = default;
    // Forgets what was drawn so far: the reader calls it before the reads it will wait on, so
    // that whatever is drawn after them still ends the wait. A report still on its way may end
    // the next wait too: at worst one read more.
    virtual void arm() = 0;
    // Returns true once something drawn since arm() touches one of the screen rectangles (none:
    // only time and wake() end the wait), or wake() was called since the last wait; false when
    // `milliseconds` have passed.
    virtual bool waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) = 0;
    // Ends the wait under way, or else the next one, at once.
    virtual void wake() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;

    // A watch on what is drawn; nullptr where the screen cannot be watched, and the reader
    // keeps reading.
    virtual std::unique_ptr<ScreenWatch> watchChanges() { return nullptr; }

    virtual Size screenSize() = 0;
    // The part of the screen not taken by panels, in screen coordinates.
    virtual Rect workArea() = 0;
    // What is visible at a screen point; kUnreadablePixel outside the screen.
    virtual Rgb pixel(Point screen) = 0;
    // What is visible in a screen rectangle, in one read; points outside the screen read
    // as kUnreadablePixel. `out` is resized and reused, so a caller that keeps one Image
    // captures without allocating.
    virtual void capture(const Rect& screen, Image& out) = 0;
    // The RGB value of a system colour index (the low byte of a 0xFF0000xx colour).
    virtual Rgb systemColour(int index) = 0;
};

// Modifier bits of an Action and of the notification: 1 Shift, 2 Alt, 4 Ctrl.
enum ModifierBits : int { kModShift = 1, kModAlt = 2, kModCtrl = 4 };

// Mouse buttons are their virtual-key codes: 1 left, 2 right, 4 middle.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// One record of an injected input batch (method 3).
struct InputRecord {
    enum class Kind { Key, Mouse };
    Kind kind = Kind::Key;
    int virtualKey = 0;  // Key: the virtual-key code; Mouse: the button (1, 2, 4)
    bool up = false;
    Point screen{};  // Mouse: where the pointer moves before the button event
    friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

class Input {
public:
    virtual ~Input() = default;

    // Methods 1 and 2: deliver a key event to one window without touching the system's input
    // state. `heldModifiers` are the modifier bits held at that moment (the event carries
    // them). With `waitForTarget` (method 2) the call returns once the target has handled it
    // or a timeout passed.
    virtual void postKey(WindowId target, int virtualKey, bool down, int heldModifiers,
                         bool waitForTarget) = 0;
    // Methods 1 and 2: a button event at a client point of the target.
    virtual void postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                                 bool waitForTarget) = 0;
    // Method 3: system-level injection of the whole batch, in order, as one submission.
    virtual void inject(const std::vector<InputRecord>& records) = 0;

    virtual Point cursorPos() = 0;
    virtual void setCursorPos(Point screen) = 0;
    // Whether a key or button is down right now (virtual-key code).
    virtual bool isKeyDown(int virtualKey) = 0;
    // Whether a keyboard key is down with no other key of the keyboard: a held Ctrl that is no
    // shortcut such as Ctrl+A. Either hand's key stands for a generic modifier; mouse buttons
    // do not count.
    virtual bool isKeyDownAlone(int virtualKey) = 0;

    // Keyboard layout lookups. The virtual key that types a character (low byte), or -1 when
    // the layout has no key for it.
    virtual int virtualKeyForChar(char32_t ch) = 0;
    // Whether the keyboard has a key for the virtual-key code (a scan code, in Windows terms).
    virtual bool hasKey(int virtualKey) = 0;
    // The text the key types with or without Shift; empty when it types nothing.
    virtual std::string keyText(int virtualKey, bool shift) = 0;
};

// Receives hot key presses, on the thread that dispatches the backend's events.
class HotKeySink {
public:
    virtual ~HotKeySink() = default;
    virtual void hotKeyPressed(int id) = 0;
};

// Hot key modifier bits, as registration takes them: 1 Alt, 2 Ctrl, 4 Shift.
enum HotKeyModifiers : int { kHotAlt = 1, kHotCtrl = 2, kHotShift = 4 };

class HotKeys {
public:
    virtual ~HotKeys() = default;

    // Registers a global hot key for a sink under an id. On refusal returns false and sets
    // `error` to a readable reason.
    virtual bool registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey,
                                std::string& error) = 0;
    virtual bool unregisterHotKey(HotKeySink* sink, int id, std::string& error) = 0;
    // Delivers pending presses to their sinks; call from the owner's thread.
    virtual void dispatchPending() = 0;
    // A descriptor that becomes readable when presses may be pending; -1 when none exists.
    virtual int eventDescriptor() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a complete WAV file held in memory, without waiting; a sound still playing is cut off.
    virtual void playWav(std::shared_ptr<const std::vector<std::uint8_t>> wav) = 0;
    // Stops whatever is playing.
    virtual void stop() = 0;
    // The default beep.
    virtual void beep() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds, wrapping at 2^32.
    virtual std::uint32_t tickCount() = 0;
    virtual void sleep(std::uint32_t milliseconds) = 0;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // The folder under which the program keeps its data; empty when there is none.
    virtual std::string applicationDataFolder() = 0;
};

// The services one backend provides; the backend owns them and outlives every user.
struct Platform {
    Windows& windows;
    Screen& screen;
    Input& input;
    HotKeys& hotKeys;
    Sound& sound;
    Clock& clock;
    SystemInfo& system;
};

}  // namespace quill
