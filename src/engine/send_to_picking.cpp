#include "engine/send_to_picking.h"

#include <algorithm>

#include "common/unicode_text.h"

namespace quill {

std::vector<std::string> SendToCandidateTitles(Windows& windows, std::string_view ownCaption) {
    std::vector<std::string> titles;
    for (TitledWindow& w : windows.visibleTopLevelWindows()) {
        std::string title = std::move(w.title);
        if (TrimBlanks(title).empty() || SameTextIgnoringCase(title, ownCaption)) continue;
        const bool listed = std::any_of(titles.begin(), titles.end(),
                                        [&](const std::string& t) { return SameTextIgnoringCase(t, title); });
        if (!listed) titles.push_back(std::move(title));
    }
    // Upper case as the key; the titles themselves break ties so the order never depends on
    // the enumeration.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(titles.size());
    for (std::string& t : titles) keyed.emplace_back(UpperCaseText(t), std::move(t));
    std::sort(keyed.begin(), keyed.end());
    titles.clear();
    for (auto& [key, title] : keyed) titles.push_back(std::move(title));
    return titles;
}

std::optional<std::string> SendToTextAtPoint(Windows& windows, Point screen, WindowId ownWindow) {
    const WindowId window = windows.windowFromPoint(screen);
    if (window == kNoWindow) return std::nullopt;
    const TitledWindow top = windows.titledTopLevelAncestor(window);
    const WindowId root = top.window;
    const std::string& title = top.title;
    if (root == kNoWindow || root == ownWindow) return std::nullopt;
    if (title.empty()) return std::nullopt;
    if (window == root) return title;

    const std::vector<WindowId> descendants = windows.descendants(root);
    const auto it = std::find(descendants.begin(), descendants.end(), window);
    // The window may have gone between the two queries.
    if (it == descendants.end()) return std::nullopt;
    return title + ";" + std::to_string(it - descendants.begin());
}

}  // namespace quill
