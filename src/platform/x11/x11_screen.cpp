#include "platform/x11/x11_screen.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/x11/screen_damage.h"
#include "platform/x11/shared_image.h"
#include "platform/x11/system_palette.h"
#include "platform/x11/window_damage.h"
#include "platform/x11/window_tree.h"
#include "platform/x11/x_error_trap.h"
#include "platform/x11/x_properties.h"
#include "platform/x11/xwayland.h"

namespace quill::x11 {

namespace {
constexpr long long kMaxCaptureSide = 1 << 15;
}  // namespace

X11Screen::X11Screen(XConnection& connection)
    : c_(connection), format_(DefaultVisual(connection.display(), connection.screen())) {
    Display* d = c_.display();
    shared_ = std::make_unique<SharedImage>(d, DefaultVisual(d, c_.screen()), DefaultDepth(d, c_.screen()));
    size_ = {DisplayWidth(d, c_.screen()), DisplayHeight(d, c_.screen())};
    depth_ = DefaultDepth(d, c_.screen());
    windowReads_ = !rootReadable(d, c_.root());
}

X11Screen::~X11Screen() = default;

void X11Screen::refreshSize() {
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    ErrorTrap trap(c_.display());
    if (XGetGeometry(c_.display(), c_.root(), &root, &x, &y, &width, &height, &border, &depth) &&
        !trap.failed())
        size_ = {static_cast<int>(width), static_cast<int>(height)};
}

std::unique_ptr<ScreenWatch> X11Screen::watchChanges() {
    if (windowReads_) return WindowDamage::watch(c_);
    return ScreenDamage::watch(c_);
}

Size X11Screen::screenSize() {
    std::lock_guard lock(c_.mutex());
    if (!c_.lost()) refreshSize();
    return size_;
}

Rect X11Screen::workArea() {
    std::lock_guard lock(c_.mutex());
    Rect screen{0, 0, size_.width, size_.height};
    if (c_.lost()) return screen;
    Display* d = c_.display();
    auto areas = longProperty(d, c_.root(), c_.atoms().netWorkArea, XA_CARDINAL);
    if (!areas || areas->size() < 4) return screen;
    std::size_t desktop = 0;
    if (auto current = longProperty(d, c_.root(), c_.atoms().netCurrentDesktop, XA_CARDINAL);
        current && !current->empty() && ((*current)[0] + 1) * 4 <= areas->size())
        desktop = (*current)[0];
    auto value = [&](std::size_t i) {
        return static_cast<int>(static_cast<long>((*areas)[desktop * 4 + i]));
    };
    Rect area{value(0), value(1), value(0) + value(2), value(1) + value(3)};
    area.left = std::clamp(area.left, 0, size_.width);
    area.top = std::clamp(area.top, 0, size_.height);
    area.right = std::clamp(area.right, area.left, size_.width);
    area.bottom = std::clamp(area.bottom, area.top, size_.height);
    return area.isEmpty() ? screen : area;
}

bool X11Screen::sharedMemoryAvailable() {
    std::lock_guard lock(c_.mutex());
    return shared_->usable();
}

bool X11Screen::readInto(Drawable drawable, bool screenDepth, const Rect& area, Image& out, int outX,
                         int outY) {
    Display* d = c_.display();
    const int width = area.width(), height = area.height();
    XImage* image = nullptr;
    XImage* owned = nullptr;
    // A shared image has the screen's depth; a window of another depth is read plainly.
    if (screenDepth && static_cast<long>(width) * height >= shmThreshold_)
        image = shared_->get(drawable, area.left, area.top, width, height);
    if (!image) {
        ErrorTrap trap(d);
        owned = XGetImage(d, drawable, area.left, area.top, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!owned || trap.failed()) {
            if (owned) XDestroyImage(owned);
            return false;
        }
        image = owned;
    }
    for (int row = 0; row < height; ++row) {
        std::size_t offset = static_cast<std::size_t>(outY + row) * static_cast<std::size_t>(out.width) +
                             static_cast<std::size_t>(outX);
        format_.convertRow(image, row, out.pixels.data() + offset);
    }
    if (owned) XDestroyImage(owned);
    return true;
}

void X11Screen::readFromWindows(const Rect& screen, const Rect& visible, Image& out) {
    // The windows that show in the rectangle, topmost first, down to the first that fills it: in
    // the common case one window, one read. Lower ones are read first and covered by higher ones.
    struct Showing {
        Window window;
        Rect part;  // screen coordinates
        Point origin;
        bool screenDepth;
    };
    std::vector<Showing> showing;
    for (const RootChild& top : rootChildrenTopFirst(c_.display(), c_.root(), false, topLevelsLastTime_)) {
        if (!top.inputOutput || top.mapping.mapState != IsViewable) continue;
        const Rect part{std::max(visible.left, top.area.left), std::max(visible.top, top.area.top),
                        std::min(visible.right, top.area.right), std::min(visible.bottom, top.area.bottom)};
        if (part.isEmpty()) continue;
        showing.push_back({top.window, part, Point{top.area.left, top.area.top}, top.depth == depth_});
        if (part == visible) break;
    }
    for (auto it = showing.rbegin(); it != showing.rend(); ++it) {
        const Rect inWindow{it->part.left - it->origin.x, it->part.top - it->origin.y,
                            it->part.right - it->origin.x, it->part.bottom - it->origin.y};
        // A window that went meanwhile leaves its part unread.
        readInto(it->window, it->screenDepth, inWindow, out, it->part.left - screen.left,
                 it->part.top - screen.top);
    }
}

Rgb X11Screen::pixel(Point screen) {
    std::lock_guard lock(c_.mutex());
    // Checked here, so that the one-pixel rectangle below cannot overflow.
    if (screen.x < 0 || screen.y < 0 || screen.x >= size_.width || screen.y >= size_.height)
        return kUnreadablePixel;
    Image one;
    captureLocked(Rect{screen.x, screen.y, screen.x + 1, screen.y + 1}, one);
    return one.pixels.empty() ? kUnreadablePixel : one.pixels[0];
}

void X11Screen::capture(const Rect& screen, Image& out) {
    std::lock_guard lock(c_.mutex());
    captureLocked(screen, out);
}

void X11Screen::captureLocked(const Rect& screen, Image& out) {
    // Sizes are computed wide, so that absurd rectangles give an empty image instead of overflowing.
    const long long wide = static_cast<long long>(screen.right) - screen.left;
    const long long high = static_cast<long long>(screen.bottom) - screen.top;
    const bool sane = wide > 0 && high > 0 && wide <= kMaxCaptureSide && high <= kMaxCaptureSide;
    const int width = sane ? static_cast<int>(wide) : 0, height = sane ? static_cast<int>(high) : 0;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kUnreadablePixel);
    if (out.pixels.empty() || c_.lost()) return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Rect visible{std::max(screen.left, 0), std::max(screen.top, 0), std::min(screen.right, size_.width),
                     std::min(screen.bottom, size_.height)};
        if (visible.isEmpty()) return;
        if (windowReads_) {
            readFromWindows(screen, visible, out);
            return;
        }
        if (readInto(c_.root(), true, visible, out, visible.left - screen.left, visible.top - screen.top))
            return;
        // The screen may have changed size under us: learn the new size and clip again, once.
        refreshSize();
    }
}

Rgb X11Screen::systemColour(int index) {
    return systemPaletteColour(index);
}

}  // namespace quill::x11
