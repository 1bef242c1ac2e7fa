/* Window manager state, focus, coordinates, pointer, key delivery and root key grabs under the
 * current X server. Optional helpers, used when present: swaymsg (sway's view of the windows and
 * its cursor), wtype (keys through the compositor's own keyboard path) and a native Wayland client
 * named by PROBE_WAYLAND_CLIENT (takes the compositor's focus away from X windows), and
 * QUILLANE_HOST_DISPLAY, the X server the compositor runs in, whose XTest acts as the user's hands.
 *   probe_input */
#include "probe.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

typedef struct {
    Window target;
    Window root;
    KeyCode grabbed;
    int realKeys, sentKeys, rootKeys, motions, enters, focusIns, mappings;
    int motionX, motionY;
} Log;

/* The compositor may hand XWayland a new keymap (a new keyboard device): grabs follow the keysym. */
static void regrab(Display *dpy, Log *log) {
    if (log->grabbed) XUngrabKey(dpy, log->grabbed, AnyModifier, log->root);
    log->grabbed = XKeysymToKeycode(dpy, XK_F9);
    XGrabKey(dpy, log->grabbed, 0, log->root, True, GrabModeAsync, GrabModeAsync);
    XGrabKey(dpy, log->grabbed, LockMask, log->root, True, GrabModeAsync, GrabModeAsync);
}

static void onEvent(Display *dpy, XEvent *event, void *context) {
    Log *log = context;
    switch (event->type) {
    case KeyPress: {
        KeySym keysym = XLookupKeysym(&event->xkey, 0);
        if (event->xkey.window == log->root && keysym == XK_F9) log->rootKeys++;
        else if (event->xkey.window == log->target && keysym == XK_a)
            event->xkey.send_event ? log->sentKeys++ : log->realKeys++;
        break;
    }
    case MappingNotify:
        log->mappings++;
        XRefreshKeyboardMapping(&event->xmapping);
        if (log->grabbed && event->xmapping.request == MappingKeyboard) regrab(dpy, log);
        break;
    case MotionNotify:
        if (event->xmotion.window == log->target) {
            log->motions++;
            log->motionX = event->xmotion.x;
            log->motionY = event->xmotion.y;
        }
        break;
    case EnterNotify:
        if (event->xcrossing.window == log->target) log->enters++;
        break;
    case FocusIn:
        if (event->xfocus.window == log->target) log->focusIns++;
        break;
    }
}

static void resetLog(Log *log) {
    Log kept = *log;
    memset(log, 0, sizeof *log);
    log->target = kept.target;
    log->root = kept.root;
    log->grabbed = kept.grabbed;
}

