#include "platform/fake/fake_desktop.h"

#include <algorithm>
#include <stdexcept>

namespace quill {

namespace {

constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>(r | (g << 8) | (b << 16));
}

// The classic system colour table of a fresh desktop, by index.
constexpr std::array<Rgb, 31> kDefaultSystemColours = {
    rgb(200, 200, 200), rgb(0, 0, 0),       rgb(153, 180, 209), rgb(191, 205, 219), rgb(240, 240, 240),
    rgb(255, 255, 255), rgb(100, 100, 100), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(180, 180, 180), rgb(244, 247, 252), rgb(171, 171, 171), rgb(0, 120, 215),   rgb(255, 255, 255),
    rgb(240, 240, 240), rgb(160, 160, 160), rgb(109, 109, 109), rgb(0, 0, 0),       rgb(0, 0, 0),
    rgb(255, 255, 255), rgb(105, 105, 105), rgb(227, 227, 227), rgb(0, 0, 0),       rgb(255, 255, 225),
    rgb(0, 0, 0),       rgb(0, 102, 204),   rgb(185, 209, 234), rgb(215, 228, 242), rgb(0, 120, 215),
    rgb(240, 240, 240)};

}  // namespace

FakeDesktop::FakeDesktop(Size screen)
    : screenSize_(screen),
      workArea_(Rect{0, 0, screen.width, screen.height}),
      systemColours_(kDefaultSystemColours) {}

Platform FakeDesktop::platform() {
    return Platform{*this, *this, *this, *this, *this, *this, *this};
}

// --- Windows, test side

void FakeDesktop::addWindow(WindowId id, std::string title, const Rect& clientOnScreen, WindowId parent,
                            Rgb fill) {
    std::lock_guard lock(mutex_);
    tree_.add(id, std::move(title), clientOnScreen, parent, fill);
    paintedLocked(clientOnScreen);
}

void FakeDesktop::removeWindow(WindowId id) {
    std::lock_guard lock(mutex_);
    tree_.remove(id);
    paintedEverythingLocked();
    if (!tree_.exists(foreground_)) foreground_ = kNoWindow;
}

void FakeDesktop::setTitle(WindowId id, std::string title) {
    std::lock_guard lock(mutex_);
    tree_.setTitle(id, std::move(title));
}

void FakeDesktop::setVisible(WindowId id, bool visible) {
    std::lock_guard lock(mutex_);
    tree_.setVisible(id, visible);
    paintedEverythingLocked();
}

void FakeDesktop::setMinimised(WindowId id, bool minimised) {
    std::lock_guard lock(mutex_);
    tree_.setMinimised(id, minimised);
    paintedEverythingLocked();
}

void FakeDesktop::setRestoreFails(WindowId id, bool fails) {
    std::lock_guard lock(mutex_);
    tree_.setRestoreFails(id, fails);
}

void FakeDesktop::moveWindow(WindowId id, Point clientOrigin) {
    std::lock_guard lock(mutex_);
    tree_.move(id, clientOrigin);
    paintedEverythingLocked();
}

void FakeDesktop::resizeWindow(WindowId id, Size size) {
    std::lock_guard lock(mutex_);
    tree_.resize(id, size);
    paintedEverythingLocked();
}

void FakeDesktop::raiseWindow(WindowId id) {
    std::lock_guard lock(mutex_);
    tree_.raise(id);
    paintedEverythingLocked();
}

void FakeDesktop::setForegroundWindow(WindowId id) {
    std::lock_guard lock(mutex_);
    if (id != kNoWindow && !tree_.exists(id)) throw std::invalid_argument("no such fake window");
    foreground_ = id;
}

void FakeDesktop::fillWindow(WindowId id, Rgb colour) {
    std::lock_guard lock(mutex_);
    tree_.fill(id, colour);
    paintedWindowLocked(id);
}

