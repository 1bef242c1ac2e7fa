#include <gtest/gtest.h>

#include "common/client_pixel.h"

namespace quill {
namespace {

// One window whose client origin lies at (100, 50) on a 200 x 100 screen.
class OneWindow : public Windows {
public:
    std::vector<WindowId> topLevelWindows() override { return {7}; }
    bool isWindow(WindowId w) override { return w == 7; }
    bool isVisible(WindowId) override { return true; }
    std::string title(WindowId) override { return "T"; }
    std::vector<WindowId> descendants(WindowId) override { return {}; }
    WindowId topLevelAncestor(WindowId w) override { return w; }
    WindowId windowFromPoint(Point) override { return 7; }
    WindowId foregroundWindow() override { return 7; }
    bool isMinimised(WindowId) override { return false; }
    bool restore(WindowId) override { return true; }
    std::optional<Rect> clientRect(WindowId) override { return Rect{0, 0, 50, 50}; }
    Point clientToScreen(WindowId, Point p) override { return {p.x + 100, p.y + 50}; }
    Point screenToClient(WindowId, Point p) override { return {p.x - 100, p.y - 50}; }
    void keepOffTaskBar(WindowId) override {}
};

class GradientScreen : public Screen {
public:
    Size screenSize() override { return {200, 100}; }
    Rect workArea() override { return {0, 0, 200, 100}; }
    Rgb pixel(Point p) override {
        if (p.x < 0 || p.y < 0 || p.x >= 200 || p.y >= 100) return kUnreadablePixel;
        return static_cast<Rgb>(p.x) | static_cast<Rgb>(p.y) << 8;
    }
    void capture(const Rect&, Image&) override {}
    Rgb systemColour(int) override { return 0; }
};

TEST(ReadClientPixel, ReadsTheScreenAtTheTranslatedPoint) {
    OneWindow windows;
    GradientScreen screen;
    EXPECT_EQ(ReadClientPixel(windows, screen, 7, 3, 4), 103u | 54u << 8);
    EXPECT_EQ(ReadClientPixel(windows, screen, 7, -101, 0), kUnreadablePixel);
    EXPECT_EQ(ReadClientPixel(windows, screen, 7, 100, 0), kUnreadablePixel);
}

TEST(ReadClientPixel, AnOriginTheLookupLearntStandsForTheTranslation) {
    OneWindow windows;  // would say (100, 50)
    GradientScreen screen;
    const PlacedWindow placed(7, Point{20, 30});
    EXPECT_EQ(ReadClientPixel(windows, screen, placed, 3, 4), 23u | 34u << 8);
    EXPECT_EQ(placed.ToScreen(windows, Point{-20, -30}), (Point{0, 0}));
}

}  // namespace
}  // namespace quill
