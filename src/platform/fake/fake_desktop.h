#pragma once

// An in-memory desktop with a virtual clock: every platform service, plus the knobs and
// records tests need to drive the core end to end without a display. All calls are
// thread-safe, so an engine worker and the test thread may use it at once.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_hot_key_table.h"
#include "platform/fake/fake_keyboard_layout.h"
#include "platform/fake/fake_records.h"
#include "platform/fake/fake_screen_watch.h"
#include "platform/fake/fake_window_tree.h"
#include "platform/platform.h"

namespace quill {

class FakeDesktop final : public Windows,
                          public Screen,
                          public Input,
                          public HotKeys,
                          public Sound,
                          public Clock,
                          public SystemInfo {
public:
    explicit FakeDesktop(Size screen = Size{1280, 720});
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    Platform platform();

    // --- Windows (test side). Unknown ids and bad setup throw std::invalid_argument.
    // A new window is visible, on top of its siblings, and its client area (given in screen
    // coordinates, for children too) is filled with one colour.
    void addWindow(WindowId id, std::string title, const Rect& clientOnScreen, WindowId parent = kNoWindow,
                   Rgb fill = 0x00FFFFFF);
    void removeWindow(WindowId id);
    void setTitle(WindowId id, std::string title);
    void setVisible(WindowId id, bool visible);
    void setMinimised(WindowId id, bool minimised);
    void setRestoreFails(WindowId id, bool fails);
    void moveWindow(WindowId id, Point clientOrigin);
    void resizeWindow(WindowId id, Size size);
    void raiseWindow(WindowId id);
    void setForegroundWindow(WindowId id);
    void fillWindow(WindowId id, Rgb colour);
    void fillWindowRect(WindowId id, const Rect& client, Rgb colour);
    void setWindowPixel(WindowId id, Point client, Rgb colour);
    // How often the visible top-level windows were listed (each a walk of the desktop).
    int windowListCount() const;
    // The windows the program asked to keep off the task bar, in the order asked.
    std::vector<WindowId> keptOffTaskBar() const;

    // --- Screen (test side)
    void setScreenSize(Size size);
    void setWorkArea(const Rect& area);
    void setDesktopColour(Rgb colour);
    void setSystemColour(int index, Rgb colour);
    int pixelReadCount() const;
    int captureCount() const;
    std::optional<Rect> lastCaptureRect() const;
    void resetScreenCounters();
    // How watches made from now on answer; None at first, so that the engine polls as it does
    // on a server without damage reports.
    void setScreenWatchMode(FakeScreenWatchMode mode);
    // Paints so far: every change of what the screen shows, counted.
    std::size_t paintCount() const;
    // Whether a paint after the first `count` touched one of the rectangles.
    bool paintedSince(std::size_t count, const std::vector<Rect>& screen) const;

    // --- Input (test side)
    std::vector<FakeInputEvent> inputEvents() const;
    void clearInputEvents();
    // Moves the pointer without recording a call.
    void placeCursor(Point screen);
    void setKeyDown(int virtualKey, bool down);
    void setCharKey(char32_t ch, int virtualKey);
    void setKeyText(int virtualKey, bool shift, std::string text);
    void setHasKey(int virtualKey, bool has);

    // --- HotKeys (test side)
    void refuseHotKey(int modifiers, int virtualKey, std::string reason);
    void allowHotKey(int modifiers, int virtualKey);
    // Queues a press; dispatchPending delivers it to whoever holds the combination then.
    void press(int modifiers, int virtualKey);
    std::size_t pendingHotKeyPresses() const;
    std::optional<FakeHotKeyTable::Combination> hotKeyRegistration(HotKeySink* sink, int id) const;
    std::vector<FakeHotKeyCall> hotKeyLog() const;

    // --- Sound (test side)
    std::vector<FakeSoundEvent> soundEvents() const;
    void clearSoundEvents();

    // --- Clock (test side)
    void setTickCount(std::uint32_t tick);
    // Advances the clock without calling the sleep hook.
    void advance(std::uint32_t milliseconds);
    // Called after every sleep with the new tick count, on the sleeping thread.
    void setSleepHook(std::function<void(std::uint32_t)> hook);
    std::uint64_t sleepCount() const;

    // --- SystemInfo (test side)
    void setApplicationDataFolder(std::string folder);

    // --- Windows
    std::vector<WindowId> topLevelWindows() override;
    bool isWindow(WindowId w) override;
    bool isVisible(WindowId w) override;
    std::string title(WindowId w) override;
    std::vector<WindowId> descendants(WindowId w) override;
    WindowId topLevelAncestor(WindowId w) override;
    WindowId windowFromPoint(Point screen) override;
    WindowId foregroundWindow() override;
    bool isMinimised(WindowId w) override;
    bool restore(WindowId w) override;
    std::optional<Rect> clientRect(WindowId w) override;
    Point clientToScreen(WindowId w, Point client) override;
    Point screenToClient(WindowId w, Point screen) override;
    void keepOffTaskBar(WindowId w) override;
    // In one look with their origins, as the X11 desktop answers.
    std::vector<TitledWindow> visibleTopLevelWindows() override;

    // --- Screen
    Size screenSize() override;
    Rect workArea() override;
    Rgb pixel(Point screen) override;
    void capture(const Rect& screen, Image& out) override;
    Rgb systemColour(int index) override;
    std::unique_ptr<ScreenWatch> watchChanges() override;

    // --- Input
    void postKey(WindowId target, int virtualKey, bool down, int heldModifiers, bool waitForTarget) override;
    void postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                         bool waitForTarget) override;
    void inject(const std::vector<InputRecord>& records) override;
    Point cursorPos() override;
    void setCursorPos(Point screen) override;
    bool isKeyDown(int virtualKey) override;
    bool isKeyDownAlone(int virtualKey) override;
    int virtualKeyForChar(char32_t ch) override;
    bool hasKey(int virtualKey) override;
    std::string keyText(int virtualKey, bool shift) override;

