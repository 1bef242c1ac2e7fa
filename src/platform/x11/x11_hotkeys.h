#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/platform.h"
#include "platform/x11/keyboard_map.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

// Global hot keys as passive key grabs on the root window, on a connection of their own.
class X11HotKeys final : public HotKeys {
public:
    explicit X11HotKeys(XConnection& connection);
    ~X11HotKeys() override;

    bool registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey, std::string& error) override;
    bool unregisterHotKey(HotKeySink* sink, int id, std::string& error) override;
    void dispatchPending() override;
    // Readable when presses may be pending: it watches the connection's socket and also wakes when
    // an event was already read into Xlib's queue by a registration, which the socket cannot show.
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
    void wakeIfQueued();

    XConnection& c_;
    KeyboardMap map_;
    std::vector<Registration> registrations_;
    int epollFd_ = -1;
    int wakeFd_ = -1;
};

}  // namespace quill::x11
