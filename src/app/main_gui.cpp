// quillane: the desktop program.
#include "gui/gui_main.h"

int main(int argc, char** argv) { return RunQuillaneGui(argc, argv); }