void FakeDesktop::fillWindowRect(WindowId id, const Rect& client, Rgb colour) {
    std::lock_guard lock(mutex_);
    tree_.fillRect(id, client, colour);
    if (const auto origin = tree_.origin(id))
        paintedLocked(Rect{client.left + origin->x, client.top + origin->y, client.right + origin->x,
                           client.bottom + origin->y});
}

void FakeDesktop::setWindowPixel(WindowId id, Point client, Rgb colour) {
    std::lock_guard lock(mutex_);
    tree_.setPixel(id, client, colour);
    if (const auto origin = tree_.origin(id))
        paintedLocked(Rect{client.x + origin->x, client.y + origin->y, client.x + origin->x + 1,
                           client.y + origin->y + 1});
}

// --- Windows

std::vector<WindowId> FakeDesktop::topLevelWindows() {
    std::lock_guard lock(mutex_);
    return tree_.topLevels();
}

bool FakeDesktop::isWindow(WindowId w) {
    std::lock_guard lock(mutex_);
    return tree_.exists(w);
}

bool FakeDesktop::isVisible(WindowId w) {
    std::lock_guard lock(mutex_);
    return tree_.isVisible(w);
}

std::string FakeDesktop::title(WindowId w) {
    std::lock_guard lock(mutex_);
    return tree_.title(w);
}

std::vector<WindowId> FakeDesktop::descendants(WindowId w) {
    std::lock_guard lock(mutex_);
    return tree_.descendants(w);
}

WindowId FakeDesktop::topLevelAncestor(WindowId w) {
    std::lock_guard lock(mutex_);
    return tree_.topLevelAncestor(w);
}

WindowId FakeDesktop::windowFromPoint(Point screen) {
    std::lock_guard lock(mutex_);
    if (!screenBounds().contains(screen)) return kNoWindow;
    return tree_.windowAt(screen);
}

WindowId FakeDesktop::foregroundWindow() {
    std::lock_guard lock(mutex_);
    return foreground_;
}

bool FakeDesktop::isMinimised(WindowId w) {
    std::lock_guard lock(mutex_);
    return tree_.isMinimised(w);
}

bool FakeDesktop::restore(WindowId w) {
    std::lock_guard lock(mutex_);
    if (!tree_.exists(w) || tree_.restoreFails(w)) return false;
    tree_.setMinimised(w, false);
    return true;
}

std::optional<Rect> FakeDesktop::clientRect(WindowId w) {
    std::lock_guard lock(mutex_);
    const auto size = tree_.size(w);
    if (!size) return std::nullopt;
    return Rect{0, 0, size->width, size->height};
}

Point FakeDesktop::clientToScreen(WindowId w, Point client) {
    std::lock_guard lock(mutex_);
    const auto origin = tree_.origin(w);
    if (!origin) return client;
    return Point{client.x + origin->x, client.y + origin->y};
}

std::vector<TitledWindow> FakeDesktop::visibleTopLevelWindows() {
    std::lock_guard lock(mutex_);
    ++windowLists_;
    std::vector<TitledWindow> result;
    for (WindowId w : tree_.topLevels())
        if (tree_.isVisible(w)) result.push_back({w, tree_.title(w), tree_.origin(w)});
    return result;
}

Point FakeDesktop::screenToClient(WindowId w, Point screen) {
    std::lock_guard lock(mutex_);
    const auto origin = tree_.origin(w);
    if (!origin) return screen;
    return Point{screen.x - origin->x, screen.y - origin->y};
}

void FakeDesktop::keepOffTaskBar(WindowId w) {
    std::lock_guard lock(mutex_);
    keptOffTaskBar_.push_back(w);
}

// --- Screen

void FakeDesktop::setScreenSize(Size size) {
    std::lock_guard lock(mutex_);
    screenSize_ = size;
    paintedEverythingLocked();
}

void FakeDesktop::setWorkArea(const Rect& area) {
    std::lock_guard lock(mutex_);
    workArea_ = area;
}

