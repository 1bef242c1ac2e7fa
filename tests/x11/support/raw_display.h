#pragma once

#include <X11/Xlib.h>

#include <string>

namespace quill::testing {

// A connection of the test's own, playing "another program" on the display.
class RawDisplay {
public:
    RawDisplay();
    ~RawDisplay();
    RawDisplay(const RawDisplay&) = delete;
    RawDisplay& operator=(const RawDisplay&) = delete;

    Display* get() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }

    Window createWindow(int x, int y, int width, int height, Window parent = None, bool map = true);
    void setProperty(Window w, const char* property, const char* type, const std::string& bytes);
    void sync() { XSync(display_, False); }
    bool windowManagerRuns();
    // Makes the window the active one: through the window manager when one runs, else by focus.
    void activate(Window w);
    void iconify(Window w);

private:
    Display* display_;
};

}  // namespace quill::testing
