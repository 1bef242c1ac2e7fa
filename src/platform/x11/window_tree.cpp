#include "platform/x11/window_tree.h"

#include <X11/Xlib-xcb.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "platform/x11/x_error_trap.h"
#include "platform/x11/x_properties.h"

namespace quill::x11 {

namespace {

// A window listed twice would count twice towards instance numbers; the first place stands.
std::vector<Window> withoutRepeats(std::vector<Window> windows) {
    std::unordered_set<Window> seen;
    windows.erase(
        std::remove_if(windows.begin(), windows.end(), [&](Window w) { return !seen.insert(w).second; }),
        windows.end());
    return windows;
}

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

namespace {

// clientOf below a root child without WM_STATE, with its children already known.
Window clientBelow(Display* d, Window rootChild, const std::vector<Window>& children,
                   const WmStateReader& wmStateOf) {
    // Frames hold the client one or two levels down; searching deeper would cost round trips on
    // every unmanaged window for nothing.
    for (Window child : children)
        if (wmStateOf(child) >= 0) return child;
    for (Window child : children)
        for (Window grandchild : childrenTopFirst(d, child))
            if (wmStateOf(grandchild) >= 0) return grandchild;
    return rootChild;
}

}  // namespace

Window clientOf(Display* d, Window rootChild, const WmStateReader& wmStateOf) {
    if (wmStateOf(rootChild) >= 0) return rootChild;
    return clientBelow(d, rootChild, childrenTopFirst(d, rootChild), wmStateOf);
}

Window topLevelClientOf(Display* d, Window root, Window w, const WmStateReader& wmStateOf) {
    if (w == root) return None;
    // The walk up to the root's child; the last step also brings that child's own children.
    Window parent = None;
    std::vector<Window> children;
    for (int depth = 0;; ++depth) {
        // Window trees are shallow; the bound only guards against a tree changing under the walk.
        if (depth == 64 || !queryTree(d, w, &parent, &children) || parent == None) return None;
        if (parent == root) break;
        w = parent;
    }
    if (wmStateOf(w) >= 0) return w;
    std::reverse(children.begin(), children.end());  // XQueryTree lists bottom first
    // A window inside the frame but beside the client (a title bar) belongs to the client too.
    return clientBelow(d, w, children, wmStateOf);
}

Window topLevelClientOf(Display* d, const Atoms& atoms, Window root, Window w) {
    return topLevelClientOf(d, root, w, [d, &atoms](Window x) { return wmState(d, atoms, x); });
}

std::optional<std::vector<Window>> clientList(const ClientListProperty& stacking,
                                              const ClientListProperty& mapping) {
    const ClientListProperty& list = stacking ? stacking : mapping;
    if (!list) return std::nullopt;
    return std::vector<Window>(list->begin(), list->end());
}

std::optional<std::vector<Window>> clientListTopFirst(Display* d, Window root,
                                                      const ClientListProperty& stacking,
                                                      const ClientListProperty& mapping) {
    if (stacking) return withoutRepeats({stacking->rbegin(), stacking->rend()});
    if (!mapping) return std::nullopt;
    // This list is in mapping order: the places of the frames among the root's children give the
    // stacking order.
    std::unordered_map<Window, std::size_t> place;
    std::vector<Window> children = childrenTopFirst(d, root);
    for (std::size_t i = 0; i < children.size(); ++i) place.emplace(children[i], i);
    std::vector<std::pair<std::size_t, Window>> placed;
    for (unsigned long client : *mapping) {
        auto it = place.find(rootChildOf(d, root, static_cast<Window>(client)));
        if (it != place.end()) placed.emplace_back(it->second, static_cast<Window>(client));
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Window> clients;
    for (const auto& entry : placed) clients.push_back(entry.second);
    return withoutRepeats(std::move(clients));
}

std::optional<XWindowAttributes> attributesOf(Display* d, Window w) {
    ErrorTrap trap(d);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, w, &attributes) || trap.failed()) return std::nullopt;
    return attributes;
}

std::vector<std::optional<WindowMapping>> mappingsOf(Display* d, Window root,
                                                     const std::vector<Window>& windows) {
    // Every request goes out before the first reply is awaited: one round trip for the lot. Errors
    // come back with the replies, never to Xlib's handler.
    xcb_connection_t* connection = XGetXCBConnection(d);
    struct Cookies {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_translate_coordinates_cookie_t origin;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(windows.size());
    for (Window w : windows) {
        const auto id = static_cast<xcb_window_t>(w);
        cookies.push_back({xcb_get_window_attributes(connection, id),
                           xcb_translate_coordinates(connection, id, static_cast<xcb_window_t>(root), 0, 0)});
    }
    std::vector<std::optional<WindowMapping>> result;
    result.reserve(windows.size());
    for (const Cookies& c : cookies) {
        xcb_generic_error_t* error = nullptr;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, c.attributes, &error);
        free(error);
        error = nullptr;
        xcb_translate_coordinates_reply_t* origin =
            xcb_translate_coordinates_reply(connection, c.origin, &error);
        free(error);
        if (attributes) {
            WindowMapping mapping{attributes->map_state, attributes->override_redirect != 0, std::nullopt};
            if (origin) mapping.origin = Point{origin->dst_x, origin->dst_y};
            result.push_back(mapping);
        } else {
            result.push_back(std::nullopt);
        }
        free(attributes);
        free(origin);
    }
    return result;
}

namespace {

// The children lists of many windows in one round trip, topmost first; empty for a window that has gone.
std::vector<std::vector<Window>> childrenListsTopFirst(xcb_connection_t* connection,
                                                       const std::vector<Window>& windows) {
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (Window w : windows) cookies.push_back(xcb_query_tree(connection, static_cast<xcb_window_t>(w)));
    std::vector<std::vector<Window>> result(windows.size());
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, cookies[i], &error);
        free(error);
        if (!tree) continue;
        const xcb_window_t* kids = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        result[i].assign(std::make_reverse_iterator(kids + count), std::make_reverse_iterator(kids));
        free(tree);
    }
    return result;
}

}  // namespace

