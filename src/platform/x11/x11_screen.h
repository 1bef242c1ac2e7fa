#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/x11/pixel_format.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

class SharedImage;

// Reads what is visible on the screen from the root window.
class X11Screen final : public Screen {
public:
    explicit X11Screen(XConnection& connection);
    ~X11Screen() override;

    Size screenSize() override;
    Rect workArea() override;
    Rgb pixel(Point screen) override;
    void capture(const Rect& screen, Image& out) override;
    Rgb systemColour(int index) override;

    // Captures of at least this many pixels travel through MIT-SHM where the server offers it;
    // a very large value turns shared memory off.
    void setSharedMemoryThreshold(long pixels) {
        std::lock_guard lock(c_.mutex());
        shmThreshold_ = pixels;
    }
    bool sharedMemoryAvailable();

private:
    void captureLocked(const Rect& screen, Image& out);
    bool readInto(const Rect& area, Image& out, int outX, int outY);
    void refreshSize();

    XConnection& c_;
    PixelFormat format_;
    std::unique_ptr<SharedImage> shared_;
    Size size_;
    long shmThreshold_ = 4096;
};

}  // namespace quill::x11
