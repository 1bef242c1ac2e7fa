/* probe_post: experiments with posted (XSendEvent) input to a Wine window that is not focused.
 * It reads the JSON log of quillane-wine-target to count what Wine delivered.
 *
 *   probe_post find TITLE                    top-level client window (WM_STATE + _NET_WM_NAME) and its X children
 *   probe_post keys WIN LOG VARIANT N [--holder WIN2 --holder-log LOG2]
 *   probe_post clicks WIN LOG                posted clicks to the top-level and to its X child, in several fills
 *   probe_post pixel WIN X Y                 colour shown at a client point
 *   probe_post shot FILE.ppm                 the screen, for a look while debugging
 *   probe_post hold                          maps a plain X window, gives it the focus, keeps it until killed
 *   probe_post focus                         the client window (WM_STATE) that holds the X focus
 *   probe_post post WIN STEP...              sends STEPs in order, each one of
 *       key:KEYSYM  down:KEYSYM  up:KEYSYM  state:MASK (for the key events after it)
 *       takefocus-old  takefocus-now  focusin  focusout  ping  restore  click:X,Y[:child]
 *
 * keys: each trial first puts the real X focus on a holder window (its own, or WIN2), so that the
 * Wine window is in the background, then sends VARIANT's events and counts the log's new lines.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static Display *dpy;
static Window root;
static Window holder;
static int holder_keys, holder_focus_out;
static const char *holder_log;
static int xtest_after;

static long long now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

static int on_error(Display *d, XErrorEvent *e)
{
    char text[128];
    XGetErrorText(d, e->error_code, text, sizeof text);
    fprintf(stderr, "X error: %s (request %d)\n", text, e->request_code);
    return 0;
}

/* Counts own holder events; a probe owns nothing else that has events. */
static void drain(void)
{
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.xany.window != holder) continue;
        if (e.type == KeyPress) holder_keys++;
        if (e.type == FocusOut) holder_focus_out++;
    }
}

static void pause_ms(int ms)
{
    long long end = now_ms() + ms;
    while (now_ms() < end) {
        drain();
        usleep(5000);
    }
}

static char *read_from(const char *path, long offset)
{
    FILE *f = fopen(path, "rb");
    char *text;
    long size;
    if (!f) return strdup("");
    fseek(f, 0, SEEK_END);
    size = ftell(f);
    if (size < offset) offset = size;
    text = calloc(1, size - offset + 1);
    fseek(f, offset, SEEK_SET);
    size = (long)fread(text, 1, size - offset, f);
    text[size] = 0;
    fclose(f);
    return text;
}

static long file_size(const char *path)
{
    FILE *f = fopen(path, "rb");
    long size;
    if (!f) return 0;
    fseek(f, 0, SEEK_END);
    size = ftell(f);
    fclose(f);
    return size;
}

static int count(const char *text, const char *needle)
{
    int n = 0;
    for (const char *p = strstr(text, needle); p; p = strstr(p + 1, needle)) n++;
    return n;
}

static int log_count(const char *path, long offset, const char *needle)
{
    char *text = read_from(path, offset);
    int n = count(text, needle);
    free(text);
    return n;
}

static int wait_log(const char *path, long offset, const char *needle, int timeout_ms)
{
    long long end = now_ms() + timeout_ms;
    do {
        if (log_count(path, offset, needle) > 0) return 1;
        pause_ms(10);
    } while (now_ms() < end);
    return 0;
}

static Window get_window_property(Window w, const char *name)
{
    Atom type;
    int format;
    unsigned long n, left;
    unsigned char *data = NULL;
    Window result = None;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 1, False, XA_WINDOW, &type, &format, &n, &left,
                           &data) == Success && data && n == 1)
        result = *(Window *)data;
    if (data) XFree(data);
    return result;
}

static Window x_focus(void)
{
    Window w;
    int revert;
    XGetInputFocus(dpy, &w, &revert);
    return w;
}

static void request_activation(Window w)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(dpy);
}

