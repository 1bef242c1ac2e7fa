#pragma once

// The program's entry over the desktop of the X display: the application, the main window,
// the event loop. Returns the process's exit status.
int RunQuillaneGui(int argc, char** argv);
