#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/x11/pixel_format.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

class SharedImage;

// Reads what is visible on the screen: from the root window, or, where the root has no pixels (a
// rootless XWayland), from the top-level windows themselves.
class X11Screen final : public Screen {
public:
    explicit X11Screen(XConnection& connection);
    ~X11Screen() override;

    Size screenSize() override;
    Rect workArea() override;
    Rgb pixel(Point screen) override;
    void capture(const Rect& screen, Image& out) override;
    Rgb systemColour(int index) override;
    // Watches the root, or the windows a rootless XWayland is read from.
    std::unique_ptr<ScreenWatch> watchChanges() override;

    // Captures of at least this many pixels travel through MIT-SHM where the server offers it;
    // a very large value turns shared memory off.
    void setSharedMemoryThreshold(long pixels) {
        std::lock_guard lock(c_.mutex());
        shmThreshold_ = pixels;
    }
    bool sharedMemoryAvailable();
    // Whether reads come from the top-level windows rather than the root.
    bool readsWindows() const { return windowReads_; }

private:
    void captureLocked(const Rect& screen, Image& out);
    // Reads `area` of the drawable (inside it) into `out` at (outX, outY).
    bool readInto(Drawable drawable, bool screenDepth, const Rect& area, Image& out, int outX, int outY);
    void readFromWindows(const Rect& screen, const Rect& visible, Image& out);
    void refreshSize();

    XConnection& c_;
    PixelFormat format_;
    std::unique_ptr<SharedImage> shared_;
    Size size_;
    long shmThreshold_ = 4096;
    int depth_ = 0;
    std::vector<Window> topLevelsLastTime_;
    bool windowReads_ = false;
};

}  // namespace quill::x11
