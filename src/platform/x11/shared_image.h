#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstddef>

namespace quill::x11 {

// A shared-memory segment attached to the server, through which large captures travel without
// being copied over the socket. Grows as captures grow; one per connection. A server running as
// another user (XWayland started by the compositor) cannot attach our private System V segment;
// it gets a memory file passed over the socket instead, where it takes one (MIT-SHM 1.2).
class SharedImage {
public:
    SharedImage(Display* display, Visual* visual, int depth);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // Whether the server offers MIT-SHM and accepted the segment so far.
    bool usable() const { return usable_; }
    // Reads a rectangle of the drawable (which must lie inside it) into the segment; the image stays
    // valid until the next call. nullptr when shared memory cannot serve.
    XImage* get(Drawable drawable, int x, int y, int width, int height);

private:
    bool ensureSegment(std::size_t bytes);
    bool attachSysV(std::size_t bytes);
    bool attachMemfd(std::size_t bytes);
    void releaseSegment();
    void releaseImage();

    Display* display_;
    Visual* visual_;
    int depth_;
    bool usable_ = false;
    XShmSegmentInfo info_{};
    std::size_t capacity_ = 0;
    // A memory file passed to the server rather than a System V segment.
    bool mapped_ = false;
    bool sysVRefused_ = false;
    XImage* image_ = nullptr;
};

}  // namespace quill::x11
