#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/platform.h"

namespace quill::x11 {

// Converts the pixels of a ZPixmap image of the screen's visual to 0x00BBGGRR.
class PixelFormat {
public:
    explicit PixelFormat(const Visual* visual);

    Rgb convert(unsigned long pixel) const;
    // Writes one image row into `out` (width pixels).
    void convertRow(XImage* image, int row, Rgb* out) const;

private:
    struct Channel {
        unsigned long mask = 0;
        int shift = 0;
        int bits = 0;
        unsigned channel(unsigned long pixel) const;
    };
    Channel red_, green_, blue_;
    bool plain24_ = false;  // 8 bits per channel at 0xFF0000 / 0xFF00 / 0xFF
};

}  // namespace quill::x11
