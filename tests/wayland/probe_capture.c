/* Pixel reads under the current X server: root versus window drawable, covered windows, MIT-SHM
 * (SysV segments of two modes and memfd segments), and the cost of each read.
 *   probe_capture [ITERATIONS]   (default 3000 small reads; a third as many full-window reads) */
#include "probe.h"

#include <X11/Xlib-xcb.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>

enum { Width = 640, Height = 480 };
static const unsigned long Quadrant[4] = {0xc03020, 0x20c040, 0x3040c0, 0xe0e0e0};
static const unsigned long Cover = 0xf0f000;

static unsigned long expectedAt(int x, int y) {
    return Quadrant[(x >= Width / 2) + 2 * (y >= Height / 2)];
}

static void paintPattern(Display *dpy, Window window) {
    GC gc = XCreateGC(dpy, window, 0, NULL);
    for (int q = 0; q < 4; q++) {
        XSetForeground(dpy, gc, Quadrant[q]);
        XFillRectangle(dpy, window, gc, (q % 2) * Width / 2, (q / 2) * Height / 2, Width / 2, Height / 2);
    }
    XFreeGC(dpy, gc);
    XSync(dpy, False);
}

static Window patternWindow;

static void onEvent(Display *dpy, XEvent *event, void *context) {
    (void)context;
    if (event->type == Expose && event->xexpose.window == patternWindow && event->xexpose.count == 0)
        paintPattern(dpy, patternWindow);
}

typedef struct {
    XShmSegmentInfo info;
    XImage *image;
    const char *attach;
} SysvShm;

static void sysvCreate(Display *dpy, SysvShm *shm, int mode, int w, int h) {
    shm->image = XShmCreateImage(dpy, DefaultVisual(dpy, 0), (unsigned)DefaultDepth(dpy, 0), ZPixmap, NULL,
                                 &shm->info, (unsigned)w, (unsigned)h);
    size_t bytes = (size_t)shm->image->bytes_per_line * (size_t)h;
    shm->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | mode);
    shm->info.shmaddr = shm->image->data = shmat(shm->info.shmid, NULL, 0);
    shm->info.readOnly = False;
    probeTrap(dpy);
    XShmAttach(dpy, &shm->info);
    static char result[160];
    snprintf(result, sizeof result, "%s", probeUntrap(dpy));
    shm->attach = result;
    shmctl(shm->info.shmid, IPC_RMID, NULL);
}

static void sysvDestroy(Display *dpy, SysvShm *shm) {
    probeTrap(dpy);
    XShmDetach(dpy, &shm->info);
    probeUntrap(dpy);
    shmdt(shm->info.shmaddr);
    shm->image->data = NULL;
    XDestroyImage(shm->image);
}

typedef struct {
    xcb_connection_t *conn;
    xcb_shm_seg_t seg;
    uint32_t *pixels;
    size_t bytes;
    const char *attach;
} FdShm;

