// Keys posted to a client that takes the focus itself (as Wine's windows do) come with a loan of the
// focus; what the input connection remembers of a client follows the client's own changes.

#include "support/x11_fixture.h"  // first: Xlib's None macro breaks gtest's headers

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quill::testing {
namespace {

constexpr int kVkA = 0x41;

class FocusLoanTest : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        Display* d = raw->get();
        wmProtocols = XInternAtom(d, "WM_PROTOCOLS", False);
        wmTakeFocus = XInternAtom(d, "WM_TAKE_FOCUS", False);
        // Unmapped, so no window manager takes it over or gives it the focus; WM_STATE makes it a
        // client all the same.
        client = raw->createWindow(10, 10, 100, 100, None, false);
        const long normal[2] = {NormalState, None};
        XChangeProperty(d, client, XInternAtom(d, "WM_STATE", False), XInternAtom(d, "WM_STATE", False), 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(normal), 2);
        raw->sync();
    }

    void press() {
        input().postKey(client, kVkA, true, 0, false);
        input().postKey(client, kVkA, false, 0, false);
    }

    // The WM_TAKE_FOCUS messages the client has been sent so far, with their timestamps.
    std::vector<long> takeFocusStamps() {
        raw->sync();
        std::vector<long> stamps;
        while (XPending(raw->get()) > 0) {
            XEvent e;
            XNextEvent(raw->get(), &e);
            if (e.type == ClientMessage && e.xclient.message_type == wmProtocols &&
                static_cast<Atom>(e.xclient.data.l[0]) == wmTakeFocus)
                stamps.push_back(e.xclient.data.l[1]);
        }
        return stamps;
    }

    void setInputModel(bool globallyActive) {
        Display* d = raw->get();
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = globallyActive ? False : True;
        XSetWMHints(d, client, &hints);
        Atom protocols[] = {wmTakeFocus};
        XSetWMProtocols(d, client, protocols, globallyActive ? 1 : 0);
        raw->sync();
    }

    Window client = None;
    Atom wmProtocols = None;
    Atom wmTakeFocus = None;
};

TEST_F(FocusLoanTest, LentOnlyWhileTheClientTakesTheFocusItselfAsItsPropertiesChange) {
    press();
    EXPECT_TRUE(takeFocusStamps().empty()) << "a passive client was sent WM_TAKE_FOCUS";

    setInputModel(true);
    press();
    // A stamp older than any focus change, so the real focus stays put.
    EXPECT_EQ(takeFocusStamps(), std::vector<long>{1});

    setInputModel(false);
    press();
    EXPECT_TRUE(takeFocusStamps().empty()) << "the change back to a passive client was missed";
}

}  // namespace
}  // namespace quill::testing
