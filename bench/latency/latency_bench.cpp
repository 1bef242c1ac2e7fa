// The time from a colour change in a window to a key press arriving there, for the engine (loop
// delay 0) and for a bare poll-and-inject loop measured in the same run, with their ratio.
// Run it under scripts/with-xvfb.sh --openbox (or on a desktop, where it opens a small window).
//   quill_latency_bench [--trials N] [--watchdog] [--still SECONDS]
// --watchdog runs the desktop with its key watchdog, as the programs do. --still first measures
// what a still screen costs: the processor time of this process and of the X server (found
// through QUILL_XSERVER_PID, which scripts/with-xvfb.sh sets, or as the XWayland server of DISPLAY)
// while the engine waits SECONDS for a colour that does not come, with one Group and with a soak
// of many.

#include <X11/keysym.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bare_reactor.h"
#include "cpu_usage.h"
#include "engine/send_to_lookup.h"
#include "engine_reactor.h"
#include "latency_figures.h"
#include "latency_window.h"
#include "platform/x11/x11_desktop.h"
#include "polling_screen.h"

namespace quill::latency {
namespace {

constexpr char kTitle[] = "Quillane latency target";
constexpr int kWidth = 160, kHeight = 120;
constexpr Point kClientPoint{80, 60};
// 0xRRGGBB as painted.
constexpr std::uint32_t kIdleColour = 0x204060, kTriggerColour = 0xE0B030;
// Trials run in blocks that take turns between the reactors, so that a change in the machine's
// load during the run falls on all of them alike.
constexpr int kBlock = 50;
constexpr int kWarmUp = 3;
// The reactor keeps pressing until the colour goes back: long enough for a press already under
// way to arrive before the next trial, even on a busy machine.
constexpr std::chrono::milliseconds kQuiet{30};
constexpr std::chrono::seconds kTrialTimeout{1};

Rgb asTColor(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one.empty() ? "unknown" : one + " " + five + " " + fifteen;
}

struct Series {
    explicit Series(std::unique_ptr<Reactor> newReactor) : reactor(std::move(newReactor)) {}
    std::unique_ptr<Reactor> reactor;
    std::vector<double> micros;
    int missed = 0;
};

// One trial: the pixel turns to the trigger colour, and the time until the key arrives.
// Returns false when no key came.
bool trial(LatencyWindow& window, std::mt19937& random, std::vector<double>* out) {
    // A random pause, so that the change falls at any point of the reactor's loop.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
    const auto t0 = SteadyClock::now();
    window.paint(kTriggerColour);
    const auto t1 = window.waitKeyPress(t0 + kTrialTimeout);
    window.paintAndWait(kIdleColour);
    window.drainUntilQuiet(kQuiet);
    if (!t1) return false;
    if (out) out->push_back(std::chrono::duration<double, std::micro>(*t1 - t0).count());
    return true;
}

void runBlock(LatencyWindow& window, Series& series, int trials, std::mt19937& random) {
    if (!window.hasFocus() && !window.showAndFocus(std::chrono::seconds(3)))
        throw std::runtime_error("the target window lost the keyboard focus and did not get it back");
    series.reactor->start();
    window.drainUntilQuiet(kQuiet);
    for (int i = 0; i < kWarmUp; ++i) trial(window, random, nullptr);
    for (int i = 0; i < trials; ++i) {
        if (!trial(window, random, &series.micros)) {
            ++series.missed;
            if (const std::string why = series.reactor->failure(); !why.empty()) {
                series.reactor->stop();
                throw std::runtime_error(series.reactor->name() + ": " + why);
            }
        }
    }
    series.reactor->stop();
    window.drainUntilQuiet(kQuiet);
}

// The median cost of one call, in microseconds.
double medianCost(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    step();
    for (int i = 0; i < runs; ++i) {
        const auto start = SteadyClock::now();
        step();
        times.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count());
    }
    return Summarise(std::move(times), 0).p50;
}

// What one engine pass and one firing are made of, for reading the table.
void printCosts(const Platform& platform, WindowId window, Point screenPoint) {
    std::printf(
        "median cost of the parts (us): Send To lookup %.1f, foreground lookup %.1f, "
        "client to screen %.1f, pixel read %.1f\n\n",
        medianCost(300, [&] { FindSendToWindow(platform.windows, kTitle, 1, false); }),
        medianCost(300, [&] { FindSendToWindow(platform.windows, kTitle, 1, true); }),
        medianCost(300, [&] { platform.windows.clientToScreen(window, kClientPoint); }),
        medianCost(300, [&] { platform.screen.pixel(screenPoint); }));
}

void printRow(const std::string& name, const LatencyFigures& F) {
    std::printf("%-24s %6d %6d %9.1f %9.1f %9.1f %9.1f %9.1f\n", name.c_str(), F.trials, F.missed, F.p50,
                F.p99, F.mean, F.min, F.max);
}

void printRatio(const char* what, const LatencyFigures& engine, const LatencyFigures& bare) {
    if (bare.p50 <= 0 || bare.p99 <= 0) return;
    std::printf("%-34s p50 %5.2f   p99 %5.2f\n", what, engine.p50 / bare.p50, engine.p99 / bare.p99);
}

constexpr int kSoakGroups = 300;

// Processor time of this process and of the X server while a reactor runs on a still screen.
void printStillCost(Reactor& reactor, int seconds) {
    const pid_t server = XServerPid();
    reactor.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto self0 = ProcessCpuSeconds(getpid());
    const auto server0 = server > 0 ? ProcessCpuSeconds(server) : std::nullopt;
    const auto t0 = SteadyClock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const auto self1 = ProcessCpuSeconds(getpid());
    const auto server1 = server > 0 ? ProcessCpuSeconds(server) : std::nullopt;
    const double wall = std::chrono::duration<double>(SteadyClock::now() - t0).count();
    const std::string why = reactor.failure();
    reactor.stop();
    if (!why.empty()) throw std::runtime_error(reactor.name() + ": " + why);
    const auto percent = [&](const std::optional<double>& a, const std::optional<double>& b) {
        return a && b ? 100.0 * (*b - *a) / wall : -1.0;
    };
    const double program = percent(self0, self1), xserver = percent(server0, server1);
    if (xserver < 0) {
        std::printf(
            "%-34s program %6.1f %%   X server unknown (QUILL_XSERVER_PID unset, no XWayland found)\n",
            reactor.name().c_str(), program);
    } else {
        std::printf("%-34s program %6.1f %%   X server %6.1f %%   together %6.1f %%\n",
                    reactor.name().c_str(), program, xserver, program + xserver);
    }
    std::fflush(stdout);
}

struct Options {
    int trials = 300;
    bool watchdog = false;
    int stillSeconds = 0;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    int& trials = options.trials;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--watchdog") == 0) {
            options.watchdog = true;
            continue;
        }
        if (std::strcmp(argv[i], "--still") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > 3600)
                throw std::invalid_argument("--still wants 1 to 3600 seconds");
            options.stillSeconds = static_cast<int>(n);
        } else if (std::strcmp(argv[i], "--trials") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > 100000)
                throw std::invalid_argument("--trials wants 1 to 100000");
            trials = static_cast<int>(n);
        } else {
            throw std::invalid_argument(
                "usage: quill_latency_bench [--trials N] [--watchdog] [--still SECONDS]");
        }
    }
    return options;
}

