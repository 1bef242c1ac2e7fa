#include "platform/wayland/native_views.h"

#include <algorithm>

namespace quill {

std::vector<NativeView> PairNativeViews(const std::vector<WlrToplevels::Toplevel>& toplevels,
                                        std::vector<SwayView> views) {
    std::erase_if(views, [](const SwayView& v) { return v.shell == "xwayland"; });
    std::stable_sort(views.begin(), views.end(),
                     [](const SwayView& a, const SwayView& b) { return a.conId < b.conId; });
    std::vector<bool> taken(views.size(), false);
    std::vector<NativeView> result;
    for (const WlrToplevels::Toplevel& t : toplevels) {
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (taken[i] || views[i].appId != t.appId || views[i].title != t.title) continue;
            taken[i] = true;
            result.push_back({kNativeWindowTag | static_cast<WindowId>(views[i].conId), t.id, t.title,
                              t.activated, t.minimised, views[i].visible, views[i].content});
            break;
        }
    }
    std::sort(result.begin(), result.end(),
              [](const NativeView& a, const NativeView& b) { return a.id < b.id; });
    return result;
}

}  // namespace quill