/* The window that holds the focus, or a Wine window's frame child: both count as "holder". */
static int focus_is_holder(void)
{
    Window f = x_focus(), r, parent, *children;
    unsigned n;
    while (f != None && f != PointerRoot && f != root) {
        if (f == holder) return 1;
        if (!XQueryTree(dpy, f, &r, &parent, &children, &n)) return 0;
        if (children) XFree(children);
        f = parent;
    }
    return 0;
}

static void make_holder(void)
{
    XWMHints hints = { .flags = InputHint, .input = True };
    XEvent e;
    holder = XCreateSimpleWindow(dpy, root, 700, 400, 200, 100, 0, 0, 0x808080);
    XStoreName(dpy, holder, "probe focus holder");
    XSetWMHints(dpy, holder, &hints);
    XSelectInput(dpy, holder, KeyPressMask | FocusChangeMask | StructureNotifyMask);
    XMapWindow(dpy, holder);
    do XNextEvent(dpy, &e);
    while (e.type != MapNotify || e.xmap.window != holder);
}

static unsigned key_state;

static void send_key(Window dest, Window field, KeyCode code, int down)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xkey.type = down ? KeyPress : KeyRelease;
    e.xkey.display = dpy;
    e.xkey.window = field;
    e.xkey.root = root;
    e.xkey.subwindow = None;
    e.xkey.time = CurrentTime;
    e.xkey.x = e.xkey.y = e.xkey.x_root = e.xkey.y_root = 1;
    e.xkey.keycode = code;
    e.xkey.state = key_state;
    e.xkey.same_screen = True;
    XSendEvent(dpy, dest, True, down ? KeyPressMask : KeyReleaseMask, &e);
}

static void send_focus(Window w, int in)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xfocus.type = in ? FocusIn : FocusOut;
    e.xfocus.display = dpy;
    e.xfocus.window = w;
    e.xfocus.mode = NotifyNormal;
    e.xfocus.detail = NotifyNonlinear;
    XSendEvent(dpy, w, False, FocusChangeMask, &e);
}

static void send_take_focus(Window w, Time t)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = XInternAtom(dpy, "WM_TAKE_FOCUS", False);
    e.xclient.data.l[1] = t;
    XSendEvent(dpy, w, False, NoEventMask, &e);
}

/* Wine answers a ping from its X event loop, so the answer means the events before it were read. */
static int ping(Window w, int timeout_ms)
{
    XEvent e;
    Atom ping_atom = XInternAtom(dpy, "_NET_WM_PING", False);
    long long end;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = ping_atom;
    e.xclient.data.l[1] = 12345;
    e.xclient.data.l[2] = w;
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
    end = now_ms() + timeout_ms;
    while (now_ms() < end) {
        while (XPending(dpy)) {
            XNextEvent(dpy, &e);
            if (e.type == ClientMessage && e.xclient.window == root && (Atom)e.xclient.data.l[0] == ping_atom &&
                (Window)e.xclient.data.l[2] == w) {
                XSelectInput(dpy, root, NoEventMask);
                return 1;
            }
            if (e.xany.window == holder && e.type == KeyPress) holder_keys++;
            if (e.xany.window == holder && e.type == FocusOut) holder_focus_out++;
        }
        usleep(1000);
    }
    XSelectInput(dpy, root, NoEventMask);
    return 0;
}

static void send_button(Window dest, Window field, int x, int y, int down, int propagate, long mask, int root_field)
{
    XEvent e;
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(dpy, field, root, x, y, &rx, &ry, &child);
    memset(&e, 0, sizeof e);
    e.xbutton.type = down ? ButtonPress : ButtonRelease;
    e.xbutton.display = dpy;
    e.xbutton.window = field;
    e.xbutton.root = root_field ? root : None;
    e.xbutton.subwindow = None;
    e.xbutton.time = CurrentTime;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.x_root = root_field ? rx : 0;
    e.xbutton.y_root = root_field ? ry : 0;
    e.xbutton.state = down ? 0 : Button1Mask;
    e.xbutton.button = Button1;
    e.xbutton.same_screen = True;
    XSendEvent(dpy, dest, propagate, mask ? (down ? ButtonPressMask : ButtonReleaseMask) : NoEventMask, &e);
}