void FakeDesktop::setDesktopColour(Rgb colour) {
    std::lock_guard lock(mutex_);
    desktopColour_ = colour;
    paintedEverythingLocked();
}

void FakeDesktop::setSystemColour(int index, Rgb colour) {
    std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<int>(systemColours_.size()))
        throw std::invalid_argument("system colour index");
    systemColours_[static_cast<std::size_t>(index)] = colour;
}

int FakeDesktop::windowListCount() const {
    std::lock_guard lock(mutex_);
    return windowLists_;
}

std::vector<WindowId> FakeDesktop::keptOffTaskBar() const {
    std::lock_guard lock(mutex_);
    return keptOffTaskBar_;
}

int FakeDesktop::pixelReadCount() const {
    std::lock_guard lock(mutex_);
    return pixelReads_;
}

int FakeDesktop::captureCount() const {
    std::lock_guard lock(mutex_);
    return captures_;
}

std::optional<Rect> FakeDesktop::lastCaptureRect() const {
    std::lock_guard lock(mutex_);
    return lastCapture_;
}

void FakeDesktop::resetScreenCounters() {
    std::lock_guard lock(mutex_);
    pixelReads_ = 0;
    captures_ = 0;
    lastCapture_.reset();
}

void FakeDesktop::setScreenWatchMode(FakeScreenWatchMode mode) {
    std::lock_guard lock(mutex_);
    watchMode_ = mode;
}

std::size_t FakeDesktop::paintCount() const {
    std::lock_guard lock(mutex_);
    return paints_.size();
}

bool FakeDesktop::paintedSince(std::size_t count, const std::vector<Rect>& screen) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = count; i < paints_.size(); ++i) {
        for (const Rect& r : screen) {
            if (paints_[i].left < r.right && r.left < paints_[i].right && paints_[i].top < r.bottom &&
                r.top < paints_[i].bottom)
                return true;
        }
    }
    return false;
}

void FakeDesktop::paintedWindowLocked(WindowId id) {
    const auto origin = tree_.origin(id);
    const auto size = tree_.size(id);
    if (origin && size)
        paintedLocked(Rect{origin->x, origin->y, origin->x + size->width, origin->y + size->height});
}

void FakeDesktop::paintedEverythingLocked() {
    constexpr int kFar = 1 << 30;
    paintedLocked(Rect{-kFar, -kFar, kFar, kFar});
}

std::unique_ptr<ScreenWatch> FakeDesktop::watchChanges() {
    std::lock_guard lock(mutex_);
    if (watchMode_ == FakeScreenWatchMode::None) return nullptr;
    return std::make_unique<FakeScreenWatch>(*this, watchMode_);
}

Size FakeDesktop::screenSize() {
    std::lock_guard lock(mutex_);
    return screenSize_;
}

Rect FakeDesktop::workArea() {
    std::lock_guard lock(mutex_);
    return workArea_;
}

Rgb FakeDesktop::pixel(Point screen) {
    std::lock_guard lock(mutex_);
    ++pixelReads_;
    if (!screenBounds().contains(screen)) return kUnreadablePixel;
    return tree_.colourAt(screen).value_or(desktopColour_);
}

void FakeDesktop::capture(const Rect& screen, Image& out) {
    std::lock_guard lock(mutex_);
    ++captures_;
    lastCapture_ = screen;
    out.width = std::max(0, screen.width());
    out.height = std::max(0, screen.height());
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const Rect bounds = screenBounds();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const bool onScreen = bounds.contains(Point{screen.left + x, screen.top + y});
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                       static_cast<std::size_t>(x)] = onScreen ? desktopColour_ : kUnreadablePixel;
        }
    }
    tree_.paint(screen, bounds, out);
}

Rgb FakeDesktop::systemColour(int index) {
    std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<int>(systemColours_.size())) return 0;
    return systemColours_[static_cast<std::size_t>(index)];
}

}  // namespace quill
