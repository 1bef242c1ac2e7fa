#pragma once

// The fake desktop's windows: a tree of client areas placed on the screen, each with its own
// pixels, stacked in a z-order. Not thread-safe; FakeDesktop guards it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_records.h"
#include "platform/platform.h"

namespace quill {

class FakeWindowTree {
public:
    // The client area is given in screen coordinates, for children too. Setup errors (id 0,
    // an id in use, an unknown parent) throw std::invalid_argument.
    void add(WindowId id, std::string title, const Rect& clientOnScreen, WindowId parent, Rgb fill);
    // Removes the window and all its descendants.
    void remove(WindowId id);

    bool exists(WindowId id) const { return nodes_.count(id) != 0; }
    // Top-level windows in the order they were added.
    const std::vector<WindowId>& topLevels() const { return topLevels_; }
    std::vector<WindowId> descendants(WindowId id) const;
    WindowId topLevelAncestor(WindowId id) const;

    std::string title(WindowId id) const;
    void setTitle(WindowId id, std::string title);
    bool isVisible(WindowId id) const;
    void setVisible(WindowId id, bool visible);
    bool isMinimised(WindowId id) const;
    void setMinimised(WindowId id, bool minimised);
    bool restoreFails(WindowId id) const;
    void setRestoreFails(WindowId id, bool fails);

    // The screen position of the client origin; nullopt for an unknown window.
    std::optional<Point> origin(WindowId id) const;
    std::optional<Size> size(WindowId id) const;
    // Moves the window's client origin; its descendants move with it.
    void move(WindowId id, Point origin);
    // Keeps the pixels that still fit; new ones take the window's fill colour.
    void resize(WindowId id, Size size);
    // Puts a top-level window above all others, or a child above its siblings.
    void raise(WindowId id);

    void fill(WindowId id, Rgb colour);
    void fillRect(WindowId id, const Rect& client, Rgb colour);
    void setPixel(WindowId id, Point client, Rgb colour);

    // The deepest shown window at a screen point, topmost first; kNoWindow if none.
    WindowId windowAt(Point screen) const;
    // The colour of the window at a screen point; nullopt over the bare desktop.
    std::optional<Rgb> colourAt(Point screen) const;
    // Paints every shown window over `out`, which holds `area` of the screen.
    void paint(const Rect& area, const Rect& screenBounds, Image& out) const;

private:
    struct Node {
        std::string title;
        WindowId parent = kNoWindow;
        std::vector<WindowId> children;  // bottom to top, also the enumeration order
        bool visible = true;
        bool minimised = false;
        bool restoreFails = false;
        Point origin{};
        Size size{};
        Rgb fill = 0;
        std::vector<Rgb> pixels;
    };

    Node* find(WindowId id);
    const Node* find(WindowId id) const;
    Node& require(WindowId id);
    static bool shown(const Node& n) { return n.visible && !n.minimised; }
    static Rect screenRect(const Node& n);
    WindowId deepestAt(WindowId id, Point screen) const;
    void paintTree(WindowId id, const Rect& clip, const Rect& area, Image& out) const;
    void collectDescendants(WindowId id, std::vector<WindowId>& out) const;

    std::map<WindowId, Node> nodes_;
    std::vector<WindowId> topLevels_;  // order added
    std::vector<WindowId> stacking_;   // top-level windows, bottom to top
};

}  // namespace quill
