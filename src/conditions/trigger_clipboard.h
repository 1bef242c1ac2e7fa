#pragma once

// The one-pixel copy buffer that Copy and Paste of every Trigger Pixel(s) dialog share. The
// program creates one at start and hands it to each dialog, so it outlives them all.

#include "conditions/trigger_pixel_record.h"

namespace quill {

class TriggerClipboard {
public:
    // Empty: all flags off, (0, 0), clNone, offsets and radius 0, no rectangle.
    TriggerClipboard() : pixel_(false, false, false, 0, 0, clNone, 0, 0, 0, Rect{}) {}

    bool Filled() const { return filled_; }
    const TColorData& Pixel() const { return pixel_; }

    // The cached bounds of the copy start afresh: they belong to the pixel they were cached for.
    void Copy(const TColorData& pixel) {
        pixel_ = pixel;
        pixel_.cdRGB1 = {};
        pixel_.cdRGB2 = {};
        filled_ = true;
    }

private:
    TColorData pixel_;
    bool filled_ = false;
};

}  // namespace quill
