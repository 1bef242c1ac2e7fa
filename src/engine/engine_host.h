#pragma once

// What the engine needs from the window (or console) that owns it. The owner implements it;
// the engine calls it from its worker thread, and from the owner's thread when a status hot
// key runs a Group there. A synchronous call that arrives on the owner's own thread must be
// handled directly, never through a blocking queue (that would deadlock).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "conditions/area_scan_condition.h"

namespace quill {

// What the frame of an area-scan Group shows and where.
struct AreaScanFrameRequest {
    Rect screenRect;          // the scan rectangle, in screen coordinates
    std::string description;  // the Group's Description, shown in the title strip
    // The frame's close button: the condition frees the frame and goes on scanning without it.
    std::function<void()> close;
};

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Sending began. The worker waits until the owner has handled it.
    virtual void engineStarted() = 0;
    // An Action is about to be pressed; the worker waits until the owner has handled it.
    virtual void actionSent(std::uint32_t code, int modifiers) = 0;
    // Asks the owner to stop sending (and come to the front); posted, never waited for.
    // reason is the text of the error that ended sending, empty when none did.
    virtual void requestStop(bool bringToFront, const std::string& reason) = 0;
    // A status hot key performed by an Action; posted to the owner's thread.
    virtual void postStatusHotKey(int id) = 0;
    // The Send To text and instance number as the owner shows them now; thread-safe.
    virtual std::string sendToText() = 0;
    virtual int sendToInstance() = 0;
    // The button that opens the status hot key editor; posted.
    virtual void setHotKeyEditorEnabled(bool enabled) = 0;
    // An Action sent by input synthesis was skipped because the Send To window is not the
    // active window; posted, never waited for.
    virtual void waitingForActiveWindow() {}

    // A warning for the user with one OK button; called on the owner's thread (Start), which
    // it may block until the user answers.
    virtual void showWarning(const std::string& text) = 0;
    // Handles the owner's pending events once, without blocking. Stop calls it between its
    // 10 ms checks while it waits for the worker, whose last synchronous calls need the owner.
    virtual void processEvents() = 0;

    // Called first on the worker thread: the owner may raise the calling thread's priority
    // there. Best effort; a refusal is ignored.
    virtual void workerThreadStarted() {}
    // The frame that marks an area-scan rectangle on screen, made on the owner's thread at
    // Start when the Group's settings ask for it; none for an owner that shows no windows.
    virtual std::unique_ptr<AreaScanFrame> createAreaScanFrame(const AreaScanFrameRequest& /*request*/) {
        return nullptr;
    }
};

}  // namespace quill