static Window first_child(Window w)
{
    Window r, parent, *children, found = None;
    unsigned n;
    if (XQueryTree(dpy, w, &r, &parent, &children, &n) && n > 0) found = children[n - 1];
    if (children) XFree(children);
    return found;
}

/* Whether the program's last WM_ACTIVATE (if any) said it became inactive. */
static int last_activation_inactive(const char *log)
{
    char *text = read_from(log, 0), *last = NULL;
    int inactive;
    for (char *p = strstr(text, "\"msg\":\"WM_ACTIVATE\""); p; p = strstr(p + 1, "\"msg\":\"WM_ACTIVATE\"")) last = p;
    inactive = !last || strncmp(strstr(last, "\"state\":"), "\"state\":\"WA_INACTIVE\"", 21) == 0;
    free(text);
    return inactive;
}

/* Puts the Wine window in the background: active first, so that Wine sees a real FocusOut. */
static int to_background(Window wine, const char *log)
{
    long at = file_size(log);
    request_activation(wine);
    /* No window manager: an explicit focus, so that the holder's focus makes a real FocusOut. */
    if (!get_window_property(root, "_NET_SUPPORTING_WM_CHECK")) XSetInputFocus(dpy, wine, RevertToParent, CurrentTime);
    wait_log(log, at, "\"state\":\"WA_ACTIVE\"", 1500);
    at = file_size(log);
    request_activation(holder);
    XSetInputFocus(dpy, holder, RevertToParent, CurrentTime);
    XSync(dpy, False);
    for (long long end = now_ms() + 2000; !last_activation_inactive(log) && now_ms() < end;) pause_ms(10);
    pause_ms(100);
    return focus_is_holder() && last_activation_inactive(log);
}

static int has_property(Window w, const char *name);

/* The client window (WM_STATE) that holds the X focus, walking up from the focus window. */
static Window focus_client(void)
{
    Window f = x_focus(), r, parent, *children;
    unsigned n;
    while (f != None && f != PointerRoot && f != root) {
        if (has_property(f, "WM_STATE")) return f;
        if (!XQueryTree(dpy, f, &r, &parent, &children, &n)) return None;
        if (children) XFree(children);
        f = parent;
    }
    return None;
}

/* ICCCM's globally active input model (input hint False, WM_TAKE_FOCUS): what Wine's windows use. */
static int globally_active(Window w)
{
    XWMHints *hints = XGetWMHints(dpy, w);
    Atom *protocols = NULL;
    int n = 0, take = 0, no_input = hints && (hints->flags & InputHint) && !hints->input;
    if (hints) XFree(hints);
    if (XGetWMProtocols(dpy, w, &protocols, &n)) {
        for (int i = 0; i < n; i++) take |= protocols[i] == XInternAtom(dpy, "WM_TAKE_FOCUS", False);
        XFree(protocols);
    }
    return no_input && take;
}

/* Undoes Wine's activation of the target; call it after a first ping. Wine reads X events only when
 * the program's queue is empty, so a second answer means the program has taken the posted input (and
 * any activation by a click has happened). A Wine window that holds the real focus is then made Wine's
 * foreground window again, which also deactivates the target; it is pinged first so that it has read
 * the deactivation notice sent by the target's activation, which would otherwise undo a WM_TAKE_FOCUS
 * read before it. With any other holder the target gets a FocusOut. */
static int restore(Window wine)
{
    Window owner = focus_client();
    if (getenv("PROBE_VERBOSE"))
        fprintf(stderr, "restore: focus owner 0x%lx, globally active %d\n", owner, owner ? globally_active(owner) : 0);
    if (owner == wine) return 1;
    if (!ping(wine, 5000)) return 0;
    if (owner && globally_active(owner)) {
        if (!ping(owner, 5000)) return 0;
        send_take_focus(owner, 1);
    } else {
        send_focus(wine, 0);
    }
    XSync(dpy, False);
    return 1;
}

