#include "platform/wayland/native_windows.h"

#include <algorithm>

#include "platform/wayland/wayland_connection.h"

namespace quill {

std::unique_ptr<NativeWindows> NativeWindows::open() {
    auto connection = WaylandConnection::connect();
    if (!connection) return nullptr;
    auto toplevels = WlrToplevels::create(*connection);
    auto ipc = SwayIpc::connect();
    auto events = SwayIpc::connect();
    if (!toplevels || !ipc || !events || !events->subscribe(R"(["window","workspace"])")) return nullptr;
    return std::unique_ptr<NativeWindows>(
        new NativeWindows(std::move(connection), std::move(toplevels), std::move(ipc), std::move(events)));
}

NativeWindows::NativeWindows(std::unique_ptr<WaylandConnection> connection,
                             std::unique_ptr<WlrToplevels> toplevels, std::unique_ptr<SwayIpc> ipc,
                             std::unique_ptr<SwayIpc> events)
    : connection_(std::move(connection)),
      toplevels_(std::move(toplevels)),
      ipc_(std::move(ipc)),
      events_(std::move(events)) {}

NativeWindows::~NativeWindows() {
    // The toplevel objects belong to the connection: gone before it.
    toplevels_.reset();
}

const std::vector<NativeView>& NativeWindows::look(bool afresh) {
    afresh = afresh || !looked_;
    const bool listChanged = toplevels_->update(afresh);
    // A hang-up of the event connection leaves nothing to tell a change: read every time then.
    const auto events = events_->dropEvents();
    const auto now = std::chrono::steady_clock::now();
    if (!afresh && !listChanged && events == std::size_t{0} && now - treeReadAt_ < kTreeAge) return views_;
    const auto toplevels = toplevels_->toplevels();
    // Read after the list's events were taken in, the tree is never the older of the two.
    std::vector<SwayView> tree;
    if (!toplevels.empty()) {
        tree = ipc_->views();
        ++treeReads_;
    }
    looked_ = true;
    treeReadAt_ = now;
    views_ = PairNativeViews(toplevels, std::move(tree));
    return views_;
}

std::optional<NativeView> NativeWindows::find(WindowId w) {
    if (!IsNativeWindow(w)) return std::nullopt;
    // A window made or changed just now may not have reached the kept state: ask once afresh.
    for (const bool afresh : {false, true})
        for (const NativeView& v : look(afresh))
            if (v.id == w) return v;
    return std::nullopt;
}

std::vector<WindowId> NativeWindows::topLevelWindows() {
    std::lock_guard lock(mutex_);
    std::vector<WindowId> ids;
    for (const NativeView& v : look()) ids.push_back(v.id);
    return ids;
}

bool NativeWindows::isWindow(WindowId w) {
    std::lock_guard lock(mutex_);
    return find(w).has_value();
}

// A native toplevel is mapped for as long as it is listed; one on another workspace is still
// there to be found, as a window on another virtual desktop is.
bool NativeWindows::isVisible(WindowId w) {
    return isWindow(w);
}

std::string NativeWindows::title(WindowId w) {
    std::lock_guard lock(mutex_);
    const auto v = find(w);
    return v ? v->title : std::string();
}

WindowId NativeWindows::topLevelAncestor(WindowId w) {
    return isWindow(w) ? w : kNoWindow;
}

WindowId NativeWindows::windowFromPoint(Point screen) {
    std::lock_guard lock(mutex_);
    const auto& views = look();
    // The tree lists floating windows after the tiled ones they float over.
    const auto hit = std::find_if(views.rbegin(), views.rend(), [&](const NativeView& v) {
        return v.visible && v.content.contains(screen);
    });
    return hit == views.rend() ? kNoWindow : hit->id;
}

WindowId NativeWindows::foregroundWindow() {
    std::lock_guard lock(mutex_);
    for (const NativeView& v : look())
        if (v.activated) return v.id;
    return kNoWindow;
}

bool NativeWindows::isMinimised(WindowId w) {
    std::lock_guard lock(mutex_);
    const auto v = find(w);
    return v && v->minimised;
}

bool NativeWindows::restore(WindowId w) {
    std::lock_guard lock(mutex_);
    const auto v = find(w);
    return v && toplevels_->activate(v->toplevel);
}

std::optional<Rect> NativeWindows::clientRect(WindowId w) {
    std::lock_guard lock(mutex_);
    const auto v = find(w);
    if (!v) return std::nullopt;
    return Rect{0, 0, v->content.width(), v->content.height()};
}

Point NativeWindows::clientToScreen(WindowId w, Point client) {
    std::lock_guard lock(mutex_);
    const auto v = find(w);
    return v ? Point{v->content.left + client.x, v->content.top + client.y} : client;
}

Point NativeWindows::screenToClient(WindowId w, Point screen) {
    std::lock_guard lock(mutex_);
    const auto v = find(w);
    return v ? Point{screen.x - v->content.left, screen.y - v->content.top} : screen;
}

std::vector<TitledWindow> NativeWindows::visibleTopLevelWindows() {
    std::lock_guard lock(mutex_);
    std::vector<TitledWindow> result;
    for (const NativeView& v : look())
        result.push_back({v.id, v.title, Point{v.content.left, v.content.top}});
    return result;
}

TitledWindow NativeWindows::titledForegroundWindow() {
    std::lock_guard lock(mutex_);
    look();
    return activatedAsListed();
}

TitledWindow NativeWindows::titledForegroundWindowAsListed() {
    std::lock_guard lock(mutex_);
    return activatedAsListed();
}

TitledWindow NativeWindows::activatedAsListed() const {
    for (const NativeView& v : views_)
        if (v.activated) return {v.id, v.title, std::nullopt};
    return {};
}

std::vector<Rect> NativeWindows::visibleContent() {
    std::lock_guard lock(mutex_);
    std::vector<Rect> rects;
    for (const NativeView& v : look())
        if (v.visible) rects.push_back(v.content);
    return rects;
}

std::uint64_t NativeWindows::treeReads() {
    std::lock_guard lock(mutex_);
    return treeReads_;
}

}  // namespace quill
