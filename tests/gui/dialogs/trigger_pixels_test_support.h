#pragma once

// What the Trigger Pixel(s) and trigger tester suites share: a fake desktop with the Send To
// window "Game", a configuration with Groups, and the pieces the dialog is made with.

#include <QApplication>
#include <QTimer>

#include "conditions/trigger_clipboard.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "dialog_test_support.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/grids/grid_view.h"
#include "hotkeys/hot_key_registration.h"
#include "platform/fake/fake_desktop.h"
#include "when_modal.h"

namespace quill::gui::test {

constexpr WindowId kGame = 0x400001;
constexpr int kVkCtrl = 0x11;
constexpr int kVkAlt = 0x12;
constexpr Rect kGameClient{100, 50, 500, 350};

struct TriggerFixture {
    explicit TriggerFixture(int groups = 2) : registered(desktop, desktop) {
        desktop.addWindow(kGame, "Game", kGameClient);
        configuration.SetSendToName("Game");
        for (int i = 0; i < groups; ++i) configuration.AddProfile(-1);
        configuration.SetModified(false);
        main.setGeometry(200, 100, 600, 500);
    }
    ColorExprDeps deps() {
        return ColorExprDeps{configuration, settings, desktop.platform(), prompter, registered, clipboard};
    }
    std::unique_ptr<TColorExprDialog> dialog(int profileIdx = 0) {
        auto result = std::make_unique<TColorExprDialog>(&main, QRect(10, 40, 20, 20), profileIdx, deps());
        return result;
    }
    // Shows the dialog and waits for its first row's selection.
    static void showAndSettle(TColorExprDialog& shown) {
        shown.show();
        QTRY_VERIFY(shown.grid()->currentIndex().isValid());
    }
    TSettingsIO_UserProfile& group(int index) { return configuration.Profile(index); }

    FakeDesktop desktop;
    ScriptedPrompter prompter;
    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    HotKeyRegistered registered;
    TriggerClipboard clipboard;
    QWidget main;
};

}  // namespace quill::gui::test
