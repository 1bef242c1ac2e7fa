/* A native Wayland window for the tests: an xdg-shell toplevel titled TITLE that fills itself
 * with one colour.
 *   native_window TITLE RRGGBB [stamp]
 * Prints "shown" once its first frame is committed, then "key CODE down|up" for each key it
 * receives and "modifiers DEPRESSED" for each change of the held modifiers; "pointer enter X Y",
 * "pointer motion X Y" and "pointer button CODE down|up" for the pointer over it (surface-local
 * points, evdev button codes). Each line RRGGBB on standard
 * input repaints it, a line "title TEXT" retitles it; the end of standard input (or the compositor's close) closes it. With
 * "stamp", each key line ends with the CLOCK_MONOTONIC microsecond it arrived, and each repaint
 * prints "painted MICROSECOND" once it has gone to the compositor: a reaction's latency. */
#define _GNU_SOURCE
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-shell-client.h"

static struct {
    struct wl_compositor* compositor;
    struct wl_shm* shm;
    struct xdg_wm_base* wm_base;
    struct wl_seat* seat;
    struct wl_surface* surface;
    int width, height;
    uint32_t colour;
    int configured, shown, closed, stamp;
    struct wl_display* display;
} w = {.width = 320, .height = 240};

static long long now_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static void paint(void) {
    int stride = w.width * 4, size = stride * w.height;
    int fd = memfd_create("native-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0) exit(1);
    uint32_t* pixels = mmap(NULL, (size_t)size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) exit(1);
    for (int i = 0; i < w.width * w.height; i++) pixels[i] = w.colour;
    munmap(pixels, (size_t)size);
    struct wl_shm_pool* pool = wl_shm_create_pool(w.shm, fd, size);
    struct wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, w.width, w.height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_surface_attach(w.surface, buffer, 0, 0);
    wl_surface_damage(w.surface, 0, 0, w.width, w.height);
    wl_surface_commit(w.surface);
    /* The compositor keeps the buffer's contents once committed (shm); the object may go. */
    wl_buffer_destroy(buffer);
    if (w.stamp && w.shown && wl_display_flush(w.display) >= 0) {
        printf("painted %lld\n", now_us());
        fflush(stdout);
    }
}

static void on_ping(void* d, struct xdg_wm_base* base, uint32_t serial) {
    (void)d;
    xdg_wm_base_pong(base, serial);
}
static const struct xdg_wm_base_listener wm_base_listener = {on_ping};

static void on_surface_configure(void* d, struct xdg_surface* surface, uint32_t serial) {
    (void)d;
    xdg_surface_ack_configure(surface, serial);
    w.configured = 1;
    paint();
}
static const struct xdg_surface_listener surface_listener = {on_surface_configure};

static void on_toplevel_configure(void* d, struct xdg_toplevel* t, int32_t width, int32_t height,
                                  struct wl_array* states) {
    (void)d, (void)t, (void)states;
    if (width > 0 && height > 0) w.width = width, w.height = height;
}
static void on_toplevel_close(void* d, struct xdg_toplevel* t) {
    (void)d, (void)t;
    w.closed = 1;
}
static const struct xdg_toplevel_listener toplevel_listener = {.configure = on_toplevel_configure,
                                                               .close = on_toplevel_close};

static void on_keymap(void* d, struct wl_keyboard* k, uint32_t format, int32_t fd, uint32_t size) {
    (void)d, (void)k, (void)format, (void)size;
    close(fd);
}
static void on_enter(void* d, struct wl_keyboard* k, uint32_t serial, struct wl_surface* s,
                     struct wl_array* keys) {
    (void)d, (void)k, (void)serial, (void)s, (void)keys;
}
static void on_leave(void* d, struct wl_keyboard* k, uint32_t serial, struct wl_surface* s) {
    (void)d, (void)k, (void)serial, (void)s;
}
static void on_key(void* d, struct wl_keyboard* k, uint32_t serial, uint32_t time, uint32_t key,
                   uint32_t state) {
    (void)d, (void)k, (void)serial, (void)time;
    const char* what = state == WL_KEYBOARD_KEY_STATE_PRESSED ? "down" : "up";
    if (w.stamp)
        printf("key %u %s %lld\n", key, what, now_us());
    else
        printf("key %u %s\n", key, what);
    fflush(stdout);
}
static void on_modifiers(void* d, struct wl_keyboard* k, uint32_t serial, uint32_t depressed,
                         uint32_t latched, uint32_t locked, uint32_t group) {
    (void)d, (void)k, (void)serial, (void)latched, (void)locked, (void)group;
    printf("modifiers %u\n", depressed);
    fflush(stdout);
}
static const struct wl_keyboard_listener keyboard_listener = {
    .keymap = on_keymap, .enter = on_enter, .leave = on_leave, .key = on_key, .modifiers = on_modifiers};

static void print_point(const char* what, wl_fixed_t x, wl_fixed_t y) {
    printf("pointer %s %g %g\n", what, wl_fixed_to_double(x), wl_fixed_to_double(y));
    fflush(stdout);
}
static void on_pointer_enter(void* d, struct wl_pointer* p, uint32_t serial, struct wl_surface* s, wl_fixed_t x,
                             wl_fixed_t y) {
    (void)d, (void)p, (void)serial, (void)s;
    print_point("enter", x, y);
}
static void on_pointer_leave(void* d, struct wl_pointer* p, uint32_t serial, struct wl_surface* s) {
    (void)d, (void)p, (void)serial, (void)s;
}
static void on_pointer_motion(void* d, struct wl_pointer* p, uint32_t time, wl_fixed_t x, wl_fixed_t y) {
    (void)d, (void)p, (void)time;
    print_point("motion", x, y);
}
static void on_pointer_button(void* d, struct wl_pointer* p, uint32_t serial, uint32_t time, uint32_t button,
                              uint32_t state) {
    (void)d, (void)p, (void)serial, (void)time;
    printf("pointer button %u %s\n", button, state == WL_POINTER_BUTTON_STATE_PRESSED ? "down" : "up");
    fflush(stdout);
}
static void on_pointer_axis(void* d, struct wl_pointer* p, uint32_t time, uint32_t axis, wl_fixed_t value) {
    (void)d, (void)p, (void)time, (void)axis, (void)value;
}
static const struct wl_pointer_listener pointer_listener = {.enter = on_pointer_enter,
                                                            .leave = on_pointer_leave,
                                                            .motion = on_pointer_motion,
                                                            .button = on_pointer_button,
                                                            .axis = on_pointer_axis};

/* A seat without a keyboard yet hands out one that never receives keys: wait for it; the same
 * for a pointer, which a headless seat gains only with a virtual one. */
static void on_capabilities(void* d, struct wl_seat* seat, uint32_t capabilities) {
    (void)d;
    static int have_keyboard, have_pointer;
    if (!have_keyboard && (capabilities & WL_SEAT_CAPABILITY_KEYBOARD)) {
        have_keyboard = 1;
        wl_keyboard_add_listener(wl_seat_get_keyboard(seat), &keyboard_listener, NULL);
    }
    if (!have_pointer && (capabilities & WL_SEAT_CAPABILITY_POINTER)) {
        have_pointer = 1;
        wl_pointer_add_listener(wl_seat_get_pointer(seat), &pointer_listener, NULL);
    }
}
static void on_seat_name(void* d, struct wl_seat* seat, const char* name) {
    (void)d, (void)seat, (void)name;
}
static const struct wl_seat_listener seat_listener = {.capabilities = on_capabilities, .name = on_seat_name};

static void on_global(void* d, struct wl_registry* r, uint32_t name, const char* iface, uint32_t version) {
    (void)d, (void)version;
    if (!strcmp(iface, wl_compositor_interface.name))
        w.compositor = wl_registry_bind(r, name, &wl_compositor_interface, 1);
    else if (!strcmp(iface, wl_seat_interface.name) && !w.seat)
        w.seat = wl_registry_bind(r, name, &wl_seat_interface, 1);
    else if (!strcmp(iface, wl_shm_interface.name))
        w.shm = wl_registry_bind(r, name, &wl_shm_interface, 1);
    else if (!strcmp(iface, xdg_wm_base_interface.name)) {
        w.wm_base = wl_registry_bind(r, name, &xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(w.wm_base, &wm_base_listener, NULL);
    }
}
static void on_global_remove(void* d, struct wl_registry* r, uint32_t name) {
    (void)d, (void)r, (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && strcmp(argv[3], "stamp") != 0)) {
        fprintf(stderr, "usage: native_window TITLE RRGGBB [stamp]\n");
        return 2;
    }
    w.colour = (uint32_t)strtoul(argv[2], NULL, 16);
    w.stamp = argc == 4;
    struct wl_display* display = wl_display_connect(NULL);
    w.display = display;
    if (!display) {
        fprintf(stderr, "native_window: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!w.compositor || !w.shm || !w.wm_base) {
        fprintf(stderr, "native_window: the compositor lacks wl_compositor, wl_shm or xdg_wm_base\n");
        return 1;
    }
    if (w.seat) wl_seat_add_listener(w.seat, &seat_listener, NULL);
    w.surface = wl_compositor_create_surface(w.compositor);
    struct xdg_surface* xs = xdg_wm_base_get_xdg_surface(w.wm_base, w.surface);
    xdg_surface_add_listener(xs, &surface_listener, NULL);
    struct xdg_toplevel* top = xdg_surface_get_toplevel(xs);
    xdg_toplevel_add_listener(top, &toplevel_listener, NULL);
    xdg_toplevel_set_title(top, argv[1]);
    xdg_toplevel_set_app_id(top, "quillane-native-window");
    wl_surface_commit(w.surface);

    char line[64];
    size_t used = 0;
    while (!w.closed) {
        if (w.configured && !w.shown && wl_display_roundtrip(display) >= 0) {
            w.shown = 1;
            printf("shown\n");
            fflush(stdout);
        }
        if (wl_display_flush(display) < 0) break;
        struct pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) break;
        if ((fds[0].revents & POLLIN) && wl_display_dispatch(display) < 0) break;
        if (fds[0].revents & (POLLERR | POLLHUP)) break;
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            ssize_t n = read(STDIN_FILENO, line + used, sizeof line - 1 - used);
            if (n <= 0) break;
            used += (size_t)n;
            char* end;
            while ((end = memchr(line, '\n', used)) != NULL) {
                *end = 0;
                if (!strncmp(line, "title ", 6)) {
                    xdg_toplevel_set_title(top, line + 6);
                    wl_surface_commit(w.surface);
                } else {
                    w.colour = (uint32_t)strtoul(line, NULL, 16);
                    if (w.configured) paint();
                }
                used -= (size_t)(end + 1 - line);
                memmove(line, end + 1, used);
            }
            if (used == sizeof line - 1) used = 0;
        }
    }
    xdg_toplevel_destroy(top);
    xdg_surface_destroy(xs);
    wl_surface_destroy(w.surface);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
