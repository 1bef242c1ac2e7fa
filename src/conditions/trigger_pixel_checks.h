#pragma once

// Testing trigger pixels against the screen: one pixel, a radius search, and the And/Or/Not
// chain of a whole list.

#include <vector>

#include "conditions/condition_context.h"
#include "conditions/trigger_pixel_record.h"

namespace quill {

// The largest radius the dialog offers. A larger one in a damaged text is searched as this,
// so that one test cannot read billions of pixels.
constexpr int kMaxPixelRadius = 9;

// Reusable buffers of one list's tests.
struct PixelTestScratch {
    Image square;
};

// The pixel at the reference brightness, in range; radius > 0 searches the square.
bool TestTriggerPixel(const ConditionContext& context, TColorData& pixel, PixelTestScratch& scratch);

// Rows top to bottom, columns left to right; true at the first pixel in range. One capture.
bool TestPixelRadius(const ConditionContext& context, TColorData& pixel, PixelTestScratch& scratch);

// The list's chain, strictly left to right without precedence; false for an empty list.
// A pixel is read only when its value can change the running result (an And pixel after a
// false result or an Or pixel after a true one cannot), so the result is always that of
// reading every pixel.
bool EvaluatePixelList(const ConditionContext& context, std::vector<TColorData>& list,
                       PixelTestScratch& scratch);

}  // namespace quill
