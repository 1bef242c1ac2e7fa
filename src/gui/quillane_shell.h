#pragma once

// What the main window works with, made before it and freed after it in the order the engine
// needs: the application settings, the hot key table, the engine's host, the hot key events
// and the engine itself. The program entry and the tests both start the window through it.

#include <memory>

#include "config/settings_io_quillane.h"
#include "engine/senders.h"
#include "gui/engine_host_bridge.h"
#include "gui/hot_key_bridge.h"
#include "gui/main_window.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::gui {

class QuillaneShell {
public:
    QuillaneShell(const Platform& APlatform, Prompter& APrompter, ShellOptions AOptions);
    ~QuillaneShell();
    QuillaneShell(const QuillaneShell&) = delete;
    QuillaneShell& operator=(const QuillaneShell&) = delete;

    MainWindow& window() { return *FWindow; }
    TSettingsIO_Quillane& settings() { return FSettings; }
    TSenders& engine() { return *FEngine; }
    HotKeyRegistered& hotKeyRegistered() { return FRegistered; }
    HotKeyBridge& hotKeys() { return FHotKeys; }

private:
    Platform FPlatform;
    TSettingsIO_Quillane FSettings;
    HotKeyRegistered FRegistered;
    QtEngineHost FHost;
    HotKeyBridge FHotKeys;
    std::unique_ptr<TSenders> FEngine;
    std::unique_ptr<MainWindow> FWindow;
};

}  // namespace quill::gui
