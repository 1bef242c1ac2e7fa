#pragma once

// A watch on what is drawn where a rootless XWayland is read: its root has no pixels, so DAMAGE
// watches the top-level windows lying under the rectangles read, and the root's structure
// notices tell when another window comes to lie there (mapped, unmapped, moved or restacked).

#include <X11/extensions/Xdamage.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

class WindowDamage final : public ScreenWatch {
public:
    // On the connection that reads the screen, for the same reason as ScreenDamage; nullptr when
    // the server has no DAMAGE.
    static std::unique_ptr<WindowDamage> watch(XConnection& connection);
    ~WindowDamage() override;
    WindowDamage(const WindowDamage&) = delete;
    WindowDamage& operator=(const WindowDamage&) = delete;

    void arm() override;
    bool waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) override;
    void wake() override;

private:
    WindowDamage(XConnection& connection, int eventBase, int wakeFd);
    // Takes the reports off the connection, true when one touches the rectangles. Locked.
    bool takeReports(const std::vector<Rect>& screen);
    // Watches the windows that show in the rectangles now, and only those; true when one was not
    // watched before, since what it drew meanwhile went unreported. Locked.
    bool watchWindowsUnder(const std::vector<Rect>& screen);
    void forget(Window window);

    XConnection& c_;
    int eventBase_;
    int wakeFd_;
    std::map<Window, Damage> damages_;
    // Where each child of the root lies, as the last query and the notices since tell.
    std::map<Window, Rect> places_;
    std::vector<Window> topLevelsLastTime_;
};

}  // namespace quill::x11
