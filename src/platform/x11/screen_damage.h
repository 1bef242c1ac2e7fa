#pragma once

// A watch on what is drawn on an X screen, through the DAMAGE extension on the root window: the
// server reports every rectangle drawn, in the root's coordinates, which are the screen's.

#include <X11/extensions/Xdamage.h>

#include <memory>

#include "platform/platform.h"
#include "platform/x11/x_connection.h"

namespace quill::x11 {

class ScreenDamage final : public ScreenWatch {
public:
    // On the connection that reads the screen, so that a report of what was drawn after a read
    // arrives after that read's pixels. nullptr when the server has no DAMAGE.
    static std::unique_ptr<ScreenDamage> watch(XConnection& connection);
    ~ScreenDamage() override;
    ScreenDamage(const ScreenDamage&) = delete;
    ScreenDamage& operator=(const ScreenDamage&) = delete;

    void arm() override;
    bool waitForChange(const std::vector<Rect>& screen, std::uint32_t milliseconds) override;
    void wake() override;

private:
    ScreenDamage(XConnection& connection, int eventBase, Damage damage, int wakeFd);
    // Takes the reports off the connection, true when one touches the rectangles. Locked. One
    // watch per connection: it empties the connection's whole queue.
    bool takeReports(const std::vector<Rect>& screen);

    XConnection& c_;
    int eventBase_;
    Damage damage_;
    int wakeFd_;
};

}  // namespace quill::x11
