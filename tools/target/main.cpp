// quillane-target: a practice window for trying Quillane's sending methods, and the window that the
// X11 tests and benchmarks drive. Every input it receives is listed on standard output (and with
// --log as JSON lines); commands on standard input paint rectangles so that pixel conditions can be
// switched on and off.

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "command_reader.h"
#include "input_log.h"
#include "target_options.h"
#include "target_window.h"

namespace {

int onXError(Display* d, XErrorEvent* e) {
    char text[128] = {};
    XGetErrorText(d, e->error_code, text, sizeof text);
    std::fprintf(stderr, "quillane-target: X error: %s\n", text);
    return 0;
}

// Runs one command; the answer tells a driving test that the screen shows its effect.
void run(const target::Command& c, target::PracticeWindow& window, Display* d, bool& quit) {
    if (c.verb == "fill") {
        int x = 0, y = 0, w = 0, h = 0;
        unsigned long rgb = 0;
        char tail = 0;
        if (std::sscanf(c.rest.c_str(), "%d %d %d %d %lx %c", &x, &y, &w, &h, &rgb, &tail) != 5 || w <= 0 ||
            h <= 0 || w > 20000 || h > 20000 || rgb > 0xFFFFFF) {
            std::printf("error fill needs X Y W H RRGGBB\n");
            return;
        }
        window.fill(x, y, w, h, rgb);
    } else if (c.verb == "clear") {
        window.clearFills();
    } else if (c.verb == "title") {
        window.setTitle(c.rest);
    } else if (c.verb == "map") {
        XMapRaised(d, window.id());
    } else if (c.verb == "unmap") {
        XUnmapWindow(d, window.id());
    } else if (c.verb == "quit") {
        quit = true;
    } else if (!c.verb.empty()) {
        std::printf("error unknown command %s\n", c.verb.c_str());
        return;
    }
    XSync(d, False);
    std::printf("ok %s\n", c.verb.c_str());
}

void serve(Display* d, target::PracticeWindow& window, target::InputLog& log) {
    XMapWindow(d, window.id());
    XFlush(d);

    target::CommandReader commands(STDIN_FILENO);
    // A driving program that ends closes the pipe: the window goes with it.
    struct stat in {};
    const bool stdinIsPipe = fstat(STDIN_FILENO, &in) == 0 && S_ISFIFO(in.st_mode);
    bool stdinOpen = true, announced = false, quit = false, ending = false;
    while (!quit && !window.closeRequested()) {
        while (XPending(d) > 0) {
            XEvent event{};
            XNextEvent(d, &event);
            if (auto input = window.handle(event)) log.write(*input);
        }
        if (window.exposed() && !announced) {
            XSync(d, False);
            std::printf("ready 0x%lx\n", window.id());
            announced = true;
        }
        while (announced) {
            auto command = commands.next();
            if (!command) break;
            run(*command, window, d, quit);
        }
        XFlush(d);
        if (quit || (ending && announced)) break;
        int timeout = window.updateCooldowns();
        // Xlib reads events into its own queue while flushing or syncing; poll only sees the
        // socket, so an Expose already read would leave the window waiting forever.
        if (XEventsQueued(d, QueuedAfterFlush) > 0) timeout = 0;
        pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        int count = stdinOpen ? 2 : 1;
        if (poll(fds, static_cast<nfds_t>(count), timeout) < 0) continue;
        if (stdinOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
            stdinOpen = commands.readAvailable();
            if (!stdinOpen && stdinIsPipe) ending = true;
        }
        if (fds[0].revents & (POLLHUP | POLLERR)) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    target::Options options;
    std::string error;
    if (!target::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quillane-target: %s\n%s", error.c_str(), target::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(target::usageText(), stdout);
        return 0;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "quillane-target: cannot open the X display (is DISPLAY set?)\n");
        return 1;
    }
    XSetErrorHandler(onXError);
    target::InputLog log(options.logPath);
    if (!log.ok()) {
        std::fprintf(stderr, "quillane-target: cannot write %s\n", options.logPath.c_str());
        return 1;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);

    {
        target::PracticeWindow window(d, options);
        serve(d, window, log);
    }
    XCloseDisplay(d);
    return 0;
}
