#pragma once

#include <X11/Xlib.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/x11/keyboard_map.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

// Global hot keys as passive key grabs on the root window, on a connection of their own. A grab
// freezes the keyboard at its press; a thread of its own takes each press at once and ends the
// grab, so the keys behind it (the engine's XTest keys among them) go on to the focus window
// whatever the owner's thread is doing, and the press waits for the owner's dispatch.
class X11HotKeys final : public HotKeys {
public:
    explicit X11HotKeys(XConnection& connection);
    ~X11HotKeys() override;

    bool registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey, std::string& error) override;
    bool unregisterHotKey(HotKeySink* sink, int id, std::string& error) override;
    void dispatchPending() override;
    // Readable while presses are waiting for dispatchPending.
    int eventDescriptor() override;

private:
    struct Registration {
        HotKeySink* sink;
        int id;
        KeyCode keycode;
        unsigned modifiers;  // X modifier mask
    };

    std::vector<unsigned> lockVariants() const;
    void ungrab(KeyCode keycode, unsigned modifiers);
    void readPresses();
    // With the lock: reads what the connection holds and ends the grab of each press.
    void takeEvents();
    // A round trip may leave events in Xlib's queue, where the reader's poll cannot see them.
    void wakeReaderIfQueued();

    XConnection& c_;
    KeyboardMap map_;
    std::vector<Registration> registrations_;
    std::vector<std::pair<HotKeySink*, int>> presses_;  // taken, not yet dispatched
    bool stopping_ = false;
    int pressedFd_ = -1;  // counts taken presses
    int readerFd_ = -1;   // wakes the reader
    std::thread reader_;
};

}  // namespace quill::x11
