// Pointing with Ctrl on a real X server with openbox: the Trigger Pixel(s) dialog and the wizard
// shown on the display beside the practice target, keys and pointer through XTest as a user's.
// A lone Ctrl records; Ctrl with another key (Ctrl+A in an edit, Ctrl+Delete) and a point over
// the dialog's own controls record nothing, while a point on the wizard's preview still does.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/dialogs/wizard/wizard_dialog.h"
#include "gui/dialogs/wizard/wizard_entry.h"
#include "gui/grids/grid_view.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "support/qt_waits.h"
#include "support/target_dialog_fixture.h"

#include <X11/keysym.h>

namespace quill::testing {
namespace {

constexpr int kVkControl = 0x11;

QApplication& application() {
    static int argc = 1;
    static char name[] = "quill_x11_pointing_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class CtrlPointingTest : public TargetDialogFixture {
protected:
    CtrlPointingTest() : TargetDialogFixture("300x200+800+60", true) {}
    void SetUp() override {
        application();
        TargetDialogFixture::SetUp();
    }
    void TearDown() override {
        release();
        TargetDialogFixture::TearDown();
    }

    using TargetDialogFixture::pointAt;
    void pointAt(const QWidget& widget) {
        const QPoint centre = widget.mapToGlobal(widget.rect().center());
        pointAt(Point{centre.x(), centre.y()});
    }
    // Presses the keys in order and holds them, as the X server then reports them.
    void hold(std::initializer_list<KeySym> keys) {
        for (KeySym key : keys) {
            XTestFakeKeyEvent(raw->get(), XKeysymToKeycode(raw->get(), key), True, CurrentTime);
            held_.push_back(key);
        }
        raw->sync();
        ASSERT_TRUE(waitUntil([&] {
            char map[32] = {};
            XQueryKeymap(raw->get(), map);
            for (KeySym key : keys) {
                const KeyCode code = XKeysymToKeycode(raw->get(), key);
                if (!(map[code / 8] & (1 << (code % 8)))) return false;
            }
            return true;
        }));
    }
    void release() {
        if (!raw) return;
        for (auto it = held_.rbegin(); it != held_.rend(); ++it)
            XTestFakeKeyEvent(raw->get(), XKeysymToKeycode(raw->get(), *it), False, CurrentTime);
        held_.clear();
        raw->sync();
        waitUntil([&] { return !input().isKeyDown(kVkControl); });
        pump(50);
    }
    void activate(QWidget& dialog) {
        raw->activate(dialog.winId());
        ASSERT_TRUE(waitProcessing([&] { return dialog.isActiveWindow(); }));
    }

    std::vector<KeySym> held_;
};

TEST_F(CtrlPointingTest, TriggerPixelsDialogRecordsALoneCtrlOverTheTargetOnly) {
    target->command(fill(40, 30, 12, 12, 0x12AB34));
    gui::TColorExprDialog dialog(
        nullptr, QRect(), 0,
        gui::ColorExprDeps{configuration, settings, desktop->platform(), prompter, *registered, clipboard});
    dialog.move(40, 40);
    dialog.show();
    ASSERT_TRUE(waitProcessing([&] { return dialog.grid()->currentIndex().isValid(); }));
    // A second pixel, so that Ctrl+Delete asks its question, with its X in an editor.
    dialog.ColorAddClick();
    ASSERT_EQ(dialog.pixels().size(), std::size_t{2});
    dialog.grid()->selectCell(1, gui::kTriggerColX);
    ASSERT_TRUE(waitProcessing([&] { return dialog.grid()->inPlaceEditor() != nullptr; }));
    activate(dialog);
    const TColorData before = dialog.pixels()[1];
    auto unchanged = [&] {
        const TColorData& now = dialog.pixels()[1];
        return now.x == before.x && now.y == before.y && now.color == before.color;
    };

    // Ctrl+Delete in the grid's editor, the pointer over the target and then over the dialog:
    // the question comes, and nothing is recorded before or after it.
    for (const bool overDialog : {false, true}) {
        SCOPED_TRACE(overDialog ? "over the dialog" : "over the target");
        prompter.messages.clear();
        if (overDialog)
            pointAt(*dialog.grid());
        else
            pointAt(onTarget(45, 36));
        dialog.grid()->inPlaceEditor()->setFocus();
        hold({XK_Control_L, XK_Delete});
        ASSERT_TRUE(waitProcessing([&] { return !prompter.messages.isEmpty(); }));
        pump(300);
        release();
        EXPECT_TRUE(unchanged()) << dialog.pixels()[1].x << "," << dialog.pixels()[1].y;
        EXPECT_EQ(dialog.pixels().size(), std::size_t{2});
    }

    // Ctrl+A in the manual expression's edit, the pointer over the target.
    dialog.findChild<QCheckBox*>(QStringLiteral("ManualExprCheckBox"))->setChecked(true);
    auto* manual = dialog.findChild<QLineEdit*>(QStringLiteral("ManualExprEdit"));
    manual->setFocus();
    ASSERT_TRUE(waitProcessing([&] { return manual->hasFocus(); }));
    pointAt(onTarget(45, 36));
    hold({XK_Control_L, XK_a});
    ASSERT_TRUE(waitProcessing([&] { return manual->hasSelectedText(); }));
    pump(300);
    release();
    EXPECT_TRUE(unchanged());

    // A lone Ctrl over the dialog's own controls.
    pointAt(*manual);
    hold({XK_Control_L});
    pump(300);
    release();
    EXPECT_TRUE(unchanged());

    // A lone Ctrl over the target records, with either hand's key.
    for (const KeySym ctrl : {XK_Control_L, XK_Control_R}) {
        const int y = ctrl == XK_Control_L ? 36 : 38;
        pointAt(onTarget(45, y));
        hold({ctrl});
        EXPECT_TRUE(waitProcessing([&] { return dialog.pixels()[1].y == y; }));
        release();
        EXPECT_EQ(dialog.pixels()[1].x, 45);
        EXPECT_EQ(dialog.pixels()[1].color, bgr(0x12AB34));
    }
}

TEST_F(CtrlPointingTest, WizardTakesNoReadingFromCtrlAInItsNameEditButFromItsPreview) {
    target->command(fill(0, 0, 300, 200, 0x000000));
    target->command(fill(60, 50, 16, 16, 0xFF0000));
    gui::SendToTarget sendTo(desktop->platform(), kPracticeTitle, 1);
    gui::TDizaWizardDialog wizard(nullptr, sendTo, settings, prompter);
    wizard.move(40, 40);
    wizard.show();
    wizard.PosSizeLeft->setValue(60);
    wizard.PosSizeTop->setValue(50);
    wizard.PosSizeWidth->setValue(16);
    wizard.PosSizeHeight->setValue(16);
    ASSERT_TRUE(waitProcessing([&] { return wizard.triggerColour() == bgr(0xFF0000); }));
    wizard.AddButtonClick();
    activate(wizard);
    const Point before = wizard.hotSpot();

    QLineEdit* name = wizard.entries().back()->NameEdit;
    name->setText(QStringLiteral("Ability"));
    name->setFocus();
    ASSERT_TRUE(waitProcessing([&] { return name->hasFocus(); }));
    pointAt(onTarget(20, 150));
    hold({XK_Control_L, XK_a});
    ASSERT_TRUE(waitProcessing([&] { return name->hasSelectedText(); }));
    pump(400);
    release();
    EXPECT_EQ(wizard.hotSpot(), before);

    // A lone Ctrl over the preview's image picks the target's pixel it shows.
    ASSERT_TRUE(waitProcessing([&] { return !wizard.preview()->drawnRect().isEmpty(); }));
    const QPoint inPreview = wizard.preview()->drawnRect().topLeft() + QPoint(3, 4);
    pointAt(Point{inPreview.x(), inPreview.y()});
    hold({XK_Control_L});
    EXPECT_TRUE(waitProcessing([&] {
        return wizard.hotSpot() == Point{63, 54};
    })) << wizard.hotSpot().x
        << "," << wizard.hotSpot().y;
    release();
}

}  // namespace
}  // namespace quill::testing