namespace {

struct ChildCookies {
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
    xcb_query_tree_cookie_t tree;
};

std::vector<ChildCookies> askAbout(xcb_connection_t* connection, const std::vector<Window>& windows,
                                   bool withChildren) {
    std::vector<ChildCookies> cookies;
    cookies.reserve(windows.size());
    for (Window w : windows) {
        const auto id = static_cast<xcb_window_t>(w);
        cookies.push_back({xcb_get_window_attributes(connection, id), xcb_get_geometry(connection, id),
                           withChildren ? xcb_query_tree(connection, id) : xcb_query_tree_cookie_t{}});
    }
    return cookies;
}

void forget(xcb_connection_t* connection, const std::vector<ChildCookies>& cookies, bool withChildren) {
    for (const ChildCookies& c : cookies) {
        xcb_discard_reply(connection, c.attributes.sequence);
        xcb_discard_reply(connection, c.geometry.sequence);
        if (withChildren) xcb_discard_reply(connection, c.tree.sequence);
    }
}

// Errors come back with the replies, never to Xlib's handler.
std::vector<RootChild> collect(xcb_connection_t* connection, const std::vector<Window>& windows,
                               const std::vector<ChildCookies>& cookies, bool withChildren) {
    std::vector<RootChild> result;
    result.reserve(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, cookies[i].attributes, &error);
        free(error);
        error = nullptr;
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, cookies[i].geometry, &error);
        free(error);
        error = nullptr;
        xcb_query_tree_reply_t* tree =
            withChildren ? xcb_query_tree_reply(connection, cookies[i].tree, &error) : nullptr;
        free(error);
        if (attributes && geometry) {
            RootChild child;
            child.window = windows[i];
            const Point origin{geometry->x + geometry->border_width, geometry->y + geometry->border_width};
            child.mapping = {attributes->map_state, attributes->override_redirect != 0, origin};
            child.inputOutput = attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
            child.depth = geometry->depth;
            child.area = {origin.x, origin.y, origin.x + geometry->width, origin.y + geometry->height};
            if (tree) {
                const xcb_window_t* kids = xcb_query_tree_children(tree);
                const int count = xcb_query_tree_children_length(tree);
                child.children.assign(std::make_reverse_iterator(kids + count),
                                      std::make_reverse_iterator(kids));
            }
            result.push_back(std::move(child));
        }
        free(attributes);
        free(geometry);
        free(tree);
    }
    return result;
}

}  // namespace

std::vector<RootChild> rootChildrenTopFirst(Display* d, Window root, bool withChildren,
                                            std::vector<Window>& lastTime) {
    xcb_connection_t* connection = XGetXCBConnection(d);
    // The questions about last time's children go out before the tree is asked for: while the
    // tree stays the same, its round trip brings their answers too.
    const std::vector<ChildCookies> guessed = askAbout(connection, lastTime, withChildren);
    xcb_flush(connection);
    // The tree through Xlib: were the server gone, Xlib must be the one to find out, since it ends
    // every later request on a connection it knows is broken, and crashes on one that XCB found broken.
    const std::vector<Window> windows = childrenTopFirst(d, root);
    if (windows == lastTime) return collect(connection, windows, guessed, withChildren);
    forget(connection, guessed, withChildren);
    lastTime = windows;
    if (windows.empty() || displayLost(d)) return {};
    return collect(connection, windows, askAbout(connection, windows, withChildren), withChildren);
}

std::vector<Window> clientsOf(Display* d, const std::vector<RootChild>& rootChildren,
                              const WmStateReader& wmStateOf) {
    // The same search as clientOf, level by level across all the root's children at once.
    std::vector<Window> clients(rootChildren.size(), None);
    std::vector<std::size_t> deeper;
    for (std::size_t i = 0; i < rootChildren.size(); ++i) {
        const RootChild& top = rootChildren[i];
        if (wmStateOf(top.window) >= 0) {
            clients[i] = top.window;
            continue;
        }
        for (Window child : top.children) {
            if (wmStateOf(child) >= 0) {
                clients[i] = child;
                break;
            }
        }
        if (clients[i] == None && !top.children.empty()) deeper.push_back(i);
    }
    std::vector<Window> middle;
    for (std::size_t i : deeper)
        middle.insert(middle.end(), rootChildren[i].children.begin(), rootChildren[i].children.end());
    const std::vector<std::vector<Window>> grandchildren =
        childrenListsTopFirst(XGetXCBConnection(d), middle);
    std::size_t next = 0;
    for (std::size_t i : deeper) {
        for (std::size_t k = 0; k < rootChildren[i].children.size(); ++k, ++next) {
            if (clients[i] != None) continue;
            for (Window w : grandchildren[next]) {
                if (wmStateOf(w) >= 0) {
                    clients[i] = w;
                    break;
                }
            }
        }
    }
    for (std::size_t i = 0; i < rootChildren.size(); ++i)
        if (clients[i] == None) clients[i] = rootChildren[i].window;
    return clients;
}

}  // namespace quill::x11
