#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstddef>

namespace quill::x11 {

// A shared-memory segment attached to the server, through which large captures travel without
// being copied over the socket. Grows as captures grow; one per connection.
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
    void releaseSegment();
    void releaseImage();

    Display* display_;
    Visual* visual_;
    int depth_;
    bool usable_ = false;
    XShmSegmentInfo info_{};
    std::size_t capacity_ = 0;
    XImage* image_ = nullptr;
};

}  // namespace quill::x11
