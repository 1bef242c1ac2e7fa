#pragma once

// What every program entry that shows the shell does around its desktop: the Qt platform it
// asks for, the application's name and icon, the shell's options from the command line, and
// the report when no desktop could be reached.

#include <memory>
#include <string>

#include "platform/platform.h"

class QWidget;

namespace quill::gui {

class Prompter;
class QuillaneShell;

// Before the QApplication exists: the program drives X11 windows, so its own window is one too
// (also under XWayland), which lets the window lookups recognise it.
void PreferXcbPlatform();

// The X11 window of a Qt window where Qt shows its windows on X11; kNoWindow elsewhere.
WindowId X11WindowOf(const QWidget& window);

// The shell over platform, with the application set up; null when it could not start (it has
// told the user why).
std::unique_ptr<QuillaneShell> StartShell(const Platform& platform, Prompter& prompter, int argc,
                                          char** argv);

// The reason on standard error and, where a Wayland session can show one, in a message box.
// Returns the exit status.
int ReportNoDesktop(int argc, char** argv, const std::string& reason);

}  // namespace quill::gui
