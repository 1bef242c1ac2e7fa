#pragma once

// A trigger pixel dialog's surroundings on a real X server: the practice target, a configuration
// of one Group sent to it, and the settings, prompter, clipboard and hot key table the dialogs
// are made with; the pointer moved through XTest as a user's mouse would.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/trigger_clipboard.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "hotkeys/hot_key_registration.h"
#include "scripted_prompter.h"
#include "support/x11_fixture.h"

// Xlib's macros break Qt's headers: after them.
#include <X11/extensions/XTest.h>

namespace quill::testing {

inline constexpr const char* kPracticeTitle = "Quillane Practice Target";

class TargetDialogFixture : public X11Fixture {
protected:
    explicit TargetDialogFixture(std::string geometry, bool needsWindowManager = false)
        : geometry_(std::move(geometry)), needsWindowManager_(needsWindowManager) {}

    void SetUp() override {
        X11Fixture::SetUp();
        if (needsWindowManager_ && !raw->windowManagerRuns())
            GTEST_SKIP() << "needs a window manager (run under with-xvfb.sh --openbox)";
        target = std::make_unique<TargetProcess>(std::vector<std::string>{"--geometry", geometry_});
        ASSERT_TRUE(bringToFront(target->window()));
        configuration.SetSendToName(kPracticeTitle);
        configuration.AddProfile(-1);
        const Platform platform = desktop->platform();
        registered = std::make_unique<HotKeyRegistered>(platform.hotKeys, platform.input);
    }
    void TearDown() override {
        registered.reset();
        target.reset();
        X11Fixture::TearDown();
    }

    Point onTarget(int x, int y) { return windows().clientToScreen(target->window(), {x, y}); }
    void pointAt(Point screenPoint) {
        XTestFakeMotionEvent(raw->get(), DefaultScreen(raw->get()), screenPoint.x, screenPoint.y,
                             CurrentTime);
        raw->sync();
        ASSERT_TRUE(waitUntil([&] { return input().cursorPos() == screenPoint; }));
    }

    std::unique_ptr<TargetProcess> target;
    TSettingsIO_User configuration;
    TSettingsIO_Quillane settings;
    gui::test::ScriptedPrompter prompter;
    TriggerClipboard clipboard;
    std::unique_ptr<HotKeyRegistered> registered;

private:
    std::string geometry_;
    bool needsWindowManager_;
};

}  // namespace quill::testing
