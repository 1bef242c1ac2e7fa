#include "platform/fake/fake_window_tree.h"

#include <algorithm>
#include <stdexcept>

namespace quill {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

void eraseId(std::vector<WindowId>& ids, WindowId id) {
    std::erase(ids, id);
}

}  // namespace

FakeWindowTree::Node* FakeWindowTree::find(WindowId id) {
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : &it->second;
}

const FakeWindowTree::Node* FakeWindowTree::find(WindowId id) const {
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : &it->second;
}

FakeWindowTree::Node& FakeWindowTree::require(WindowId id) {
    Node* n = find(id);
    if (n == nullptr) throw std::invalid_argument("no such fake window");
    return *n;
}

Rect FakeWindowTree::screenRect(const Node& n) {
    return Rect{n.origin.x, n.origin.y, n.origin.x + n.size.width, n.origin.y + n.size.height};
}

void FakeWindowTree::add(WindowId id, std::string title, const Rect& clientOnScreen, WindowId parent,
                         Rgb fill) {
    if (id == kNoWindow) throw std::invalid_argument("fake window id 0");
    if (exists(id)) throw std::invalid_argument("fake window id in use");
    if (parent != kNoWindow && !exists(parent)) throw std::invalid_argument("unknown parent");
    Node n;
    n.title = std::move(title);
    n.parent = parent;
    n.origin = Point{clientOnScreen.left, clientOnScreen.top};
    n.size = Size{std::max(0, clientOnScreen.width()), std::max(0, clientOnScreen.height())};
    n.fill = fill;
    n.pixels.assign(static_cast<std::size_t>(n.size.width) * static_cast<std::size_t>(n.size.height), fill);
    nodes_.emplace(id, std::move(n));
    if (parent == kNoWindow) {
        topLevels_.push_back(id);
        stacking_.push_back(id);
    } else {
        require(parent).children.push_back(id);
    }
}

void FakeWindowTree::remove(WindowId id) {
    Node* n = find(id);
    if (n == nullptr) return;
    std::vector<WindowId> doomed{id};
    collectDescendants(id, doomed);
    if (n->parent == kNoWindow) {
        eraseId(topLevels_, id);
        eraseId(stacking_, id);
    } else if (Node* p = find(n->parent)) {
        eraseId(p->children, id);
    }
    for (WindowId d : doomed) nodes_.erase(d);
}

void FakeWindowTree::collectDescendants(WindowId id, std::vector<WindowId>& out) const {
    const Node* n = find(id);
    if (n == nullptr) return;
    for (WindowId c : n->children) {
        out.push_back(c);
        collectDescendants(c, out);
    }
}

std::vector<WindowId> FakeWindowTree::descendants(WindowId id) const {
    std::vector<WindowId> out;
    collectDescendants(id, out);
    return out;
}

WindowId FakeWindowTree::topLevelAncestor(WindowId id) const {
    const Node* n = find(id);
    if (n == nullptr) return kNoWindow;
    while (n->parent != kNoWindow) {
        id = n->parent;
        n = find(id);
    }
    return id;
}

std::string FakeWindowTree::title(WindowId id) const {
    const Node* n = find(id);
    return n == nullptr ? std::string() : n->title;
}

void FakeWindowTree::setTitle(WindowId id, std::string title) {
    require(id).title = std::move(title);
}

bool FakeWindowTree::isVisible(WindowId id) const {
    // A window counts as visible only when all its ancestors are.
    const Node* n = find(id);
    if (n == nullptr) return false;
    for (; n != nullptr; n = find(n->parent)) {
        if (!n->visible) return false;
    }
    return true;
}

void FakeWindowTree::setVisible(WindowId id, bool visible) {
    require(id).visible = visible;
}

bool FakeWindowTree::isMinimised(WindowId id) const {
    const Node* n = find(id);
    return n != nullptr && n->minimised;
}

void FakeWindowTree::setMinimised(WindowId id, bool minimised) {
    require(id).minimised = minimised;
}

bool FakeWindowTree::restoreFails(WindowId id) const {
    const Node* n = find(id);
    return n != nullptr && n->restoreFails;
}

