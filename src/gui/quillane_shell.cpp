#include "gui/quillane_shell.h"

namespace quill::gui {

QuillaneShell::QuillaneShell(const Platform& APlatform, Prompter& APrompter, ShellOptions AOptions)
    : FPlatform(APlatform),
      FRegistered(APlatform.hotKeys, APlatform.input),
      FHotKeys(APlatform.hotKeys),
      FEngine(std::make_unique<TSenders>(FPlatform, FHost, FRegistered, FHotKeys)),
      FWindow(std::make_unique<MainWindow>(MainWindowDeps{FPlatform, FSettings, *FEngine, FRegistered, FHost,
                                                          FHotKeys, APrompter, std::move(AOptions)})) {}

QuillaneShell::~QuillaneShell() {
    // The window stops the engine and lets go of the host first.
    FWindow.reset();
    FEngine.reset();
}

}  // namespace quill::gui
