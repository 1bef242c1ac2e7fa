#pragma once

// The key test of the pointing dialogs (the trigger tester, the button wizard): a key with its
// modifiers posted to the Send To window, and waits that keep the dialog's events flowing and
// end at once when the dialog closes.

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/platform.h"

namespace quill::gui {

class TrialKeyPresser {
public:
    // target: the Send To window at the moment of each press.
    TrialKeyPresser(Input& input, Clock& clock, std::function<WindowId()> target);

    // Shift, Alt, Ctrl down as asked, the key down, a 100 ms wait, then all up in reverse.
    void PressTestKey(int virtualKey, bool shift, bool ctrl, bool alt);
    // One key event to the Send To window; a key the keyboard lacks is not posted.
    void PostTestKey(int virtualKey, bool down, int heldModifiers);
    // Processes the GUI's events in 10 ms steps for ms milliseconds of the platform clock, or
    // until Abort.
    void WaitProcessingMessages(std::uint32_t ms);
    // Ends a running wait; the next wait starts afresh.
    void Abort() { abort_ = true; }
    bool aborted() const { return abort_ || closed_; }
    // Ends a running wait and cuts every later one short: the dialog is going, and a worker
    // that presses keys must not start a full wait between the abort and its end.
    void Close() {
        closed_ = true;
        abort_ = true;
    }

private:
    Input& input_;
    Clock& clock_;
    std::function<WindowId()> target_;
    std::atomic<bool> abort_ = false;
    std::atomic<bool> closed_ = false;
};

}  // namespace quill::gui
