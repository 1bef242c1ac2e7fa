#pragma once

// Global hot keys on sway: each one a binding whose command is "nop quillane-hotkey <tag>",
// made over the IPC and fired by the binding events of a second, subscribed connection.

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/wayland/sway_ipc.h"

namespace quill {

class SwayHotKeys final : public HotKeys {
public:
    // nullptr when $SWAYSOCK is unset or sway does not answer.
    static std::unique_ptr<SwayHotKeys> connect();
    // Over a connection for commands and one subscribed to binding events.
    SwayHotKeys(std::unique_ptr<SwayIpc> commands, std::unique_ptr<SwayIpc> events);
    // Removes the bindings it made.
    ~SwayHotKeys() override;

    bool registerHotKey(HotKeySink* sink, int id, int modifiers, int virtualKey, std::string& error) override;
    bool unregisterHotKey(HotKeySink* sink, int id, std::string& error) override;
    void dispatchPending() override;
    // The subscribed connection's socket.
    int eventDescriptor() override;

private:
    struct Registration {
        HotKeySink* sink;
        int id;
        std::string combination;  // empty for modifiers without a key: nothing is bound
        std::string command;      // the binding's command, which its events carry
    };

    std::unique_ptr<SwayIpc> commands_;
    std::unique_ptr<SwayIpc> events_;
    std::vector<Registration> registrations_;
    std::string commandPrefix_;  // tells this program's bindings from another instance's
};

// A hot key as sway's bindsym writes it ("Ctrl+Alt+Shift+k"); empty for a virtual key that no
// keysym stands for.
std::string SwayCombination(int modifiers, int virtualKey);
// Whether a sway configuration's default mode binds the combination (bindsym lines and blocks,
// its variables expanded; key names compared as sway does, ignoring case).
bool SwayConfigBinds(const std::string& config, const std::string& combination);

}  // namespace quill
