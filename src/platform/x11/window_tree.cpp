#include "platform/x11/window_tree.h"

#include <algorithm>
#include <deque>

#include "platform/x11/x_error_trap.h"
#include "platform/x11/x_properties.h"

namespace quill::x11 {

namespace {

bool queryTree(Display* d, Window w, Window* parent, std::vector<Window>* children) {
    ErrorTrap trap(d);
    Window root = None, par = None;
    Window* kids = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &par, &kids, &count) || trap.failed()) {
        if (kids) XFree(kids);
        return false;
    }
    if (parent) *parent = par;
    if (children) children->assign(kids, kids + count);
    if (kids) XFree(kids);
    return true;
}

}  // namespace

std::vector<Window> childrenTopFirst(Display* d, Window w) {
    std::vector<Window> children;
    if (!queryTree(d, w, nullptr, &children)) return {};
    std::reverse(children.begin(), children.end());  // XQueryTree lists bottom first
    return children;
}

Window parentOf(Display* d, Window w) {
    Window parent = None;
    return queryTree(d, w, &parent, nullptr) ? parent : None;
}

Window rootChildOf(Display* d, Window root, Window w) {
    if (w == root) return None;
    // Window trees are shallow; the bound only guards against a tree changing under the walk.
    for (int depth = 0; depth < 64; ++depth) {
        Window parent = parentOf(d, w);
        if (parent == None) return None;
        if (parent == root) return w;
        w = parent;
    }
    return None;
}

Window clientOf(Display* d, const Atoms& atoms, Window rootChild) {
    // Frames hold the client one or two levels down; searching deeper would cost round trips on
    // every unmanaged window for nothing.
    std::deque<std::pair<Window, int>> queue{{rootChild, 0}};
    while (!queue.empty()) {
        auto [w, depth] = queue.front();
        queue.pop_front();
        if (wmState(d, atoms, w) >= 0) return w;
        if (depth == 2) continue;
        for (Window child : childrenTopFirst(d, w)) queue.emplace_back(child, depth + 1);
    }
    return rootChild;
}

Window topLevelClientOf(Display* d, const Atoms& atoms, Window root, Window w) {
    Window top = rootChildOf(d, root, w);
    if (top == None) return None;
    // A window inside the frame but beside the client (a title bar) belongs to the client too.
    return clientOf(d, atoms, top);
}

std::optional<XWindowAttributes> attributesOf(Display* d, Window w) {
    ErrorTrap trap(d);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, w, &attributes) || trap.failed()) return std::nullopt;
    return attributes;
}

}  // namespace quill::x11
