#pragma once

// What the worker's Group tests read in one pass: the screen rectangles, and whether anything
// else that a watch on the screen cannot see (the pointer, the keyboard) was asked. The Groups'
// conditions read through these in place of the desktop's own services; reads made on any other
// thread (a Group run by a hot key) go straight through unrecorded.

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "common/client_pixel.h"
#include "platform/platform.h"

namespace quill {

class PassReads {
public:
    PassReads(Screen& screen, Input& input);
    PassReads(const PassReads&) = delete;
    PassReads& operator=(const PassReads&) = delete;

    Screen& screen() { return screen_; }
    Input& input() { return input_; }

    // The calling thread's reads are recorded from now on, afresh.
    void beginPass();
    // Records nothing more, on any thread.
    void stopRecording();
    // Screen reads recorded so far in this pass; on the recording thread only.
    std::size_t readCount() const { return rects_.size(); }
    // A read the screen watch cannot stand for; also for a test whose reads made none.
    void markUnwatched() { unwatched_ = true; }
    bool unwatched() const { return unwatched_; }
    // The Send To window as the pass's lookups found it; one that found another makes the pass
    // unwatched, since its reads then belong to no single window.
    void noteSendTo(const PlacedWindow& found);
    const std::optional<PlacedWindow>& sendTo() const { return sendTo_; }
    // The rectangles read, each once.
    std::vector<Rect> rects() const;
    bool recording() const { return recorder_.load() == std::this_thread::get_id(); }

private:
    class RecordingScreen final : public Screen {
    public:
        RecordingScreen(PassReads& owner, Screen& screen) : owner_(owner), screen_(screen) {}
        Size screenSize() override { return screen_.screenSize(); }
        Rect workArea() override { return screen_.workArea(); }
        Rgb pixel(Point screen) override;
        void capture(const Rect& screen, Image& out) override;
        Rgb systemColour(int index) override { return screen_.systemColour(index); }

    private:
        PassReads& owner_;
        Screen& screen_;
    };

    class RecordingInput final : public Input {
    public:
        RecordingInput(PassReads& owner, Input& input) : owner_(owner), input_(input) {}
        void postKey(WindowId target, int virtualKey, bool down, int heldModifiers,
                     bool waitForTarget) override {
            input_.postKey(target, virtualKey, down, heldModifiers, waitForTarget);
        }
        void postMouseButton(WindowId target, int button, bool down, Point client, int heldModifiers,
                             bool waitForTarget) override {
            input_.postMouseButton(target, button, down, client, heldModifiers, waitForTarget);
        }
        void inject(const std::vector<InputRecord>& records) override { input_.inject(records); }
        Point cursorPos() override;
        void setCursorPos(Point screen) override;
        bool isKeyDown(int virtualKey) override;
        bool isKeyDownAlone(int virtualKey) override;
        int virtualKeyForChar(char32_t ch) override { return input_.virtualKeyForChar(ch); }
        bool hasKey(int virtualKey) override { return input_.hasKey(virtualKey); }
        std::string keyText(int virtualKey, bool shift) override { return input_.keyText(virtualKey, shift); }

    private:
        void asked() {
            if (owner_.recording()) owner_.markUnwatched();
        }
        PassReads& owner_;
        Input& input_;
    };

    RecordingScreen screen_;
    RecordingInput input_;
    std::atomic<std::thread::id> recorder_{};
    // Touched by the recording thread only.
    std::vector<Rect> rects_;
    bool unwatched_ = false;
    std::optional<PlacedWindow> sendTo_;
};

}  // namespace quill