static void fdCreate(Display *dpy, FdShm *shm, int w, int h) {
    shm->conn = XGetXCBConnection(dpy);
    shm->bytes = (size_t)w * (size_t)h * 4;
    int fd = memfd_create("probe", MFD_CLOEXEC);
    if (ftruncate(fd, (off_t)shm->bytes) != 0) abort();
    shm->pixels = mmap(NULL, shm->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    shm->seg = xcb_generate_id(shm->conn);
    xcb_generic_error_t *error = xcb_request_check(shm->conn, xcb_shm_attach_fd_checked(shm->conn, shm->seg, fd, 0));
    static char result[64];
    if (error) snprintf(result, sizeof result, "error %d", error->error_code);
    else snprintf(result, sizeof result, "ok");
    free(error);
    shm->attach = result;
}

/* Returns NULL on success, else the error text. */
static const char *fdGet(FdShm *shm, Drawable drawable, int x, int y, int w, int h) {
    xcb_generic_error_t *error = NULL;
    xcb_shm_get_image_reply_t *reply = xcb_shm_get_image_reply(
        shm->conn,
        xcb_shm_get_image(shm->conn, drawable, (int16_t)x, (int16_t)y, (uint16_t)w, (uint16_t)h, ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, shm->seg, 0),
        &error);
    static char text[64];
    free(reply);
    if (!error) return NULL;
    snprintf(text, sizeof text, "error %d request %d.%d", error->error_code, error->major_code, error->minor_code);
    free(error);
    return text;
}

/* Counts how the pixels of a width x height capture of the window compare with what was painted. */
static void compare(const char *label, int (*pixelAt)(void *, int, int, unsigned long *), void *image, int coverX,
                    int coverY, int coverW, int coverH) {
    long same = 0, cover = 0, other = 0, coveredSame = 0, coveredCover = 0, coveredOther = 0;
    unsigned long otherSample = 0;
    long zero = 0;
    for (int y = 0; y < Height; y++) {
        for (int x = 0; x < Width; x++) {
            unsigned long pixel;
            pixelAt(image, x, y, &pixel);
            int covered = x >= coverX && x < coverX + coverW && y >= coverY && y < coverY + coverH;
            if (pixel == expectedAt(x, y)) covered ? coveredSame++ : same++;
            else if (pixel == Cover) covered ? coveredCover++ : cover++;
            else {
                covered ? coveredOther++ : other++;
                otherSample = pixel;
                zero += pixel == 0;
            }
        }
    }
    printf("%s: uncovered pixels painted/cover/other %ld/%ld/%ld; covered %ld/%ld/%ld", label, same, cover, other,
           coveredSame, coveredCover, coveredOther);
    if (other + coveredOther > 0) printf("; other pixels 0x000000: %ld, one other: 0x%06lx", zero, otherSample);
    printf("\n");
}

static int ximagePixel(void *image, int x, int y, unsigned long *pixel) {
    *pixel = XGetPixel((XImage *)image, x, y) & 0xffffffUL;
    return 1;
}

static int fdPixel(void *image, int x, int y, unsigned long *pixel) {
    *pixel = ((uint32_t *)image)[y * Width + x] & 0xffffffu;
    return 1;
}

static int cmpDouble(const void *a, const void *b) {
    double d = *(const double *)a - *(const double *)b;
    return (d > 0) - (d < 0);
}

typedef int (*Read)(Display *, Drawable, int, int, int, int, void *);

static int readXGetImage(Display *dpy, Drawable d, int x, int y, int w, int h, void *context) {
    (void)context;
    XImage *image = XGetImage(dpy, d, x, y, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
    if (!image) return 0;
    XDestroyImage(image);
    return 1;
}

static int readSysv(Display *dpy, Drawable d, int x, int y, int w, int h, void *context) {
    (void)w;
    (void)h;
    return XShmGetImage(dpy, d, ((SysvShm *)context)->image, x, y, AllPlanes);
}

static int readFd(Display *dpy, Drawable d, int x, int y, int w, int h, void *context) {
    (void)dpy;
    return fdGet((FdShm *)context, d, x, y, w, h) == NULL;
}

static void bench(Display *dpy, const char *label, Read read, Drawable d, int x, int y, int w, int h, void *context,
                  int iterations) {
    double *costs = malloc(sizeof(double) * (size_t)iterations);
    probeTrap(dpy);
    for (int i = 0; i < iterations; i++) {
        double start = probeNowUs();
        if (!read(dpy, d, x, y, w, h, context)) {
            printf("bench %s: failed (%s)\n", label, probeUntrap(dpy));
            free(costs);
            return;
        }
        costs[i] = probeNowUs() - start;
    }
    double sum = 0;
    for (int i = 0; i < iterations; i++) sum += costs[i];
    qsort(costs, (size_t)iterations, sizeof(double), cmpDouble);
    printf("bench %s: n=%d mean=%.1fus p50=%.1fus p90=%.1fus\n", label, iterations, sum / iterations,
           costs[iterations / 2], costs[iterations * 9 / 10]);
    free(costs);
}

int main(int argc, char **argv) {
    int iterations = argc > 1 ? atoi(argv[1]) : 3000;
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        printf("skip: cannot open display\n");
        return 77;
    }
    XSetErrorHandler(probeOnError);
    Window root = DefaultRootWindow(dpy);
    int opcode, event, error;
    printf("vendor: %s %d\n", ServerVendor(dpy), VendorRelease(dpy));
    printf("extension XWAYLAND: %s\n", XQueryExtension(dpy, "XWAYLAND", &opcode, &event, &error) ? "yes" : "no");
    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(dpy, root);
    printf("randr outputs:");
    for (int i = 0; resources && i < resources->noutput; i++) {
        XRROutputInfo *info = XRRGetOutputInfo(dpy, resources, resources->outputs[i]);
        printf(" %s", info->name);
        XRRFreeOutputInfo(info);
    }
    printf("\n");
    if (resources) XRRFreeScreenResources(resources);
    int major, minor;
    Bool pixmaps;
    Bool shm = XShmQueryVersion(dpy, &major, &minor, &pixmaps);
    printf("MIT-SHM: %s %d.%d\n", shm ? "yes" : "no", major, minor);

    patternWindow = probeCreateWindow(dpy, "quillane-probe-pattern", 100, 100, Width, Height, 0, False, 0);
    probeWaitMapped(dpy, patternWindow);
    probePump(dpy, 500, onEvent, NULL);
    paintPattern(dpy, patternWindow);
    int wx, wy;
    probeRootPosition(dpy, patternWindow, &wx, &wy);
    printf("pattern window: 0x%lx at root %d,%d size %dx%d\n", patternWindow, wx, wy, Width, Height);

    /* a: the root window. */
    probeTrap(dpy);
    XImage *image = XGetImage(dpy, root, 0, 0, 1, 1, AllPlanes, ZPixmap);
    printf("XGetImage root 1x1 at 0,0: %s\n", image ? "ok" : probeUntrap(dpy));
    if (image) XDestroyImage(image);
    probeTrap(dpy);
    image = XGetImage(dpy, root, wx + 10, wy + 10, 1, 1, AllPlanes, ZPixmap);
    unsigned long rootPixel = image ? XGetPixel(image, 0, 0) & 0xffffff : 0;
    printf("XGetImage root 1x1 inside the window: %s", image ? "ok" : probeUntrap(dpy));
    if (image) printf(" pixel 0x%06lx (painted 0x%06lx)", rootPixel, expectedAt(10, 10));
    printf("\n");
    Bool rootReadable = image != NULL;
    if (image) XDestroyImage(image);

    SysvShm private, shared;
    sysvCreate(dpy, &private, 0600, Width, Height);
    printf("XShmAttach SysV mode 0600 (client uid %d): %s\n", (int)getuid(), private.attach);
    sysvCreate(dpy, &shared, 0666, Width, Height);
    printf("XShmAttach SysV mode 0666: %s\n", shared.attach);
    FdShm fdShm;
    fdCreate(dpy, &fdShm, Width, Height);
    printf("xcb_shm_attach_fd (memfd): %s\n", fdShm.attach);

    probeTrap(dpy);
    Bool got = XShmGetImage(dpy, root, shared.image, wx, wy, AllPlanes);
    printf("XShmGetImage root %dx%d at the window: %s\n", Width, Height, probeUntrap(dpy));
    if (got) compare("XShmGetImage root at the window", ximagePixel, shared.image, 0, 0, 0, 0);
    memset(fdShm.pixels, 0x55, fdShm.bytes);
    const char *fdRoot = fdGet(&fdShm, root, wx, wy, Width, Height);
    printf("shm fd GetImage root at the window: %s\n", fdRoot ? fdRoot : "ok");
    if (!fdRoot) compare("shm fd GetImage root at the window (buffer preset to 0x555555)", fdPixel, fdShm.pixels, 0, 0, 0, 0);

    /* a: the window's own drawable. */
    int points[5][2] = {{10, 10}, {Width - 10, 10}, {10, Height - 10}, {Width - 10, Height - 10}, {Width / 2, Height / 2}};
    int wrong = 0;
    for (int i = 0; i < 5; i++) {
        unsigned long pixel = probePixel(dpy, patternWindow, points[i][0], points[i][1]);
        if (pixel != expectedAt(points[i][0], points[i][1])) wrong++;
        printf("XGetImage window 1x1 at %d,%d: 0x%06lx (painted 0x%06lx)\n", points[i][0], points[i][1], pixel,
               expectedAt(points[i][0], points[i][1]));
    }
    printf("XGetImage window wrong colours: %d of 5\n", wrong);
    probeTrap(dpy);
    if (XShmGetImage(dpy, patternWindow, shared.image, 0, 0, AllPlanes))
        compare("XShmGetImage window (nothing covering)", ximagePixel, shared.image, 0, 0, 0, 0);
    else
        printf("XShmGetImage window: %s\n", probeUntrap(dpy));
    const char *fdWindow = fdGet(&fdShm, patternWindow, 0, 0, Width, Height);
    if (!fdWindow) compare("shm fd GetImage window (nothing covering)", fdPixel, fdShm.pixels, 0, 0, 0, 0);
    else printf("shm fd GetImage window: %s\n", fdWindow);

    /* a: another X window partly over it (override-redirect, so placed where asked everywhere). */
    int coverX = 240, coverY = 180, coverW = 160, coverH = 120;
    Window coverWindow = probeCreateWindow(dpy, "quillane-probe-cover", wx + coverX, wy + coverY, coverW, coverH,
                                           Cover, True, 0);
    probeWaitMapped(dpy, coverWindow);
    probePump(dpy, 300, onEvent, NULL);
    int cx, cy;
    probeRootPosition(dpy, coverWindow, &cx, &cy);
    printf("cover window (override-redirect): at root %d,%d, i.e. window-local %d,%d size %dx%d\n", cx, cy, cx - wx,
           cy - wy, coverW, coverH);
    coverX = cx - wx;
    coverY = cy - wy;
    image = XGetImage(dpy, patternWindow, 0, 0, Width, Height, AllPlanes, ZPixmap);
    if (image) {
        compare("XGetImage window (partly covered)", ximagePixel, image, coverX, coverY, coverW, coverH);
        XDestroyImage(image);
    }
    if (XShmGetImage(dpy, patternWindow, shared.image, 0, 0, AllPlanes))
        compare("XShmGetImage window (partly covered)", ximagePixel, shared.image, coverX, coverY, coverW, coverH);
    if (rootReadable) {
        image = XGetImage(dpy, root, wx, wy, Width, Height, AllPlanes, ZPixmap);
        if (image) {
            compare("XGetImage root at the window (partly covered)", ximagePixel, image, coverX, coverY, coverW, coverH);
            XDestroyImage(image);
        }
    }
    /* Painting while covered shows whether covered parts of the drawable keep what is drawn. */
    paintPattern(dpy, patternWindow);
    image = XGetImage(dpy, patternWindow, 0, 0, Width, Height, AllPlanes, ZPixmap);
    if (image) {
        compare("XGetImage window (repainted while covered)", ximagePixel, image, coverX, coverY, coverW, coverH);
        XDestroyImage(image);
    }
    XDestroyWindow(dpy, coverWindow);
    XSync(dpy, False);
    probePump(dpy, 200, onEvent, NULL);
    paintPattern(dpy, patternWindow);

    /* b: costs. */
    int big = iterations / 3 > 0 ? iterations / 3 : 1;
    bench(dpy, "XGetImage window 1x1", readXGetImage, patternWindow, 10, 10, 1, 1, NULL, iterations);
    bench(dpy, "XGetImage window 19x19", readXGetImage, patternWindow, 10, 10, 19, 19, NULL, iterations);
    bench(dpy, "XGetImage window 640x480", readXGetImage, patternWindow, 0, 0, Width, Height, NULL, big / 5 + 1);
    if (strcmp(shared.attach, "ok") == 0)
        bench(dpy, "XShmGetImage(SysV) window 640x480", readSysv, patternWindow, 0, 0, Width, Height, &shared, big);
    if (strcmp(fdShm.attach, "ok") == 0)
        bench(dpy, "shm fd GetImage window 640x480", readFd, patternWindow, 0, 0, Width, Height, &fdShm, big);
    if (rootReadable) {
        bench(dpy, "XGetImage root 1x1", readXGetImage, root, wx + 10, wy + 10, 1, 1, NULL, iterations);
        bench(dpy, "XGetImage root 19x19", readXGetImage, root, wx + 10, wy + 10, 19, 19, NULL, iterations);
        if (strcmp(shared.attach, "ok") == 0)
            bench(dpy, "XShmGetImage(SysV) root 640x480", readSysv, root, wx, wy, Width, Height, &shared, big);
    }

    sysvDestroy(dpy, &private);
    sysvDestroy(dpy, &shared);
    XCloseDisplay(dpy);
    return 0;
}
