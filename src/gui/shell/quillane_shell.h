#pragma once

// What the main window works with, made before it and freed after it in the order the engine
// needs: the application settings, the hot key table, the engine's host, the hot key events
// and the engine itself. The program entry and the tests both start the window through it.

#include <memory>

#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/shell/engine_host_bridge.h"
#include "gui/shell/hot_key_bridge.h"
#include "gui/shell/main_window.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::gui {

class QuillaneShell {
public:
    QuillaneShell(const Platform& platform, Prompter& prompter, ShellOptions options);
    ~QuillaneShell();
    QuillaneShell(const QuillaneShell&) = delete;
    QuillaneShell& operator=(const QuillaneShell&) = delete;

    MainWindow& window() { return *window_; }
    TSettingsIO_Quillane& settings() { return settings_; }
    TSenders& engine() { return *engine_; }
    HotKeyRegistered& hotKeyRegistered() { return registered_; }
    HotKeyBridge& hotKeys() { return hotKeys_; }

private:
    Platform platform_;
    TSettingsIO_Quillane settings_;
    HotKeyRegistered registered_;
    QtEngineHost host_;
    HotKeyBridge hotKeys_;
    std::unique_ptr<TSenders> engine_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace quill::gui