static int cmd_keys(Window wine, const char *log, const char *variant, int trials)
{
    KeyCode a = XKeysymToKeycode(dpy, XK_a);
    Window child = first_child(wine);
    int total_down = 0, total_up = 0, total_char = 0, total_active = 0, total_stolen = 0, total_holder_keys = 0;
    int total_holder_log_keys = 0, total_inactive = 0, total_active_prop = 0, xtest_users = 0, skipped = 0;

    if (!holder) make_holder();
    for (int i = 0; i < trials; i++) {
        long at, holder_at = holder_log ? file_size(holder_log) : 0;
        int keys_before, lost_before;
        if (!to_background(wine, log)) {
            printf("trial %d: skipped: the holder has not the focus or Wine still calls the target active\n", i);
            skipped++;
            continue;
        }
        at = file_size(log);
        keys_before = holder_keys;
        lost_before = holder_focus_out;

        if (!strcmp(variant, "plain")) {
        } else if (!strcmp(variant, "focusin") || !strcmp(variant, "focusin-out")) {
            send_focus(wine, 1);
        } else if (!strncmp(variant, "takefocus-now", 13)) {
            send_take_focus(wine, CurrentTime);
        } else if (!strncmp(variant, "takefocus-old", 13)) {
            send_take_focus(wine, 1);
        } else if (!strcmp(variant, "click") || !strcmp(variant, "click-wait")) {
            send_button(wine, wine, 5, 5, 1, True, 1, 1);
            send_button(wine, wine, 5, 5, 0, True, 1, 1);
            XSync(dpy, False);
            if (!strcmp(variant, "click-wait")) wait_log(log, at, "\"msg\":\"WM_LBUTTONUP\"", 1000);
        } else if (!strcmp(variant, "click-ping-restore")) {
            /* Wine activates when the program takes the click, which is after the ping. */
            send_button(wine, wine, 5, 5, 1, True, 1, 1);
            send_button(wine, wine, 5, 5, 0, True, 1, 1);
            if (!ping(wine, 1000) || !restore(wine)) printf("trial %d: no ping answer\n", i);
            wait_log(log, at, "\"state\":\"WA_INACTIVE\"", 1000);
        } else if (!strcmp(variant, "child-field")) {
            if (!child) {
                printf("no X child window\n");
                return 1;
            }
        } else {
            fprintf(stderr, "unknown variant %s\n", variant);
            return 2;
        }
        {
            Window field = !strcmp(variant, "child-field") ? child : wine;
            send_key(wine, field, a, 1);
            send_key(wine, field, a, 0);
        }
        XSync(dpy, False);
        if (!strcmp(variant, "takefocus-old-ping-out") || !strcmp(variant, "takefocus-old-ping-restore")) {
            if (!ping(wine, 1000)) printf("trial %d: no ping answer\n", i);
            if (!strcmp(variant, "takefocus-old-ping-restore")) {
                if (!restore(wine)) printf("trial %d: no ping answer\n", i);
            } else {
                send_focus(wine, 0);
            }
            XSync(dpy, False);
        }
        if (!strcmp(variant, "focusin-out") || !strcmp(variant, "takefocus-old-out0")) {
            send_focus(wine, 0);
            XSync(dpy, False);
        }
        wait_log(log, at, "\"msg\":\"WM_KEYUP\"", 1000);
        if (!strcmp(variant, "takefocus-old-out")) {
            send_focus(wine, 0);
            XSync(dpy, False);
        }
        pause_ms(200);
        {
            char *text = read_from(log, at);
            int down = count(text, "\"msg\":\"WM_KEYDOWN\""), up = count(text, "\"msg\":\"WM_KEYUP\"");
            int chars = count(text, "\"msg\":\"WM_CHAR\"");
            int active = count(text, "\"state\":\"WA_ACTIVE\"") + count(text, "\"state\":\"WA_CLICKACTIVE\"");
            int inactive = count(text, "\"state\":\"WA_INACTIVE\"");
            int stolen = !focus_is_holder() || holder_focus_out != lost_before;
            Window active_prop = get_window_property(root, "_NET_ACTIVE_WINDOW");
            int holder_log_keys = holder_log ? log_count(holder_log, holder_at, "\"msg\":\"WM_KEYDOWN\"") : 0;
            free(text);
            total_down += down > 0;
            total_up += up > 0;
            total_char += chars > 0;
            total_active += active > 0;
            total_inactive += inactive > 0;
            total_stolen += stolen;
            total_holder_keys += holder_keys != keys_before;
            total_holder_log_keys += holder_log_keys > 0;
            total_active_prop += active_prop == wine;
            printf("trial %d: keydown %d keyup %d char %d activate %d deactivate %d xfocus-moved %d "
                   "holder-keys %d holder-wine-keys %d net-active=0x%lx\n",
                   i, down, up, chars, active, inactive, stolen, holder_keys - keys_before, holder_log_keys,
                   active_prop);
        }
        if (xtest_after) {
            /* Typing of the user at the real focus, after the trial. */
            KeyCode b = XKeysymToKeycode(dpy, XK_b);
            long holder_before = holder_log ? file_size(holder_log) : 0;
            int keys_b = holder_keys;
            XTestFakeKeyEvent(dpy, b, True, CurrentTime);
            XTestFakeKeyEvent(dpy, b, False, CurrentTime);
            XSync(dpy, False);
            if (holder_log) wait_log(holder_log, holder_before, "\"msg\":\"WM_KEYUP\"", 1000);
            else pause_ms(300);
            printf("trial %d: user key at the real focus arrived: %d\n", i,
                   holder_log ? log_count(holder_log, holder_before, "\"vk\":66,") > 0 : holder_keys > keys_b);
            xtest_users += holder_log ? log_count(holder_log, holder_before, "\"vk\":66,") > 0 : holder_keys > keys_b;
        }
    }
    trials -= skipped;
    if (skipped) printf("%s: %d trials skipped (no clean background state)\n", variant, skipped);
    printf("%s: %d trials: WM_KEYDOWN %d/%d, WM_KEYUP %d/%d, WM_CHAR %d/%d, WM_ACTIVATE(active) %d/%d, "
           "WM_ACTIVATE(inactive) %d/%d, X focus moved %d/%d, _NET_ACTIVE_WINDOW=target %d/%d, "
           "keys at holder %d/%d\n",
           variant, trials, total_down, trials, total_up, trials, total_char, trials, total_active, trials,
           total_inactive, trials, total_stolen, trials, total_active_prop, trials,
           total_holder_keys + total_holder_log_keys, trials);
    if (xtest_after) printf("%s: user keys (XTest) at the real focus after the trial arrived %d/%d\n", variant, xtest_users, trials);
    return 0;
}