int run(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const int trials = options.trials;
    // No sound is played; the dummy driver keeps SDL from probing for a device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    x11::X11Desktop desktop({}, options.watchdog);
    LatencyWindow window(kTitle, kWidth, kHeight);
    window.paintAndWait(kIdleColour);
    if (!window.showAndFocus(std::chrono::seconds(5)))
        throw std::runtime_error("the target window did not get the keyboard focus");
    Platform platform = desktop.platform();

    const WindowId found = FindSendToWindow(platform.windows, kTitle, 1, false);
    if (found != window.id()) throw std::runtime_error("the engine's lookup does not find the target window");
    const Point screenPoint = platform.windows.clientToScreen(found, kClientPoint);
    if (const Rgb seen = platform.screen.pixel(screenPoint); seen != asTColor(kIdleColour)) {
        char text[120];
        std::snprintf(text, sizeof text, "the screen reads %06X where the window shows %06X (as 0x00BBGGRR)",
                      seen, asTColor(kIdleColour));
        throw std::runtime_error(text);
    }

    std::printf("display %s, %s window manager, %u cores, load average %s\n", desktop.displayName().c_str(),
                window.windowManagerRuns() ? "with a" : "no", std::thread::hardware_concurrency(),
                loadAverage().c_str());
    std::printf("%d trials per row in blocks of %d, loop delay 0, key 'q', pixel at client (%d, %d), %s\n\n",
                trials, kBlock, kClientPoint.x, kClientPoint.y,
                desktop.keyWatchdogPid() > 0 ? "with the key watchdog" : "no key watchdog");
    printCosts(platform, found, screenPoint);
    std::fflush(stdout);

    const Rgb trigger = asTColor(kTriggerColour);
    // The engine as it was before it could wait for drawing.
    PollingScreen pollingScreen(platform.screen);
    const Platform polling{platform.windows, pollingScreen,  platform.input, platform.hotKeys,
                           platform.sound,   platform.clock, platform.system};
    if (options.stillSeconds > 0) {
        std::printf("still screen, loop delay 0, %d s (share of one core):\n", options.stillSeconds);
        BareReactor bare(platform.screen, screenPoint, trigger, BareReactor::Delivery::XTest, window.id(),
                         XK_q);
        printStillCost(bare, options.stillSeconds);
        for (const Platform* p : {&polling, static_cast<const Platform*>(&platform)}) {
            EngineReactor one(*p, kTitle, kClientPoint, trigger, 3, "q", 1, p == &polling);
            printStillCost(one, options.stillSeconds);
            EngineReactor soak(*p, kTitle, kClientPoint, trigger, 3, "q", kSoakGroups, p == &polling);
            printStillCost(soak, options.stillSeconds);
        }
        std::printf("goal: at most 2 %% together\n\n");
    }

    std::vector<Series> series;
    series.emplace_back(std::make_unique<BareReactor>(platform.screen, screenPoint, trigger,
                                                      BareReactor::Delivery::XTest, window.id(), XK_q));
    series.emplace_back(std::make_unique<EngineReactor>(platform, kTitle, kClientPoint, trigger, 3, "q"));
    series.emplace_back(
        std::make_unique<EngineReactor>(platform, kTitle, kClientPoint, trigger, 3, "q", kSoakGroups));
    series.emplace_back(
        std::make_unique<EngineReactor>(polling, kTitle, kClientPoint, trigger, 3, "q", 1, true));
    series.emplace_back(
        std::make_unique<EngineReactor>(polling, kTitle, kClientPoint, trigger, 3, "q", kSoakGroups, true));
    series.emplace_back(std::make_unique<BareReactor>(platform.screen, screenPoint, trigger,
                                                      BareReactor::Delivery::SendEvent, window.id(), XK_q));
    series.emplace_back(std::make_unique<EngineReactor>(platform, kTitle, kClientPoint, trigger, 1, "q"));

    std::mt19937 random(12345);
    for (int done = 0; done < trials; done += kBlock) {
        const int n = std::min(kBlock, trials - done);
        for (Series& s : series) runBlock(window, s, n, random);
    }

    std::printf("%-24s %6s %6s %9s %9s %9s %9s %9s\n", "reaction (us)", "trials", "missed", "p50", "p99",
                "mean", "min", "max");
    std::vector<LatencyFigures> figures;
    for (Series& s : series) {
        figures.push_back(Summarise(s.micros, s.missed));
        printRow(s.reactor->name(), figures.back());
    }
    std::printf("\nratio engine / bare loop:\n");
    printRatio("  method 3 / XTest", figures[1], figures[0]);
    printRatio("  method 3 soak / XTest", figures[2], figures[0]);
    printRatio("  method 3 polling / XTest", figures[3], figures[0]);
    printRatio("  method 3 soak polling / XTest", figures[4], figures[0]);
    printRatio("  method 1 / XSendEvent", figures[6], figures[5]);
    std::printf("goal: method 3 / XTest at most 1.20 at p50, p99 under 1000 us\n");
    std::printf("load average at the end %s\n", loadAverage().c_str());
    return 0;
}

}  // namespace
}  // namespace quill::latency

int main(int argc, char** argv) {
    try {
        return quill::latency::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quill_latency_bench: %s\n", e.what());
        return 1;
    }
}
