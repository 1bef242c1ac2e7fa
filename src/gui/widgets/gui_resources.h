#pragma once

#include <QIcon>

namespace quill::gui {

// Registers the program's built-in files (hint texts, manual, icon). The GUI is a static
// library, so its resources are registered by a call rather than by the linker; repeated
// calls do nothing.
void EnsureGuiResources();

// The program's icon, for its windows.
QIcon ProgramIcon();

}  // namespace quill::gui
