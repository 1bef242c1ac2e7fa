// Measures what a wlroots compositor lets a plain client do: list the toplevel windows, read
// pixels, inject keys and buttons. Not part of the program; the figures go into the design note.
//   wlr_probe list
//   wlr_probe activate TITLE
//   wlr_probe read X Y W H COUNT          cost of COUNT reads of one rectangle (output coordinates)
//   wlr_probe key EVDEV_CODE...           press and release on a virtual keyboard (several: a chord)
//   wlr_probe click X Y                   move a virtual pointer there, press and release left
//   wlr_probe react FIFO X Y RRGGBB COUNT EVDEV_CODE
//        writes RRGGBB to FIFO (a practice window paints it), reads (X, Y) until it shows that
//        colour, then presses the key; writes 000000 and waits for black; prints the times.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "foreign-toplevel-client.h"
#include "screencopy-client.h"
#include "virtual-input-client.h"

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct toplevel {
    struct zwlr_foreign_toplevel_handle_v1* handle;
    char title[256];
    char app_id[128];
    int activated;
};

static struct {
    struct wl_display* display;
    struct wl_seat* seat;
    struct wl_output* output;
    struct wl_shm* shm;
    struct zwlr_foreign_toplevel_manager_v1* toplevels;
    struct zwlr_screencopy_manager_v1* screencopy;
    struct zwp_virtual_keyboard_manager_v1* keyboards;
    struct zwlr_virtual_pointer_manager_v1* pointers;
    struct toplevel list[64];
    int count;
    int out_w, out_h;
    struct xkb_keymap* keymap;
} g;

static void on_title(void* data, struct zwlr_foreign_toplevel_handle_v1* h, const char* title) {
    (void)h;
    snprintf(((struct toplevel*)data)->title, 256, "%s", title);
}
static void on_app_id(void* data, struct zwlr_foreign_toplevel_handle_v1* h, const char* id) {
    (void)h;
    snprintf(((struct toplevel*)data)->app_id, 128, "%s", id);
}
static void on_output_enter(void* d, struct zwlr_foreign_toplevel_handle_v1* h, struct wl_output* o) {
    (void)d, (void)h, (void)o;
}
static void on_state(void* data, struct zwlr_foreign_toplevel_handle_v1* h, struct wl_array* state) {
    (void)h;
    struct toplevel* t = data;
    t->activated = 0;
    uint32_t* s;
    wl_array_for_each(s, state) if (*s == 2) t->activated = 1;
}
static void on_done(void* d, struct zwlr_foreign_toplevel_handle_v1* h) {
    (void)d, (void)h;
}
static void on_closed(void* d, struct zwlr_foreign_toplevel_handle_v1* h) {
    (void)d, (void)h;
}
static const struct zwlr_foreign_toplevel_handle_v1_listener handle_listener = {
    on_title, on_app_id, on_output_enter, on_output_enter, on_state, on_done, on_closed};

static void on_toplevel(void* d, struct zwlr_foreign_toplevel_manager_v1* m,
                        struct zwlr_foreign_toplevel_handle_v1* h) {
    (void)d, (void)m;
    if (g.count == 64) return;
    struct toplevel* t = &g.list[g.count++];
    t->handle = h;
    zwlr_foreign_toplevel_handle_v1_add_listener(h, &handle_listener, t);
}
static void on_finished(void* d, struct zwlr_foreign_toplevel_manager_v1* m) {
    (void)d, (void)m;
}
static const struct zwlr_foreign_toplevel_manager_v1_listener manager_listener = {on_toplevel, on_finished};

static void out_geometry(void* d, struct wl_output* o, int32_t x, int32_t y, int32_t pw, int32_t ph,
                         int32_t sp, const char* make, const char* model, int32_t tr) {
    (void)d, (void)o, (void)x, (void)y, (void)pw, (void)ph, (void)sp, (void)make, (void)model, (void)tr;
}
static void out_mode(void* d, struct wl_output* o, uint32_t flags, int32_t w, int32_t h, int32_t r) {
    (void)d, (void)o, (void)r;
    if (flags & WL_OUTPUT_MODE_CURRENT) g.out_w = w, g.out_h = h;
}
static const struct wl_output_listener output_listener = {out_geometry, out_mode, NULL, NULL, NULL, NULL};

