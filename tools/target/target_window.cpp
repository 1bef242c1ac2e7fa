#include "target_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace target {

namespace {

std::string latin1ToUtf8(const char* text, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

PracticeWindow::PracticeWindow(Display* d, const Options& options) : display_(d), options_(options) {
    abilities_ = {{XK_1, "1", 0xE04040},   {XK_2, "2", 0x40C040},   {XK_3, "3", 0x4080F0},
                  {XK_4, "4", 0xF0C020},   {XK_5, "5", 0xC040C0},   {XK_6, "6", 0x40C0C0},
                  {XK_F1, "F1", 0xF08030}, {XK_F2, "F2", 0x80F080}, {XK_F3, "F3", 0x8080FF},
                  {XK_F4, "F4", 0xFF80C0}};
    const int screen = DefaultScreen(d);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixelFor(0x202020);
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | StructureNotifyMask;
    window_ =
        XCreateWindow(d, RootWindow(d, screen), options.x, options.y, static_cast<unsigned>(options.width),
                      static_cast<unsigned>(options.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWBackPixel | CWEventMask, &attributes);
    gc_ = XCreateGC(d, window_, 0, nullptr);

    wmProtocols_ = XInternAtom(d, "WM_PROTOCOLS", False);
    wmDelete_ = XInternAtom(d, "WM_DELETE_WINDOW", False);
    netWmPing_ = XInternAtom(d, "_NET_WM_PING", False);
    netWmName_ = XInternAtom(d, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(d, "UTF8_STRING", False);
    std::vector<Atom> protocols{wmDelete_};
    if (options.answerPing) protocols.push_back(netWmPing_);
    XSetWMProtocols(d, window_, protocols.data(), static_cast<int>(protocols.size()));

    // Placed where asked, also under a window manager.
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition | USSize;
    hints->x = options.x;
    hints->y = options.y;
    hints->width = options.width;
    hints->height = options.height;
    XSetWMNormalHints(d, window_, hints);
    XFree(hints);
    XWMHints wmHints{};
    wmHints.flags = InputHint | StateHint;
    wmHints.input = True;
    wmHints.initial_state = NormalState;
    XSetWMHints(d, window_, &wmHints);
    XClassHint classHint{const_cast<char*>("quillane-target"), const_cast<char*>("QuillanePracticeTarget")};
    XSetClassHint(d, window_, &classHint);
    long pid = getpid();
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    setTitle(options.title);
    if (options.nestedChild) addNestedChild();
}

void PracticeWindow::addNestedChild() {
    // They select no input: pointer events under them go to the top-level window, as a
    // toolkit's inner windows or Wine's OpenGL child let them.
    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixelFor(kAreaColour);
    const int width = std::max(2, options_.width - 20), height = std::max(2, options_.height - kAreaTop - 10);
    const Window child = XCreateWindow(display_, window_, kAreaLeft, kAreaTop, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWBackPixel, &attributes);
    XCreateWindow(display_, child, width / 4, height / 4, static_cast<unsigned>(width / 2),
                  static_cast<unsigned>(height / 2), 0, CopyFromParent, InputOutput, CopyFromParent,
                  CWBackPixel, &attributes);
    XMapSubwindows(display_, child);
    XMapWindow(display_, child);
}

PracticeWindow::~PracticeWindow() {
    if (gc_) XFreeGC(display_, gc_);
    if (window_) XDestroyWindow(display_, window_);
}

unsigned long PracticeWindow::pixelFor(unsigned long rgb) const {
    // A TrueColor visual of 8 bits a channel, as Xvfb and every desktop today give.
    const Visual* v = DefaultVisual(display_, DefaultScreen(display_));
    auto place = [](unsigned long value, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return (value & mask) << shift;
    };
    return place(rgb >> 16 & 0xFF, v->red_mask) | place(rgb >> 8 & 0xFF, v->green_mask) |
           place(rgb & 0xFF, v->blue_mask);
}

void PracticeWindow::setTitle(const std::string& title) {
    XStoreName(display_, window_, title.c_str());
    XChangeProperty(display_, window_, netWmName_, utf8String_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

void PracticeWindow::drawAbility(std::size_t i) {
    const Ability& a = abilities_[i];
    bool cooling = std::chrono::steady_clock::now() < a.readyAt;
    int x = kAbilityLeft + static_cast<int>(i) * kAbilityStep;
    XSetForeground(display_, gc_, pixelFor(cooling ? kCooldownColour : a.colour));
    XFillRectangle(display_, window_, gc_, x, kAbilityTop, kAbilitySize, kAbilitySize);
    XSetForeground(display_, gc_, pixelFor(0x000000));
    XDrawString(display_, window_, gc_, x + 4, kAbilityTop + kAbilitySize - 6, a.label,
                static_cast<int>(std::strlen(a.label)));
}

void PracticeWindow::redraw() {
    for (std::size_t i = 0; i < abilities_.size(); ++i) drawAbility(i);
    XSetForeground(display_, gc_, pixelFor(kAreaColour));
    XFillRectangle(display_, window_, gc_, kAreaLeft, kAreaTop,
                   static_cast<unsigned>(std::max(1, options_.width - 20)),
                   static_cast<unsigned>(std::max(1, options_.height - kAreaTop - 10)));
    if (lastClick_) {
        XSetForeground(display_, gc_, pixelFor(0xFFFFFF));
        XDrawLine(display_, window_, gc_, lastClick_->x - 3, lastClick_->y, lastClick_->x + 3, lastClick_->y);
        XDrawLine(display_, window_, gc_, lastClick_->x, lastClick_->y - 3, lastClick_->x, lastClick_->y + 3);
    }
    for (const Fill& f : fills_) {
        XSetForeground(display_, gc_, pixelFor(f.colour));
        XFillRectangle(display_, window_, gc_, f.x, f.y, static_cast<unsigned>(f.w),
                       static_cast<unsigned>(f.h));
    }
}

void PracticeWindow::fill(int x, int y, int w, int h, unsigned long rgb) {
    fills_.push_back({x, y, w, h, rgb});
    XSetForeground(display_, gc_, pixelFor(rgb));
    XFillRectangle(display_, window_, gc_, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
}

void PracticeWindow::clearFills() {
    fills_.clear();
    XClearWindow(display_, window_);
    redraw();
}

void PracticeWindow::startCooldown(KeySym keysym) {
    for (std::size_t i = 0; i < abilities_.size(); ++i) {
        if (abilities_[i].keysym != keysym) continue;
        if (std::chrono::steady_clock::now() < abilities_[i].readyAt) return;  // still cooling down
        abilities_[i].readyAt =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.cooldownMs);
        drawAbility(i);
        // Fills stay on top of everything.
        for (const Fill& f : fills_) {
            XSetForeground(display_, gc_, pixelFor(f.colour));
            XFillRectangle(display_, window_, gc_, f.x, f.y, static_cast<unsigned>(f.w),
                           static_cast<unsigned>(f.h));
        }
    }
}

int PracticeWindow::updateCooldowns() {
    auto now = std::chrono::steady_clock::now();
    int next = -1;
    bool ended = false;
    for (Ability& a : abilities_) {
        if (a.readyAt == std::chrono::steady_clock::time_point{}) continue;
        if (now >= a.readyAt) {
            a.readyAt = {};
            ended = true;
            continue;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(a.readyAt - now).count() + 1;
        if (next < 0 || left < next) next = static_cast<int>(left);
    }
    if (ended) redraw();
    return next;
}

void PracticeWindow::answerPing(XEvent& event) {
    Window root = RootWindow(display_, DefaultScreen(display_));
    event.xclient.window = root;
    XSendEvent(display_, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
}

std::optional<InputEntry> PracticeWindow::handle(XEvent& event) {
    switch (event.type) {
        case Expose:
            if (event.xexpose.count == 0) redraw();
            exposed_ = true;
            return std::nullopt;
        case MappingNotify:
            XRefreshKeyboardMapping(&event.xmapping);
            return std::nullopt;
        case ClientMessage:
            if (event.xclient.message_type == wmProtocols_) {
                Atom protocol = static_cast<Atom>(event.xclient.data.l[0]);
                if (protocol == wmDelete_) closeRequested_ = true;
                if (protocol == netWmPing_ && options_.answerPing) answerPing(event);
            }
            return std::nullopt;
        case KeyPress:
        case KeyRelease: {
            InputEntry e;
            e.event = "key";
            e.down = event.type == KeyPress;
            char buffer[32] = {};
            KeySym keysym = NoSymbol;
            int length = XLookupString(&event.xkey, buffer, sizeof buffer, &keysym, nullptr);
            const char* name = XKeysymToString(keysym);
            e.keysym = name ? name : "NoSymbol";
            e.text = latin1ToUtf8(buffer, length);
            e.keycode = event.xkey.keycode;
            e.state = event.xkey.state;
            e.synthetic = event.xkey.send_event;
            e.ignored = e.synthetic && options_.ignoreSynthetic;
            if (e.down && !e.ignored) startCooldown(keysym);
            return e;
        }
        case ButtonPress:
        case ButtonRelease: {
            InputEntry e;
            e.event = "button";
            e.down = event.type == ButtonPress;
            e.button = event.xbutton.button;
            e.x = event.xbutton.x;
            e.y = event.xbutton.y;
            e.state = event.xbutton.state;
            e.synthetic = event.xbutton.send_event;
            e.ignored = e.synthetic && options_.ignoreSynthetic;
            if (e.down && !e.ignored) {
                lastClick_ = XPoint{static_cast<short>(e.x), static_cast<short>(e.y)};
                redraw();
            }
            return e;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace target
