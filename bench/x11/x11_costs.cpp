// Prints what the X11 backend's operations cost on this display: pixel reads and captures (with and
// without MIT-SHM), window lookup, input by each method, hot key delivery, and the sound start delay.
// Run it under scripts/with-xvfb.sh, or on a desktop.

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "conditions/area_scan.h"
#include "platform/x11/sdl_sound.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_hotkeys.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_windows.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Figures {
    double p50, p90, mean;
};

Figures measure(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    step();  // warm up
    for (int i = 0; i < runs; ++i) {
        auto start = SteadyClock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    return {times[times.size() / 2], times[times.size() * 9 / 10], sum / static_cast<double>(times.size())};
}

void report(const char* what, const Figures& f) {
    std::printf("%-44s p50 %10.1f us   p90 %10.1f us   mean %10.1f us\n", what, f.p50, f.p90, f.mean);
}

// The practice target, with its input listing read and dropped so that it never blocks.
struct Target {
    pid_t pid = -1;
    int in = -1;
    unsigned long window = 0;
    std::thread drain;

    Target() {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            execl(QUILL_TARGET_PATH, QUILL_TARGET_PATH, "--geometry", "640x360+0+0", "--cooldown", "0",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in = toChild[1];
        FILE* out = fdopen(fromChild[0], "r");
        char line[256];
        while (fgets(line, sizeof line, out)) {
            if (std::sscanf(line, "ready %lx", &window) == 1) break;
        }
        drain = std::thread([out] {
            char buffer[4096];
            while (fgets(buffer, sizeof buffer, out)) {
            }
            fclose(out);
        });
    }
    ~Target() {
        if (in >= 0) close(in);
        if (pid > 0) waitpid(pid, nullptr, 0);
        if (drain.joinable()) drain.join();
    }
};

struct Sink : quill::HotKeySink {
    int presses = 0;
    void hotKeyPressed(int) override { ++presses; }
};

}  // namespace

int main() {
    using namespace quill;
    std::unique_ptr<x11::X11Desktop> desktop;
    try {
        desktop = std::make_unique<x11::X11Desktop>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    Target target;
    if (!target.window) {
        std::fprintf(stderr, "the practice target did not start\n");
        return 1;
    }
    auto& screen = desktop->screen();
    auto& input = desktop->input();
    auto& windows = desktop->windows();
    Size size = screen.screenSize();
    std::printf("display %s%s, screen %dx%d, MIT-SHM %s, reads from %s\n", desktop->displayName().c_str(),
                desktop->onXWayland() ? " (XWayland)" : "", size.width, size.height,
                screen.sharedMemoryAvailable() ? "available" : "unavailable",
                screen.readsWindows() ? "the top-level windows" : "the root window");

    Image image;
    report("pixel read 1x1", measure(2000, [&] { screen.pixel({300, 200}); }));
    report("capture 19x19 (XGetImage)", measure(2000, [&] { screen.capture({100, 100, 119, 119}, image); }));
    screen.setSharedMemoryThreshold(LONG_MAX);
    report("capture full screen, XGetImage", measure(50, [&] {
               screen.capture({0, 0, size.width, size.height}, image);
           }));
    screen.setSharedMemoryThreshold(0);
    report("capture full screen, XShmGetImage", measure(200, [&] {
               screen.capture({0, 0, size.width, size.height}, image);
           }));
    report("capture 19x19, XShmGetImage", measure(2000, [&] {
               screen.capture({100, 100, 119, 119}, image);
           }));
    // The target's whole client area, the largest capture an area scan of it makes.
    const Point corner = windows.clientToScreen(target.window, {0, 0});
    const Rect client = windows.clientRect(target.window).value_or(Rect{});
    const Rect whole{corner.x, corner.y, corner.x + client.width(), corner.y + client.height()};
    std::printf("target window %dx%d at %d,%d\n", client.width(), client.height(), corner.x, corner.y);
    screen.setSharedMemoryThreshold(LONG_MAX);
    report("capture full window, XGetImage", measure(50, [&] { screen.capture(whole, image); }));
    screen.setSharedMemoryThreshold(0);
    report("capture full window, XShmGetImage", measure(200, [&] { screen.capture(whole, image); }));
    screen.setSharedMemoryThreshold(4096);
    // One tick of the Area Scan dialog's live scan over a full-screen rectangle: one capture and a
    // scan to the end (the colour is absent).
    const ConditionContext scanContext{windows,
                                       screen,
                                       input,
                                       desktop->sound(),
                                       [] {
                                           return PlacedWindow(kNoWindow, Point{0, 0});
                                       },
                                       [](const std::string&) {}};
    Point hit{};
    report("area scan tick, full screen (capture + scan)", measure(200, [&] {
               ScanAreaForColour(scanContext, 0x010203, 10, Rect{0, 0, size.width, size.height}, hit, image);
           }));

    report("top-level windows", measure(500, [&] { windows.topLevelWindows(); }));
    report("window lookup (visible windows + titles)",
           measure(500, [&] { windows.visibleTopLevelWindows(); }));
    report("foreground window + its top level's title",
           measure(500, [&] { windows.titledForegroundWindow(); }));

    const WindowId w = target.window;
    report("method 1: post key down+up", measure(500, [&] {
               input.postKey(w, '1', true, 0, false);
               input.postKey(w, '1', false, 0, false);
           }));
    report("method 2: post key down+up, waiting (ping)", measure(500, [&] {
               input.postKey(w, '1', true, 0, true);
               input.postKey(w, '1', false, 0, true);
           }));
    report("method 3: XTest key down+up (synced)", measure(500, [&] {
               input.inject({{InputRecord::Kind::Key, '2', false, {}}});
               input.inject({{InputRecord::Kind::Key, '2', true, {}}});
           }));

    Sink sink;
    std::string error;
    if (desktop->hotKeys().registerHotKey(&sink, 1, kHotCtrl, 119, error)) {
        report("hot key: XTest press to sink", measure(200, [&] {
                   int before = sink.presses;
                   input.inject({{InputRecord::Kind::Key, 17, false, {}},
                                 {InputRecord::Kind::Key, 119, false, {}},
                                 {InputRecord::Kind::Key, 119, true, {}},
                                 {InputRecord::Kind::Key, 17, true, {}}});
                   while (sink.presses == before) {
                       pollfd fd{desktop->hotKeys().eventDescriptor(), POLLIN, 0};
                       poll(&fd, 1, 100);
                       desktop->hotKeys().dispatchPending();
                   }
               }));
        // How long a press holds the keyboard: another client can take the whole keyboard only
        // once the hot key's grab has ended. Nobody dispatches the press meanwhile.
        if (Display* other = XOpenDisplay(nullptr)) {
            const Window root = DefaultRootWindow(other);
            report("hot key: press, keyboard free again, release", measure(200, [&] {
                       input.inject({{InputRecord::Kind::Key, 17, false, {}},
                                     {InputRecord::Kind::Key, 119, false, {}}});
                       while (XGrabKeyboard(other, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) !=
                              GrabSuccess) {
                       }
                       XUngrabKeyboard(other, CurrentTime);
                       XSync(other, False);
                       input.inject(
                           {{InputRecord::Kind::Key, 119, true, {}}, {InputRecord::Kind::Key, 17, true, {}}});
                   }));
            XCloseDisplay(other);
            desktop->hotKeys().dispatchPending();
        }
        desktop->hotKeys().unregisterHotKey(&sink, 1, error);
    }

    // The sound start delay: from the call until the device has taken the first samples.
    auto& sound = desktop->sound();
    std::vector<std::uint8_t> wav = {'R',  'I',  'F', 'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
                                     't',  ' ',  16,  0,   0, 0, 1,  0, 2,   0,   0x44, 0xAC, 0,   0,
                                     0x10, 0xB1, 2,   0,   4, 0, 16, 0, 'd', 'a', 't',  'a'};
    const std::uint32_t dataBytes = 44100 * 4;  // one second
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(dataBytes >> (8 * i)));
    wav.resize(wav.size() + dataBytes, 0x10);
    const std::uint32_t riff = static_cast<std::uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i)
        wav[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(wav);
    std::printf("sound driver: %s\n", sound.driverName().empty() ? "(none)" : sound.driverName().c_str());
    report("sound start (play call to first samples taken)", measure(30, [&] {
               sound.playWav(shared);
               auto deadline = SteadyClock::now() + std::chrono::seconds(2);
               while (sound.queuedBytes() >= dataBytes && SteadyClock::now() < deadline)
                   std::this_thread::yield();
           }));
    report("sound play call alone", measure(30, [&] { sound.playWav(shared); }));
    sound.stop();
    return 0;
}