static void on_global(void* d, struct wl_registry* r, uint32_t name, const char* iface, uint32_t version) {
    (void)d, (void)version;
    if (!strcmp(iface, "wl_seat") && !g.seat)
        g.seat = wl_registry_bind(r, name, &wl_seat_interface, 1);
    else if (!strcmp(iface, "wl_output") && !g.output) {
        g.output = wl_registry_bind(r, name, &wl_output_interface, 1);
        wl_output_add_listener(g.output, &output_listener, NULL);
    } else if (!strcmp(iface, "wl_shm"))
        g.shm = wl_registry_bind(r, name, &wl_shm_interface, 1);
    else if (!strcmp(iface, zwlr_foreign_toplevel_manager_v1_interface.name)) {
        // Bound, the manager announces every toplevel at once: listen before the next dispatch.
        g.toplevels = wl_registry_bind(r, name, &zwlr_foreign_toplevel_manager_v1_interface, 1);
        zwlr_foreign_toplevel_manager_v1_add_listener(g.toplevels, &manager_listener, NULL);
    } else if (!strcmp(iface, zwlr_screencopy_manager_v1_interface.name))
        g.screencopy = wl_registry_bind(r, name, &zwlr_screencopy_manager_v1_interface, 1);
    else if (!strcmp(iface, zwp_virtual_keyboard_manager_v1_interface.name))
        g.keyboards = wl_registry_bind(r, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (!strcmp(iface, zwlr_virtual_pointer_manager_v1_interface.name))
        g.pointers = wl_registry_bind(r, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}
static void on_global_remove(void* d, struct wl_registry* r, uint32_t n) {
    (void)d, (void)r, (void)n;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

// One screencopy read of a rectangle into a reused shm buffer.
struct capture {
    uint32_t format, width, height, stride;
    int state;  // 0 waiting, 1 ready, -1 failed
    struct wl_buffer* buffer;
    void* data;
    size_t size;
};
static void fr_buffer(void* d, struct zwlr_screencopy_frame_v1* f, uint32_t fmt, uint32_t w, uint32_t h,
                      uint32_t s) {
    struct capture* c = d;
    c->format = fmt, c->width = w, c->height = h, c->stride = s;
    size_t size = (size_t)s * h;
    if (!c->buffer || size != c->size) {
        if (c->buffer) wl_buffer_destroy(c->buffer), munmap(c->data, c->size);
        int fd = memfd_create("probe", MFD_CLOEXEC);
        if (ftruncate(fd, (off_t)size) != 0) exit(1);
        c->data = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        struct wl_shm_pool* pool = wl_shm_create_pool(g.shm, fd, (int32_t)size);
        c->buffer = wl_shm_pool_create_buffer(pool, 0, (int32_t)w, (int32_t)h, (int32_t)s, fmt);
        wl_shm_pool_destroy(pool);
        close(fd);
        c->size = size;
    }
    zwlr_screencopy_frame_v1_copy(f, c->buffer);
}
static void fr_flags(void* d, struct zwlr_screencopy_frame_v1* f, uint32_t flags) {
    (void)d, (void)f, (void)flags;
}
static void fr_ready(void* d, struct zwlr_screencopy_frame_v1* f, uint32_t a, uint32_t b, uint32_t c) {
    (void)f, (void)a, (void)b, (void)c;
    ((struct capture*)d)->state = 1;
}
static void fr_failed(void* d, struct zwlr_screencopy_frame_v1* f) {
    (void)f, ((struct capture*)d)->state = -1;
}
static const struct zwlr_screencopy_frame_v1_listener frame_listener = {fr_buffer, fr_flags, fr_ready,
                                                                        fr_failed};

static struct capture cap;

// The 0xRRGGBB at the rectangle's top-left corner, or -1.
static long read_rect(int x, int y, int w, int h) {
    struct zwlr_screencopy_frame_v1* f =
        zwlr_screencopy_manager_v1_capture_output_region(g.screencopy, 0, g.output, x, y, w, h);
    cap.state = 0;
    zwlr_screencopy_frame_v1_add_listener(f, &frame_listener, &cap);
    while (cap.state == 0)
        if (wl_display_dispatch(g.display) < 0) return -1;
    zwlr_screencopy_frame_v1_destroy(f);
    if (cap.state < 0) return -1;
    return *(uint32_t*)cap.data & 0xFFFFFF;
}

static int cmp(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}
static void report(const char* what, double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, cmp);
    printf("%s: n=%d median=%.3f ms p99=%.3f ms min=%.3f max=%.3f\n", what, n, v[n / 2], v[(n * 99) / 100],
           v[0], v[n - 1]);
}

// A virtual keyboard needs a keymap; a seat with no keyboard (headless) has none to lend, so
// the probe compiles the default one.
static struct zwp_virtual_keyboard_v1* make_keyboard(void) {
    struct xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {0};
    struct xkb_keymap* map = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char* text = map ? xkb_keymap_get_as_string(map, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    if (!text) {
        fprintf(stderr, "no keymap\n");
        exit(1);
    }
    size_t size = strlen(text) + 1;
    int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (write(fd, text, size) != (ssize_t)size) exit(1);
    struct zwp_virtual_keyboard_v1* vk =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.keyboards, g.seat);
    zwp_virtual_keyboard_v1_keymap(vk, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
    wl_display_roundtrip(g.display);
    close(fd);
    free(text);
    g.keymap = map;
    xkb_context_unref(ctx);
    return vk;
}
static void send_modifiers(struct zwp_virtual_keyboard_v1* vk, struct xkb_state* state) {
    zwp_virtual_keyboard_v1_modifiers(vk, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
                                      xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
}
static void press(struct zwp_virtual_keyboard_v1* vk, uint32_t code) {
    uint32_t t = (uint32_t)now_ms();
    zwp_virtual_keyboard_v1_key(vk, t, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(vk, t + 1, code, WL_KEYBOARD_KEY_STATE_RELEASED);
    wl_display_roundtrip(g.display);
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    g.display = wl_display_connect(NULL);
    if (!g.display) {
        fprintf(stderr, "no Wayland display\n");
        return 77;
    }
    struct wl_registry* reg = wl_display_get_registry(g.display);
    wl_registry_add_listener(reg, &registry_listener, NULL);
    wl_display_roundtrip(g.display);
    wl_display_roundtrip(g.display);
    printf(
        "globals: foreign-toplevel %s, screencopy %s, virtual-keyboard %s, virtual-pointer %s; output "
        "%dx%d\n",
        g.toplevels ? "yes" : "no", g.screencopy ? "yes" : "no", g.keyboards ? "yes" : "no",
        g.pointers ? "yes" : "no", g.out_w, g.out_h);
    const char* cmd = argv[1];
    if (!strcmp(cmd, "list") || !strcmp(cmd, "activate")) {
        if (!g.toplevels) return 77;
        double t0 = now_ms();
        wl_display_roundtrip(g.display);
        wl_display_roundtrip(g.display);
        double t1 = now_ms();
        for (int i = 0; i < g.count; i++)
            printf("toplevel %d title=\"%s\" app_id=\"%s\"%s\n", i, g.list[i].title, g.list[i].app_id,
                   g.list[i].activated ? " activated" : "");
        printf("listing took %.3f ms (bind to all titles)\n", t1 - t0);
        if (!strcmp(cmd, "activate") && argc > 2)
            for (int i = 0; i < g.count; i++)
                if (!strcasecmp(g.list[i].title, argv[2])) {
                    zwlr_foreign_toplevel_handle_v1_activate(g.list[i].handle, g.seat);
                    wl_display_roundtrip(g.display);
                    printf("activated %d\n", i);
                }
    } else if (!strcmp(cmd, "read") && argc == 7) {
        if (!g.screencopy) return 77;
        int x = atoi(argv[2]), y = atoi(argv[3]), w = atoi(argv[4]), h = atoi(argv[5]), n = atoi(argv[6]);
        double* v = calloc((size_t)n, sizeof *v);
        long px = 0;
        for (int i = 0; i < n; i++) {
            double t = now_ms();
            px = read_rect(x, y, w, h);
            v[i] = now_ms() - t;
        }
        printf("pixel 0x%06lx format %u %ux%u stride %u\n", px, cap.format, cap.width, cap.height,
               cap.stride);
        report("read", v, n);
    } else if (!strcmp(cmd, "key") && argc >= 3) {
        if (!g.keyboards) return 77;
        struct zwp_virtual_keyboard_v1* vk = make_keyboard();
        if (argc == 3) {
            press(vk, (uint32_t)atoi(argv[2]));
        } else {
            // A chord: every key down in order, then up in reverse order. The compositor does not
            // derive the modifiers from a virtual keyboard's keys: with QUILL_PROBE_MODS set, the
            // probe tracks them in its own xkb state and sends them after each key.
            int mods = getenv("QUILL_PROBE_MODS") != NULL;
            struct xkb_state* state = xkb_state_new(g.keymap);
            uint32_t t = (uint32_t)now_ms();
            for (int i = 2; i < argc; i++) {
                uint32_t code = (uint32_t)atoi(argv[i]);
                zwp_virtual_keyboard_v1_key(vk, t, code, WL_KEYBOARD_KEY_STATE_PRESSED);
                xkb_state_update_key(state, code + 8, XKB_KEY_DOWN);
                if (mods) send_modifiers(vk, state);
            }
            for (int i = argc - 1; i >= 2; i--) {
                uint32_t code = (uint32_t)atoi(argv[i]);
                zwp_virtual_keyboard_v1_key(vk, t + 1, code, WL_KEYBOARD_KEY_STATE_RELEASED);
                xkb_state_update_key(state, code + 8, XKB_KEY_UP);
                if (mods) send_modifiers(vk, state);
            }
            xkb_state_unref(state);
            wl_display_roundtrip(g.display);
        }
        printf("pressed %d key(s)\n", argc - 2);
    } else if (!strcmp(cmd, "click") && argc == 4) {
        if (!g.pointers) return 77;
        struct zwlr_virtual_pointer_v1* p =
            zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.pointers, g.seat);
        uint32_t t = (uint32_t)now_ms();
        zwlr_virtual_pointer_v1_motion_absolute(p, t, (uint32_t)atoi(argv[2]), (uint32_t)atoi(argv[3]),
                                                (uint32_t)g.out_w, (uint32_t)g.out_h);
        zwlr_virtual_pointer_v1_frame(p);
        zwlr_virtual_pointer_v1_button(p, t, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(p);
        zwlr_virtual_pointer_v1_button(p, t + 1, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(p);
        wl_display_roundtrip(g.display);
        printf("clicked\n");
    } else if (!strcmp(cmd, "react") && argc == 8) {
        if (!g.screencopy || !g.keyboards) return 77;
        int x = atoi(argv[3]), y = atoi(argv[4]), n = atoi(argv[6]);
        long colour = strtol(argv[5], NULL, 16);
        struct zwp_virtual_keyboard_v1* vk = make_keyboard();
        FILE* fifo = fopen(argv[2], "w");
        if (!fifo) return 1;
        double* seen = calloc((size_t)n, sizeof *seen);
        int reads = 0;
        for (int i = 0; i < n; i++) {
            double t0 = now_ms();
            fprintf(fifo, "%06lx\n", colour);
            fflush(fifo);
            printf("written %.3f\n", t0);
            while (read_rect(x, y, 1, 1) != colour) reads++;
            double t1 = now_ms();
            press(vk, (uint32_t)atoi(argv[7]));
            printf("sent %.3f\n", now_ms());
            seen[i] = t1 - t0;
            fprintf(fifo, "000000\n");
            fflush(fifo);
            while (read_rect(x, y, 1, 1) != 0) reads++;
        }
        printf("reads while waiting: %d\n", reads);
        report("colour written to seen", seen, n);
    } else {
        return 2;
    }
    wl_display_disconnect(g.display);
    return 0;
}
