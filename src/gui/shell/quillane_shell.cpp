#include "gui/shell/quillane_shell.h"

namespace quill::gui {

QuillaneShell::QuillaneShell(const Platform& platform, Prompter& prompter, ShellOptions options)
    : platform_(platform),
      registered_(platform.hotKeys, platform.input),
      hotKeys_(platform.hotKeys),
      engine_(std::make_unique<TSenders>(platform_, host_, registered_, hotKeys_)),
      window_(std::make_unique<MainWindow>(MainWindowDeps{platform_, settings_, *engine_, registered_, host_,
                                                          hotKeys_, prompter, std::move(options)})) {}

QuillaneShell::~QuillaneShell() {
    // The window stops the engine and lets go of the host first.
    window_.reset();
    engine_.reset();
}

}  // namespace quill::gui