static void last_click(const char *log, long at, char *out, size_t len)
{
    char *text = read_from(log, at);
    const char *p = strstr(text, "\"msg\":\"WM_LBUTTONDOWN\"");
    snprintf(out, len, "none");
    if (p) {
        const char *x = strstr(p, "\"x\":");
        int cx, cy;
        if (x && sscanf(x, "\"x\":%d,\"y\":%d", &cx, &cy) == 2) snprintf(out, len, "%d,%d", cx, cy);
    }
    free(text);
}

static int cmd_clicks(Window wine, const char *log)
{
    Window child = first_child(wine);
    Window dests[2] = { wine, child };
    const char *names[2] = { "top-level", "x-child" };
    const int x = 37, y = 23;

    printf("click at client %d,%d; X child 0x%lx\n", x, y, child);
    for (int d = 0; d < 2; d++) {
        if (!dests[d]) continue;
        for (int propagate = 0; propagate < 2; propagate++) {
            for (int mask = 0; mask < 2; mask++) {
                for (int root_field = 0; root_field < 2; root_field++) {
                    long at = file_size(log);
                    char where[64];
                    /* The child sits at the client origin, so the same numbers name the same point. */
                    send_button(dests[d], dests[d], x, y, 1, propagate, mask, root_field);
                    send_button(dests[d], dests[d], x, y, 0, propagate, mask, root_field);
                    XSync(dpy, False);
                    wait_log(log, at, "\"msg\":\"WM_LBUTTONUP\"", 700);
                    pause_ms(50);
                    last_click(log, at, where, sizeof where);
                    printf("%-9s propagate=%d mask=%-15s root=%-4s -> down %d up %d at %s\n", names[d], propagate,
                           mask ? "ButtonPressMask" : "NoEventMask", root_field ? "root" : "None",
                           log_count(log, at, "\"msg\":\"WM_LBUTTONDOWN\""),
                           log_count(log, at, "\"msg\":\"WM_LBUTTONUP\""), where);
                }
            }
        }
    }
    return 0;
}