/* Runs a shell command in the background while events are handled for ms milliseconds. */
static int runDuring(Display *dpy, const char *command, int ms, Log *log) {
    pid_t pid = fork();
    if (pid == 0) {
        execlp("sh", "sh", "-c", command, (char *)NULL);
        _exit(127);
    }
    probePump(dpy, ms, onEvent, log);
    int status;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

static const char *describe(Display *dpy, Window window, Window target) {
    static char text[4][96];
    static int next;
    char *out = text[next++ % 4];
    if (window == None) return "None";
    if (window == PointerRoot) return "PointerRoot";
    if (window == DefaultRootWindow(dpy)) return "root";
    if (window == target) snprintf(out, 96, "0x%lx (the target)", window);
    else snprintf(out, 96, "0x%lx", window);
    return out;
}

static void printFocusState(Display *dpy, const char *when, Window target) {
    Bool present;
    Window active = probeActiveWindow(dpy, &present);
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    printf("%s: _NET_ACTIVE_WINDOW %s; XGetInputFocus %s (revert %d) -> client %s\n", when,
           present ? describe(dpy, active, target) : "absent", describe(dpy, focus, target), revert,
           describe(dpy, probeClientOf(dpy, focus), target));
}

static void printPointer(Display *dpy, const char *when, Window target) {
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned mask;
    Bool same = XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    printf("%s: XQueryPointer same_screen=%d root %d,%d root child %s -> client %s\n", when, same, rootX, rootY,
           describe(dpy, child, target), describe(dpy, probeClientOf(dpy, child), target));
}

static void xtestKey(Display *dpy, KeySym keysym) {
    KeyCode code = XKeysymToKeycode(dpy, keysym);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XSync(dpy, False);
}

static void sendKey(Display *dpy, Window target, KeySym keysym) {
    XKeyEvent key = {0};
    key.display = dpy;
    key.window = target;
    key.root = DefaultRootWindow(dpy);
    key.keycode = XKeysymToKeycode(dpy, keysym);
    key.same_screen = True;
    key.time = CurrentTime;
    key.type = KeyPress;
    XSendEvent(dpy, target, True, KeyPressMask, (XEvent *)&key);
    key.type = KeyRelease;
    XSendEvent(dpy, target, True, KeyReleaseMask, (XEvent *)&key);
    XSync(dpy, False);
}

static int run(const char *command) {
    int status = system(command);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* sway's own idea of where the window's content is, from its tree. */
static void printSwayRect(Window window) {
    if (!getenv("SWAYSOCK")) return;
    FILE *pipe = popen("swaymsg -r -t get_tree 2>/dev/null", "r");
    if (!pipe) return;
    static char json[1 << 20];
    size_t length = fread(json, 1, sizeof json - 1, pipe);
    json[length] = 0;
    pclose(pipe);
    char key[64];
    snprintf(key, sizeof key, "\"window\": %lu,", window);
    char *at = strstr(json, key);
    if (!at) {
        printf("sway tree: window not found\n");
        return;
    }
    /* The node's "rect" and "window_rect" come before its "window" key. */
    char *rect = NULL, *inner = NULL;
    for (char *p = strstr(json, "\"rect\": {"); p && p < at; p = strstr(p + 1, "\"rect\": {")) rect = p;
    for (char *p = strstr(json, "\"window_rect\": {"); p && p < at; p = strstr(p + 1, "\"window_rect\": {")) inner = p;
    int x, y, w, h, ix, iy, iw, ih;
    if (rect && inner &&
        sscanf(rect, "\"rect\": { \"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d", &x, &y, &w, &h) == 4 &&
        sscanf(inner, "\"window_rect\": { \"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d", &ix, &iy, &iw, &ih) == 4)
        printf("sway tree: content at %d,%d size %dx%d\n", x + ix, y + iy, iw, ih);
    else
        printf("sway tree: rect not parsed\n");
}

/* Input as a person gives it: through the compositor's own seat. */
static void hostMotion(Display *host, int x, int y) {
    XTestFakeMotionEvent(host, DefaultScreen(host), x, y, CurrentTime);
    XSync(host, False);
}

/* weston's X11 backend takes pointer input only after the pointer entered its window. */
static void hostClick(Display *host, int x, int y) {
    hostMotion(host, DisplayWidth(host, DefaultScreen(host)) - 1, DisplayHeight(host, DefaultScreen(host)) - 1);
    hostMotion(host, x, y);
    XTestFakeButtonEvent(host, 1, True, CurrentTime);
    XTestFakeButtonEvent(host, 1, False, CurrentTime);
    XSync(host, False);
}

static void hostKeys(Display *host) {
    KeySym keysyms[2] = {XK_F9, XK_a};
    for (int i = 0; i < 2; i++) {
        KeyCode code = XKeysymToKeycode(host, keysyms[i]);
        XTestFakeKeyEvent(host, code, True, CurrentTime);
        XTestFakeKeyEvent(host, code, False, CurrentTime);
    }
    XSync(host, False);
}

int main(void) {
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        printf("skip: cannot open display\n");
        return 77;
    }
    XSetErrorHandler(probeOnError);
    int event, error, major, minor;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        printf("skip: no XTEST\n");
        return 77;
    }
    Window root = DefaultRootWindow(dpy);
    unsigned long count;
    unsigned long *check = probeProperty(dpy, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &count);
    if (check) {
        char *name = NULL;
        unsigned long *utf8 = probeProperty(dpy, check[0], "_NET_WM_NAME", AnyPropertyType, &count);
        if (utf8) name = (char *)utf8;
        printf("window manager: 0x%lx \"%s\"\n", check[0], name ? name : "");
        if (utf8) XFree(utf8);
        XFree(check);
    } else {
        printf("window manager: none announced\n");
    }
    printPointer(dpy, "pointer before any window", root);

    long mask = KeyPressMask | KeyReleaseMask | FocusChangeMask | PointerMotionMask | EnterWindowMask |
                LeaveWindowMask | ButtonPressMask;
    Window target = probeCreateWindow(dpy, "quillane-probe-target", 50, 60, 400, 300, 0x336699, False, mask);
    Log log = {.target = target, .root = root};
    probeWaitMapped(dpy, target);
    probePump(dpy, 600, onEvent, &log);
    XSelectInput(dpy, root, KeyPressMask);

    /* c: lists, active window, focus. */
    printf("target: 0x%lx, WM_STATE on it: %s\n", target, probeHasWmState(dpy, target) ? "yes" : "no");
    Window top = probeRootChild(dpy, target);
    printf("root child above the target: %s; WM_STATE carrier found from it: %s\n", describe(dpy, top, target),
           describe(dpy, probeFindWmState(dpy, top), target));
    probePrintWindowList(dpy, "_NET_CLIENT_LIST");
    probePrintWindowList(dpy, "_NET_CLIENT_LIST_STACKING");
    printf("FocusIn events on the target after mapping: %d\n", log.focusIns);
    printFocusState(dpy, "after mapping the target", target);

    /* Another process owns the second window: wlroots lets focus move between one client's windows. */
    int ids[2];
    if (pipe(ids) != 0) abort();
    pid_t owner = fork();
    if (owner == 0) {
        Display *own = XOpenDisplay(NULL);
        Window window = probeCreateWindow(own, "quillane-probe-other", 500, 60, 200, 150, 0x996633, False, 0);
        probeWaitMapped(own, window);
        if (write(ids[1], &window, sizeof window) != sizeof window) _exit(1);
        for (;;) probePump(own, 1000, NULL, NULL);
    }
    Window other = None;
    if (read(ids[0], &other, sizeof other) != sizeof other) abort();
    probePump(dpy, 600, onEvent, &log);
    printf("second window (another process): 0x%lx\n", other);
    probePrintWindowList(dpy, "_NET_CLIENT_LIST");
    printFocusState(dpy, "after mapping a second window", target);

    XEvent request = {0};
    request.xclient.type = ClientMessage;
    request.xclient.window = target;
    request.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2;
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    probePump(dpy, 600, onEvent, &log);
    printFocusState(dpy, "after a _NET_ACTIVE_WINDOW request for the target", target);
    probeTrap(dpy);
    XSetInputFocus(dpy, target, RevertToParent, CurrentTime);
    printf("XSetInputFocus to the target while the other process's window has the focus: %s\n", probeUntrap(dpy));
    probePump(dpy, 600, onEvent, &log);
    printFocusState(dpy, "after that XSetInputFocus", target);

    kill(owner, SIGTERM);
    waitpid(owner, NULL, 0);
    probePump(dpy, 600, onEvent, &log);
    printFocusState(dpy, "after the second window's process ended", target);

    /* d: coordinates and pointer. */
    int tx, ty;
    probeRootPosition(dpy, target, &tx, &ty);
    printf("XTranslateCoordinates target -> root: %d,%d\n", tx, ty);
    printSwayRect(target);
    printPointer(dpy, "pointer before any motion", target);

    resetLog(&log);
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), tx + 20, ty + 30, CurrentTime);
    XSync(dpy, False);
    probePump(dpy, 300, onEvent, &log);
    printf("XTest motion to target 20,30: target got %d Enter, %d Motion (last at %d,%d)\n", log.enters, log.motions,
           log.motionX, log.motionY);
    printPointer(dpy, "after XTest motion over the target", target);

    int emptyX = DisplayWidth(dpy, 0) - 3, emptyY = DisplayHeight(dpy, 0) - 3;
    Window child = None;
    int ignoredX, ignoredY;
    XTranslateCoordinates(dpy, root, root, emptyX, emptyY, &ignoredX, &ignoredY, &child);
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), emptyX, emptyY, CurrentTime);
    XSync(dpy, False);
    probePump(dpy, 300, onEvent, &log);
    printf("X window at %d,%d: %s\n", emptyX, emptyY, describe(dpy, child, target));
    printPointer(dpy, "after XTest motion to a point without X windows", target);

    if (getenv("SWAYSOCK")) {
        char command[128];
        resetLog(&log);
        snprintf(command, sizeof command, "swaymsg -q seat seat0 cursor set %d %d", tx + 150, ty + 100);
        int status = run(command);
        probePump(dpy, 300, onEvent, &log);
        printf("sway cursor set over the target (status %d): target got %d Enter, %d Motion\n", status, log.enters,
               log.motions);
        printPointer(dpy, "after sway cursor set over the target", target);
    }

    /* e: keys to the focused target. */
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    if (probeClientOf(dpy, focus) != target) {
        probeTrap(dpy);
        XSetInputFocus(dpy, target, RevertToParent, CurrentTime);
        printf("target not focused; XSetInputFocus: %s\n", probeUntrap(dpy));
        probePump(dpy, 300, onEvent, &log);
        printFocusState(dpy, "after XSetInputFocus", target);
    }
    resetLog(&log);
    xtestKey(dpy, XK_a);
    probePump(dpy, 300, onEvent, &log);
    printf("XTest key a: target got %d real, %d sent KeyPress\n", log.realKeys, log.sentKeys);
    resetLog(&log);
    sendKey(dpy, target, XK_a);
    probePump(dpy, 300, onEvent, &log);
    printf("XSendEvent key a: target got %d real, %d sent KeyPress\n", log.realKeys, log.sentKeys);

    /* f: root key grab. */
    probeTrap(dpy);
    regrab(dpy, &log);
    printf("XGrabKey F9 (plain and Lock) on root: %s\n", probeUntrap(dpy));
    resetLog(&log);
    xtestKey(dpy, XK_F9);
    probePump(dpy, 300, onEvent, &log);
    printFocusState(dpy, "before XTest F9", target);
    printf("XTest F9: root grab got %d\n", log.rootKeys);

    const char *hostName = getenv("QUILLANE_HOST_DISPLAY");
    Display *host = hostName ? XOpenDisplay(hostName) : NULL;
    if (host) {
        resetLog(&log);
        hostClick(host, tx + 30, ty + 40);
        probePump(dpy, 500, onEvent, &log);
        printf("seat click on the target 30,40: target got %d Enter, %d Motion (last at %d,%d)\n", log.enters,
               log.motions, log.motionX, log.motionY);
        printPointer(dpy, "after the seat pointer moved over the target", target);
        printFocusState(dpy, "after the seat click", target);
        resetLog(&log);
        hostKeys(host);
        probePump(dpy, 500, onEvent, &log);
        printf("seat keys F9, a: root grab got %d F9, target got %d real a, %d MappingNotify\n", log.rootKeys,
               log.realKeys, log.mappings);
        hostMotion(host, emptyX - 10, emptyY - 10);
        probePump(dpy, 500, onEvent, &log);
        printPointer(dpy, "after the seat pointer moved off X windows", target);
    }

    /* Keys through the compositor's keyboard (sway's virtual keyboard); the first key waits until
     * XWayland has bound the new keyboard. */
    int wtype = run("command -v wtype >/dev/null && [ -n \"$WAYLAND_DISPLAY\" ]") == 0;
    if (wtype) {
        resetLog(&log);
        int status = runDuring(dpy, "wtype -s 1000 a -s 300 -k F9 -s 300 2>&1", 2500, &log);
        printf("wtype a, F9 (status %d), target X-focused: target got %d real a, root grab got %d F9, %d MappingNotify\n",
               status, log.realKeys, log.rootKeys, log.mappings);
        printFocusState(dpy, "after wtype", target);
    }

    const char *client = getenv("PROBE_WAYLAND_CLIENT");
    if (client && *client) {
        pid_t pid = fork();
        if (pid == 0) {
            execlp("sh", "sh", "-c", client, (char *)NULL);
            _exit(127);
        }
        probePump(dpy, 1500, onEvent, &log);
        printFocusState(dpy, "with a native Wayland window mapped", target);
        resetLog(&log);
        xtestKey(dpy, XK_F9);
        xtestKey(dpy, XK_a);
        probePump(dpy, 300, onEvent, &log);
        printf("XTest F9, a with the Wayland window mapped: root grab got %d, target got %d a\n", log.rootKeys,
               log.realKeys);
        if (host) {
            resetLog(&log);
            hostKeys(host);
            probePump(dpy, 500, onEvent, &log);
            printf("seat keys F9, a with the Wayland window focused: root grab got %d F9, target got %d real a\n",
                   log.rootKeys, log.realKeys);
            hostClick(host, tx + 30, ty + 40);
            probePump(dpy, 500, onEvent, &log);
            printFocusState(dpy, "after a seat click on the target", target);
            resetLog(&log);
            hostKeys(host);
            probePump(dpy, 500, onEvent, &log);
            printf("seat keys F9, a after that click: root grab got %d F9, target got %d real a\n", log.rootKeys,
                   log.realKeys);
        }
        if (wtype) {
            resetLog(&log);
            int status = runDuring(dpy, "wtype -s 1000 a -s 300 -k F9 -s 300 2>&1", 2500, &log);
            printf("wtype a, F9 (status %d) with the Wayland window mapped: target got %d a, root grab got %d F9\n",
                   status, log.realKeys, log.rootKeys);
        }
        resetLog(&log);
        sendKey(dpy, target, XK_a);
        probePump(dpy, 300, onEvent, &log);
        printf("XSendEvent key a with the Wayland window mapped: target got %d sent KeyPress\n", log.sentKeys);
        kill(pid, SIGTERM);
        waitpid(pid, NULL, 0);
        probePump(dpy, 600, onEvent, &log);
        printFocusState(dpy, "after the Wayland window closed", target);
    }

    XSetInputFocus(dpy, None, RevertToNone, CurrentTime);
    resetLog(&log);
    xtestKey(dpy, XK_F9);
    probePump(dpy, 300, onEvent, &log);
    printf("XTest F9, X focus set to None: root grab got %d\n", log.rootKeys);
    XSetInputFocus(dpy, PointerRoot, RevertToPointerRoot, CurrentTime);
    resetLog(&log);
    xtestKey(dpy, XK_F9);
    probePump(dpy, 300, onEvent, &log);
    printf("XTest F9, X focus PointerRoot: root grab got %d\n", log.rootKeys);

    if (host) XCloseDisplay(host);
    XCloseDisplay(dpy);
    return 0;
}
