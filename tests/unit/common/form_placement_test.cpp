#include <gtest/gtest.h>

#include "common/form_placement.h"

namespace quill {
namespace {

Rect at(int left, int top, int width, int height) {
    return Rect{left, top, left + width, top + height};
}

TEST(CentreForm, CentresOverTheControlOrTheWorkArea) {
    const Rect workArea = at(0, 0, 1000, 700);
    // Odd differences round the offset down.
    EXPECT_EQ(CentreForm(at(5, 5, 101, 100), at(200, 100, 300, 201), workArea), at(299, 150, 101, 100));
    EXPECT_EQ(CentreForm(at(5, 5, 200, 100), std::nullopt, workArea), at(400, 300, 200, 100));
    EXPECT_EQ(CentreForm(at(0, 0, 200, 100), std::nullopt, at(40, 30, 1000, 700)), at(440, 330, 200, 100));
}

TEST(KeepFormOnWorkArea, MovesTheFormBackInTheFixedOrder) {
    const Rect workArea = at(0, 0, 1000, 700);
    struct Case {
        Rect form;
        Rect work;
        Rect expected;
    };
    const Case cases[] = {
        {at(10, 10, 200, 100), workArea, at(10, 10, 200, 100)},      // already inside
        {at(900, 650, 200, 100), workArea, at(799, 599, 200, 100)},  // off right and bottom
        {at(-50, -20, 200, 100), workArea, at(1, 1, 200, 100)},      // off left and top
        {at(0, 0, 1200, 100), workArea, at(1, 0, 1200, 100)},        // wider: the left edge wins
        {at(0, 0, 1200, 100), at(40, 30, 1000, 700), at(41, 31, 1200, 100)},
        // The far-edge checks use the work area's size, not its right and bottom edges.
        {at(950, 0, 100, 50), at(40, 30, 1000, 700), at(899, 31, 100, 50)},
    };
    for (const auto& c : cases) {
        Rect got = KeepFormOnWorkArea(c.form, c.work);
        EXPECT_EQ(got, c.expected) << got.left << "," << got.top;
    }
}

}  // namespace
}  // namespace quill