    // --- HotKeys
    bool registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey, std::string& error) override;
    bool unregisterHotKey(HotKeySink* sink, int id, std::string& error) override;
    void dispatchPending() override;
    int eventDescriptor() override { return -1; }

    // --- Sound
    void playWav(std::shared_ptr<const std::vector<std::uint8_t>> wav) override;
    void stop() override;
    void beep() override;

    // --- Clock
    std::uint32_t tickCount() override { return tick_.load(); }
    void sleep(std::uint32_t milliseconds) override;

    // --- SystemInfo
    std::string applicationDataFolder() override;

private:
    Rect screenBounds() const { return Rect{0, 0, screenSize_.width, screenSize_.height}; }
    bool keyDownLocked(int virtualKey) const;
    // Notes what a change of the desktop repainted: a window's client area, or all of it.
    void paintedLocked(const Rect& screen) { paints_.push_back(screen); }
    void paintedWindowLocked(WindowId id);
    void paintedEverythingLocked();
    void setKeyDownLocked(int virtualKey, bool down);

    mutable std::mutex mutex_;
    FakeWindowTree tree_;
    WindowId foreground_ = kNoWindow;
    Size screenSize_;
    Rect workArea_;
    Rgb desktopColour_ = 0;
    std::array<Rgb, 31> systemColours_;
    int pixelReads_ = 0;
    int windowLists_ = 0;
    std::vector<WindowId> keptOffTaskBar_;
    int captures_ = 0;
    std::optional<Rect> lastCapture_;
    std::vector<Rect> paints_;
    FakeScreenWatchMode watchMode_ = FakeScreenWatchMode::None;

    std::vector<FakeInputEvent> inputEvents_;
    Point cursor_{};
    std::array<bool, 256> keysDown_{};
    FakeKeyboardLayout layout_;

    FakeHotKeyTable hotKeys_;
    std::vector<FakeSoundEvent> soundEvents_;
    std::string dataFolder_;

    std::atomic<std::uint32_t> tick_{1000000};  // a running system is never at 0
    std::atomic<std::uint64_t> sleeps_{0};
    std::function<void(std::uint32_t)> sleepHook_;
};

}  // namespace quill
