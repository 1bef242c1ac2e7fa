#pragma once

// What the engine needs from the window (or console) that owns it. The owner implements it;
// the engine calls it from its worker thread, and from the owner's thread when a status hot
// key runs a Group there.

#include <cstdint>
#include <string>

namespace quill {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Sending began. The worker waits until the owner has handled it.
    virtual void engineStarted() = 0;
    // An Action is about to be pressed; the worker waits until the owner has handled it.
    virtual void actionSent(std::uint32_t code, int modifiers) = 0;
    // Asks the owner to stop sending (and come to the front); posted, never waited for.
    virtual void requestStop(bool bringToFront) = 0;
    // A status hot key performed by an Action; posted to the owner's thread.
    virtual void postStatusHotKey(int id) = 0;
    // The Send To text and instance number as the owner shows them now; thread-safe.
    virtual std::string sendToText() = 0;
    virtual int sendToInstance() = 0;
    // The button that opens the status hot key editor; posted.
    virtual void setHotKeyEditorEnabled(bool enabled) = 0;
};

}  // namespace quill
