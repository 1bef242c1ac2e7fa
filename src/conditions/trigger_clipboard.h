#pragma once

// The one-pixel copy buffer that Copy and Paste of every Trigger Pixel(s) dialog share. The
// program creates one at start and hands it to each dialog, so it outlives them all.

#include "conditions/color_data.h"

namespace quill {

class TriggerClipboard {
public:
    // Empty: all flags off, (0, 0), clNone, offsets and radius 0, no rectangle.
    TriggerClipboard() : FPixel(false, false, false, 0, 0, clNone, 0, 0, 0, Rect{}) {}

    bool Filled() const { return FFilled; }
    const TColorData& Pixel() const { return FPixel; }

    // The cached bounds of the copy start afresh: they belong to the pixel they were cached for.
    void Copy(const TColorData& APixel) {
        FPixel = APixel;
        FPixel.FCD_RGB1 = {};
        FPixel.FCD_RGB2 = {};
        FFilled = true;
    }

private:
    TColorData FPixel;
    bool FFilled = false;
};

}  // namespace quill
