/* Helpers shared by the XWayland probes. Each probe prints "key: value" lines. */
#ifndef QUILLANE_PROBE_H
#define QUILLANE_PROBE_H

#pragma GCC diagnostic ignored "-Wunused-function"

#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int probeErrorCode;
static int probeErrorRequest;
static int probeErrorMinor;

static int probeOnError(Display* dpy, XErrorEvent* event) {
    (void)dpy;
    probeErrorCode = event->error_code;
    probeErrorRequest = event->request_code;
    probeErrorMinor = event->minor_code;
    return 0;
}

static void probeTrap(Display* dpy) {
    XSync(dpy, False);
    probeErrorCode = 0;
    probeErrorRequest = 0;
    probeErrorMinor = 0;
}

/* Returns "ok" or the error's name with its request, valid until the next call. */
static const char* probeUntrap(Display* dpy) {
    static char text[160];
    XSync(dpy, False);
    if (probeErrorCode == 0) return "ok";
    char name[64];
    XGetErrorText(dpy, probeErrorCode, name, sizeof name);
    snprintf(text, sizeof text, "error %d (%s) request %d.%d", probeErrorCode, name, probeErrorRequest,
             probeErrorMinor);
    return text;
}

static double probeNowUs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

static void probeSleepMs(int ms) {
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
}

typedef void (*ProbeHandler)(Display* dpy, XEvent* event, void* context);

/* Handles events for about ms milliseconds, so the compositor can map, place and focus windows. */
static void probePump(Display* dpy, int ms, ProbeHandler handler, void* context) {
    double end = probeNowUs() + ms * 1000.0;
    do {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (handler) handler(dpy, &event, context);
        }
        probeSleepMs(5);
    } while (probeNowUs() < end);
}

/* A fixed size makes sway float the window instead of tiling it to the whole output. */
static Window probeCreateWindow(Display* dpy, const char* title, int x, int y, int w, int h,
                                unsigned long background, Bool overrideRedirect, long eventMask) {
    XSetWindowAttributes attributes;
    attributes.background_pixel = background;
    attributes.override_redirect = overrideRedirect;
    attributes.event_mask = eventMask | StructureNotifyMask | ExposureMask;
    Window window = XCreateWindow(dpy, DefaultRootWindow(dpy), x, y, (unsigned)w, (unsigned)h, 0,
                                  CopyFromParent, InputOutput, CopyFromParent,
                                  CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize | USPosition | USSize;
    hints->x = x;
    hints->y = y;
    hints->width = hints->min_width = hints->max_width = w;
    hints->height = hints->min_height = hints->max_height = h;
    XSetWMNormalHints(dpy, window, hints);
    XFree(hints);
    XWMHints* wmHints = XAllocWMHints();
    wmHints->flags = InputHint;
    wmHints->input = True;
    XSetWMHints(dpy, window, wmHints);
    XFree(wmHints);
    XClassHint classHint = {(char*)"quillane-probe", (char*)"QuillaneProbe"};
    XSetClassHint(dpy, window, &classHint);
    XStoreName(dpy, window, title);
    XMapRaised(dpy, window);
    return window;
}

static void probeWaitMapped(Display* dpy, Window window) {
    for (int i = 0; i < 400; i++) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(dpy, window, &attributes) && attributes.map_state == IsViewable) return;
        probeSleepMs(10);
    }
    printf("warning: window 0x%lx never became viewable\n", window);
}

static void probeRootPosition(Display* dpy, Window window, int* x, int* y) {
    Window child;
    XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, x, y, &child);
}

static unsigned long probePixel(Display* dpy, Drawable drawable, int x, int y) {
    XImage* image = XGetImage(dpy, drawable, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xdeadbeefUL;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffffUL;
    XDestroyImage(image);
    return pixel;
}

/* Window property as an array of longs (count in *count); NULL when absent. Free with XFree. */
static unsigned long* probeProperty(Display* dpy, Window window, const char* name, Atom type,
                                    unsigned long* count) {
    Atom actualType;
    int format;
    unsigned long after;
    unsigned char* data = NULL;
    *count = 0;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, name, False), 0, 4096, False, type, &actualType,
                           &format, count, &after, &data) != Success ||
        actualType == None) {
        if (data) XFree(data);
        *count = 0;
        return NULL;
    }
    return (unsigned long*)data;
}

static Bool probeHasWmState(Display* dpy, Window window) {
    unsigned long count;
    unsigned long* data = probeProperty(dpy, window, "WM_STATE", AnyPropertyType, &count);
    if (data) XFree(data);
    return data != NULL;
}

/* Depth first, as window managers put the client inside their frame. */
static Window probeFindWmState(Display* dpy, Window window) {
    if (probeHasWmState(dpy, window)) return window;
    Window root, parent, *children = NULL;
    unsigned count = 0;
    Window found = None;
    if (XQueryTree(dpy, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && found == None; i++) found = probeFindWmState(dpy, children[i]);
        if (children) XFree(children);
    }
    return found;
}

/* The root child above window (window itself when it is one), or None. */
static Window probeRootChild(Display* dpy, Window window) {
    Window rootWindow = DefaultRootWindow(dpy);
    while (window != None && window != rootWindow) {
        Window root, parent, *children = NULL;
        unsigned count = 0;
        if (!XQueryTree(dpy, window, &root, &parent, &children, &count)) return None;
        if (children) XFree(children);
        if (parent == rootWindow) return window;
        window = parent;
    }
    return None;
}

/* Any window (focus, frame, child) to the client window that carries WM_STATE. */
static Window probeClientOf(Display* dpy, Window window) {
    if (window == None || window == PointerRoot) return None;
    Window top = probeRootChild(dpy, window);
    if (top == None) return None;
    if (window != top && probeHasWmState(dpy, window)) return window;
    Window client = probeFindWmState(dpy, top);
    return client != None ? client : top;
}

static void probePrintWindowList(Display* dpy, const char* name) {
    unsigned long count;
    unsigned long* ids = probeProperty(dpy, DefaultRootWindow(dpy), name, XA_WINDOW, &count);
    printf("%s:", name);
    if (!ids) {
        printf(" absent\n");
        return;
    }
    for (unsigned long i = 0; i < count; i++) printf(" 0x%lx", ids[i]);
    printf(" (%lu)\n", count);
    XFree(ids);
}

static Window probeActiveWindow(Display* dpy, Bool* present) {
    unsigned long count;
    unsigned long* ids = probeProperty(dpy, DefaultRootWindow(dpy), "_NET_ACTIVE_WINDOW", XA_WINDOW, &count);
    *present = ids != NULL;
    Window active = ids && count > 0 ? ids[0] : None;
    if (ids) XFree(ids);
    return active;
}

#endif
