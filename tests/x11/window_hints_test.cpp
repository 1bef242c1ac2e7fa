// What the program's windows ask of the window manager, read back from the X server under openbox:
// the main window has no maximise box, and the compact view is a sizeable tool window without
// window menu, buttons or task-bar button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include "gui/shell/compact_view.h"
#include "gui/shell/main_window.h"
#include "gui/shell/quillane_shell.h"
#include "gui/shell/shell_start.h"
// After Qt's headers: Xlib's macros (None, Bool, Status) break them.
#include "scripted_prompter.h"
#include "support/x11_fixture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quill::testing {
namespace {

// The motif hints' bits (MwmUtil.h).
constexpr unsigned long kMwmFunctions = 1, kMwmDecorations = 2;
constexpr unsigned long kFuncAll = 1, kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16,
                        kFuncClose = 32;
constexpr unsigned long kDecorAll = 1, kDecorMenu = 16, kDecorMaximize = 64;

QApplication& application() {
    static int argc = 1;
    static char name[] = "quill_x11_gui_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qApp;
}

std::vector<unsigned long> longs(Display* d, Window w, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 64, False, AnyPropertyType, &type, &format,
                       &items, &after, &data);
    std::vector<unsigned long> values;
    if (data && format == 32)
        values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + items);
    if (data) XFree(data);
    return values;
}

bool holds(Display* d, Window w, const char* property, const char* atom) {
    const Atom wanted = XInternAtom(d, atom, False);
    for (unsigned long a : longs(d, w, property))
        if (a == wanted) return true;
    return false;
}

struct MotifHints {
    unsigned long functions = kFuncAll;
    unsigned long decorations = kDecorAll;
};

MotifHints motifHints(Display* d, Window w) {
    const std::vector<unsigned long> v = longs(d, w, "_MOTIF_WM_HINTS");
    MotifHints hints;
    if (v.size() < 3) return hints;
    if (v[0] & kMwmFunctions) hints.functions = v[1];
    if (v[0] & kMwmDecorations) hints.decorations = v[2];
    return hints;
}

class WindowHintsTest : public X11Fixture {
protected:
    void SetUp() override {
        application();
        X11Fixture::SetUp();
        ASSERT_TRUE(raw->windowManagerRuns()) << "run these tests with with-xvfb.sh --openbox";
    }
    // Shown and managed: openbox has framed the window and written what it allows.
    bool managed(QWidget& window) {
        return waitUntil([&] {
            QCoreApplication::processEvents();
            return wmState(window) == NormalState &&
                   !longs(raw->get(), window.winId(), "_NET_WM_ALLOWED_ACTIONS").empty();
        });
    }
    // ICCCM's WM_STATE; WithdrawnState also when the window manager has removed it.
    long wmState(QWidget& window) {
        const std::vector<unsigned long> state = longs(raw->get(), window.winId(), "WM_STATE");
        return state.empty() ? WithdrawnState : static_cast<long>(state[0]);
    }
    // The shell as the program starts it, with its settings in a folder of the test's own.
    std::unique_ptr<gui::QuillaneShell> startShell() {
        if (!home_.isValid()) return nullptr;
        setenv("XDG_CONFIG_HOME", home_.path().toUtf8().constData(), 1);
        gui::ShellOptions options;
        options.programName = "quillane";
        options.platformWindowOf = gui::X11WindowOf;
        return std::make_unique<gui::QuillaneShell>(desktop->platform(), prompter_, options);
    }

private:
    QTemporaryDir home_;
    gui::test::ScriptedPrompter prompter_;
};

TEST_F(WindowHintsTest, TheMainWindowHasNoMaximiseBox) {
    const std::unique_ptr<gui::QuillaneShell> shell = startShell();
    ASSERT_TRUE(shell);
    gui::MainWindow& window = shell->window();
    window.show();
    ASSERT_TRUE(managed(window));
    Display* d = raw->get();
    const MotifHints hints = motifHints(d, window.winId());
    EXPECT_FALSE(hints.functions & (kFuncAll | kFuncMaximize)) << hints.functions;
    EXPECT_TRUE(hints.functions & kFuncMinimize);
    EXPECT_TRUE(hints.functions & kFuncClose);
    EXPECT_FALSE(hints.decorations & (kDecorAll | kDecorMaximize)) << hints.decorations;
    EXPECT_TRUE(hints.decorations & kDecorMenu);
    EXPECT_TRUE(holds(d, window.winId(), "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"));
    EXPECT_FALSE(holds(d, window.winId(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    window.close();
}

TEST_F(WindowHintsTest, TheCompactViewIsASizeableToolWindowWithoutMenuOrButtons) {
    gui::CompactViewForm compact;
    compact.show();
    ASSERT_TRUE(managed(compact));
    Display* d = raw->get();
    const Window w = compact.winId();
    EXPECT_TRUE(holds(d, w, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY"));
    EXPECT_TRUE(holds(d, w, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
    // Moved and sized, nothing else: no close, minimise or maximise box, no window menu. (Qt
    // asks for every decoration of a tool window and offers no task-bar state.)
    const MotifHints hints = motifHints(d, w);
    EXPECT_EQ(hints.functions, kFuncResize | kFuncMove);
    EXPECT_TRUE(holds(d, w, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE"));
    EXPECT_EQ(compact.height(), 104);
}

// Qt has no task-bar state, and openbox drops a window's states when it is hidden: the main
// window asks for it on every switch, alongside what Qt asks for itself.
TEST_F(WindowHintsTest, OnlyTheCompactViewStaysOffTheTaskBar) {
    const std::unique_ptr<gui::QuillaneShell> shell = startShell();
    ASSERT_TRUE(shell);
    gui::MainWindow& window = shell->window();
    gui::CompactViewForm& compact = window.compactView();
    Display* d = raw->get();
    window.show();
    ASSERT_TRUE(managed(window));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        window.ui().CompactView->click();
        ASSERT_TRUE(managed(compact));
        EXPECT_TRUE(holds(d, compact.winId(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
        EXPECT_TRUE(holds(d, compact.winId(), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        compact.close();
        // The main window back, and the compact view let go by the window manager, as before a
        // person's next click.
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::processEvents();
            return wmState(compact) == WithdrawnState;
        }));
        ASSERT_TRUE(managed(window));
        EXPECT_FALSE(holds(d, window.winId(), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    }
    window.close();
}

}  // namespace
}  // namespace quill::testing
