// Measures what KWin grants a client whose desktop file names its restricted interfaces: fake
// input and screen casts. Not part of the program; the figures go into the design note.
//   kde_probe key EVDEV_CODE...      press (a chord: all down, then up in reverse)
//   kde_probe click X Y              move the pointer there, press and release left
//   kde_probe cast [UUID]            start a screen cast of the output (or a window), print
//                                    the PipeWire node, keep it open until standard input ends
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "kde-input-screencast-client.h"

static struct wl_output* output;
static struct org_kde_kwin_fake_input* fake;
static struct zkde_screencast_unstable_v1* screencast;
static int node = -1;

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void on_global(void* d, struct wl_registry* r, uint32_t name, const char* iface, uint32_t version) {
    (void)d;
    if (!strcmp(iface, "wl_output") && !output)
        output = wl_registry_bind(r, name, &wl_output_interface, 1);
    else if (!strcmp(iface, org_kde_kwin_fake_input_interface.name) && version >= 4)
        fake = wl_registry_bind(r, name, &org_kde_kwin_fake_input_interface, 4);
    else if (!strcmp(iface, zkde_screencast_unstable_v1_interface.name))
        screencast = wl_registry_bind(r, name, &zkde_screencast_unstable_v1_interface, 1);
}
static void on_remove(void* d, struct wl_registry* r, uint32_t n) {
    (void)d, (void)r, (void)n;
}
static const struct wl_registry_listener registry_listener = {on_global, on_remove};

static void st_closed(void* d, struct zkde_screencast_stream_unstable_v1* s) {
    (void)d, (void)s, node = -2;
}
static void st_created(void* d, struct zkde_screencast_stream_unstable_v1* s, uint32_t n) {
    (void)d, (void)s, node = (int)n;
}
static void st_failed(void* d, struct zkde_screencast_stream_unstable_v1* s, const char* e) {
    (void)d, (void)s, node = -2;
    fprintf(stderr, "cast failed: %s\n", e);
}
static const struct zkde_screencast_stream_unstable_v1_listener stream_listener = {st_closed, st_created,
                                                                                   st_failed};

int main(int argc, char** argv) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) return 77;
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, NULL);
    wl_display_roundtrip(display);
    printf("fake input %s, screencast %s\n", fake ? "yes" : "no", screencast ? "yes" : "no");
    fflush(stdout);
    if (argc >= 3 && !strcmp(argv[1], "key") && fake) {
        org_kde_kwin_fake_input_authenticate(fake, "wl30 probe", "measuring");
        wl_display_roundtrip(display);
        printf("sent %.3f\n", now_ms());
        for (int i = 2; i < argc; i++) org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)atoi(argv[i]), 1);
        for (int i = argc - 1; i >= 2; i--)
            org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)atoi(argv[i]), 0);
        wl_display_roundtrip(display);
    } else if (argc == 4 && !strcmp(argv[1], "click") && fake) {
        org_kde_kwin_fake_input_authenticate(fake, "wl30 probe", "measuring");
        org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int(atoi(argv[2])),
                                                        wl_fixed_from_int(atoi(argv[3])));
        org_kde_kwin_fake_input_button(fake, BTN_LEFT, 1);
        org_kde_kwin_fake_input_button(fake, BTN_LEFT, 0);
        wl_display_roundtrip(display);
    } else if (argc >= 2 && !strcmp(argv[1], "cast") && screencast) {
        struct zkde_screencast_stream_unstable_v1* s =
            argc > 2 ? zkde_screencast_unstable_v1_stream_window(screencast, argv[2], 1)
                     : zkde_screencast_unstable_v1_stream_output(screencast, output, 1);
        zkde_screencast_stream_unstable_v1_add_listener(s, &stream_listener, NULL);
        while (node == -1 && wl_display_dispatch(display) >= 0) {
        }
        printf("node %d\n", node);
        fflush(stdout);
        getchar();
    } else {
        return 2;
    }
    wl_display_disconnect(display);
    return 0;
}