static int has_property(Window w, const char *name)
{
    Atom type;
    int format;
    unsigned long n, left;
    unsigned char *data = NULL;
    int ok = XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 1024, False, AnyPropertyType, &type,
                                &format, &n, &left, &data) == Success && type != None;
    if (data) XFree(data);
    return ok;
}

static int title_is(Window w, const char *title)
{
    Atom type;
    int format;
    unsigned long n, left;
    unsigned char *data = NULL;
    int same = 0;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(dpy, "UTF8_STRING", False), &type, &format, &n, &left, &data) == Success && data)
        same = strcmp((char *)data, title) == 0;
    if (data) XFree(data);
    return same;
}

static void print_tree(Window w, int depth)
{
    Window r, parent, *children;
    unsigned n;
    XWindowAttributes at;
    int rx, ry;
    Window dummy;
    XGetWindowAttributes(dpy, w, &at);
    XTranslateCoordinates(dpy, w, root, 0, 0, &rx, &ry, &dummy);
    printf("%*s0x%lx %dx%d at %d,%d (root %d,%d) %s depth %d visual 0x%lx\n", depth * 2, "", w, at.width, at.height,
           at.x, at.y, rx, ry, at.map_state == IsViewable ? "viewable" : "unmapped", at.depth,
           XVisualIDFromVisual(at.visual));
    if (XQueryTree(dpy, w, &r, &parent, &children, &n)) {
        for (unsigned i = 0; i < n; i++) print_tree(children[i], depth + 1);
        if (children) XFree(children);
    }
}

/* With no window manager nothing sets WM_STATE: then the title alone names the window. */
static Window find_client(Window w, const char *title, int need_state)
{
    Window r, parent, *children, found = None;
    unsigned n;
    if ((!need_state || has_property(w, "WM_STATE")) && title_is(w, title)) return w;
    if (!XQueryTree(dpy, w, &r, &parent, &children, &n)) return None;
    for (unsigned i = 0; i < n && !found; i++) found = find_client(children[i], title, need_state);
    if (children) XFree(children);
    return found;
}

static int cmd_find(const char *title)
{
    Window w = find_client(root, title, 1);
    if (!w && !get_window_property(root, "_NET_SUPPORTING_WM_CHECK")) w = find_client(root, title, 0);
    if (!w) {
        fprintf(stderr, "no client window titled %s\n", title);
        return 1;
    }
    printf("0x%lx\n", w);
    print_tree(w, 1);
    return 0;
}