void FakeWindowTree::setRestoreFails(WindowId id, bool fails) {
    require(id).restoreFails = fails;
}

std::optional<Point> FakeWindowTree::origin(WindowId id) const {
    const Node* n = find(id);
    if (n == nullptr) return std::nullopt;
    return n->origin;
}

std::optional<Size> FakeWindowTree::size(WindowId id) const {
    const Node* n = find(id);
    if (n == nullptr) return std::nullopt;
    return n->size;
}

void FakeWindowTree::move(WindowId id, Point origin) {
    Node& n = require(id);
    const int dx = origin.x - n.origin.x;
    const int dy = origin.y - n.origin.y;
    n.origin = origin;
    for (WindowId d : descendants(id)) {
        Node& c = require(d);
        c.origin.x += dx;
        c.origin.y += dy;
    }
}

void FakeWindowTree::resize(WindowId id, Size size) {
    Node& n = require(id);
    size.width = std::max(0, size.width);
    size.height = std::max(0, size.height);
    std::vector<Rgb> pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                            n.fill);
    for (int y = 0; y < std::min(size.height, n.size.height); ++y) {
        for (int x = 0; x < std::min(size.width, n.size.width); ++x) {
            pixels[indexOf(x, y, size.width)] = n.pixels[indexOf(x, y, n.size.width)];
        }
    }
    n.size = size;
    n.pixels = std::move(pixels);
}

void FakeWindowTree::raise(WindowId id) {
    Node& n = require(id);
    std::vector<WindowId>& siblings = n.parent == kNoWindow ? stacking_ : require(n.parent).children;
    eraseId(siblings, id);
    siblings.push_back(id);
}

void FakeWindowTree::fill(WindowId id, Rgb colour) {
    Node& n = require(id);
    std::fill(n.pixels.begin(), n.pixels.end(), colour);
}

void FakeWindowTree::fillRect(WindowId id, const Rect& client, Rgb colour) {
    Node& n = require(id);
    const Rect r = intersect(client, Rect{0, 0, n.size.width, n.size.height});
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) n.pixels[indexOf(x, y, n.size.width)] = colour;
    }
}

void FakeWindowTree::setPixel(WindowId id, Point client, Rgb colour) {
    fillRect(id, Rect{client.x, client.y, client.x + 1, client.y + 1}, colour);
}

WindowId FakeWindowTree::deepestAt(WindowId id, Point screen) const {
    const Node& n = *find(id);
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) {
        const Node& c = *find(*it);
        if (shown(c) && screenRect(c).contains(screen)) return deepestAt(*it, screen);
    }
    return id;
}

WindowId FakeWindowTree::windowAt(Point screen) const {
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const Node& n = *find(*it);
        if (shown(n) && screenRect(n).contains(screen)) return deepestAt(*it, screen);
    }
    return kNoWindow;
}

std::optional<Rgb> FakeWindowTree::colourAt(Point screen) const {
    const WindowId id = windowAt(screen);
    if (id == kNoWindow) return std::nullopt;
    const Node& n = *find(id);
    return n.pixels[indexOf(screen.x - n.origin.x, screen.y - n.origin.y, n.size.width)];
}

void FakeWindowTree::paintTree(WindowId id, const Rect& clip, const Rect& area, Image& out) const {
    const Node& n = *find(id);
    if (!shown(n)) return;
    const Rect r = intersect(screenRect(n), clip);
    if (r.isEmpty()) return;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            out.pixels[indexOf(x - area.left, y - area.top, out.width)] =
                n.pixels[indexOf(x - n.origin.x, y - n.origin.y, n.size.width)];
        }
    }
    for (WindowId c : n.children) paintTree(c, r, area, out);
}

void FakeWindowTree::paint(const Rect& area, const Rect& screenBounds, Image& out) const {
    const Rect clip = intersect(area, screenBounds);
    if (clip.isEmpty()) return;
    for (WindowId id : stacking_) paintTree(id, clip, area, out);
}

}  // namespace quill