static int cmd_pixel(Window w, int x, int y)
{
    Window child;
    int rx, ry;
    XImage *img;
    XTranslateCoordinates(dpy, w, root, x, y, &rx, &ry, &child);
    img = XGetImage(dpy, root, rx, ry, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 1;
    printf("%06lx\n", XGetPixel(img, 0, 0) & 0xffffff);
    XDestroyImage(img);
    return 0;
}

static int cmd_hold(void)
{
    make_holder();
    XChangeProperty(dpy, holder, XInternAtom(dpy, "_NET_WM_NAME", False), XInternAtom(dpy, "UTF8_STRING", False), 8,
                    PropModeReplace, (const unsigned char *)"probe focus holder", 18);
    request_activation(holder);
    XSetInputFocus(dpy, holder, RevertToParent, CurrentTime);
    XSync(dpy, False);
    while (holder) pause_ms(1000);
    return 0;
}

static int cmd_post(Window wine, int count, char **steps)
{
    for (int i = 0; i < count; i++) {
        const char *s = steps[i];
        int x, y;
        if (!strncmp(s, "key:", 4) || !strncmp(s, "down:", 5) || !strncmp(s, "up:", 3)) {
            const char *name = strchr(s, ':') + 1;
            KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(name));
            if (!code) {
                fprintf(stderr, "no key for %s\n", name);
                return 2;
            }
            if (s[0] != 'u') send_key(wine, wine, code, 1);
            if (s[0] != 'd') send_key(wine, wine, code, 0);
        } else if (!strncmp(s, "state:", 6)) {
            key_state = strtoul(s + 6, NULL, 0);
        } else if (!strcmp(s, "takefocus-old")) {
            /* Older than the server's last focus change: Wine activates, the server ignores its XSetInputFocus. */
            send_take_focus(wine, 1);
        } else if (!strcmp(s, "takefocus-now")) {
            send_take_focus(wine, CurrentTime);
        } else if (!strcmp(s, "focusin")) {
            send_focus(wine, 1);
        } else if (!strcmp(s, "focusout")) {
            send_focus(wine, 0);
        } else if (!strcmp(s, "ping")) {
            if (!ping(wine, 5000)) {
                fprintf(stderr, "no answer to the ping\n");
                return 1;
            }
        } else if (!strcmp(s, "restore")) {
            if (!restore(wine)) {
                fprintf(stderr, "no answer to the ping\n");
                return 1;
            }
        } else if (sscanf(s, "click:%d,%d", &x, &y) == 2) {
            Window dest = strstr(s, ":child") ? first_child(wine) : wine;
            if (!dest) {
                fprintf(stderr, "no X child window\n");
                return 1;
            }
            send_button(dest, dest, x, y, 1, True, 1, 1);
            send_button(dest, dest, x, y, 0, True, 1, 1);
        } else {
            fprintf(stderr, "unknown step %s\n", s);
            return 2;
        }
        XSync(dpy, False);
    }
    return 0;
}

/* The screen as a binary PPM, to look at while debugging. */
static int cmd_shot(const char *path)
{
    XWindowAttributes at;
    XImage *img;
    FILE *f;
    XGetWindowAttributes(dpy, root, &at);
    img = XGetImage(dpy, root, 0, 0, at.width, at.height, AllPlanes, ZPixmap);
    if (!img || !(f = fopen(path, "wb"))) return 1;
    fprintf(f, "P6\n%d %d\n255\n", at.width, at.height);
    for (int y = 0; y < at.height; y++) {
        for (int x = 0; x < at.width; x++) {
            unsigned long p = XGetPixel(img, x, y);
            unsigned char rgb[3] = { (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff };
            fwrite(rgb, 1, 3, f);
        }
    }
    fclose(f);
    XDestroyImage(img);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: see the top of probe_post.c\n");
        return 2;
    }
    if (!(dpy = XOpenDisplay(NULL))) {
        fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(on_error);
    root = DefaultRootWindow(dpy);
    if (!strcmp(argv[1], "find") && argc == 3) return cmd_find(argv[2]);
    if (!strcmp(argv[1], "shot") && argc == 3) return cmd_shot(argv[2]);
    if (!strcmp(argv[1], "hold")) return cmd_hold();
    if (!strcmp(argv[1], "focus")) {
        printf("0x%lx\n", focus_client());
        return 0;
    }
    if (!strcmp(argv[1], "post") && argc >= 4) return cmd_post(strtoul(argv[2], NULL, 0), argc - 3, argv + 3);
    if (!strcmp(argv[1], "pixel") && argc == 5)
        return cmd_pixel(strtoul(argv[2], NULL, 0), atoi(argv[3]), atoi(argv[4]));
    if (!strcmp(argv[1], "clicks") && argc == 4) return cmd_clicks(strtoul(argv[2], NULL, 0), argv[3]);
    if (!strcmp(argv[1], "keys") && argc >= 6) {
        for (int i = 6; i + 1 < argc; i += 2) {
            if (!strcmp(argv[i], "--holder")) holder = strtoul(argv[i + 1], NULL, 0);
            else if (!strcmp(argv[i], "--holder-log")) holder_log = argv[i + 1];
            else if (!strcmp(argv[i], "--xtest-after")) xtest_after = atoi(argv[i + 1]);
        }
        return cmd_keys(strtoul(argv[2], NULL, 0), argv[3], argv[4], atoi(argv[5]));
    }
    fprintf(stderr, "usage: see the top of probe_post.c\n");
    return 2;
}
