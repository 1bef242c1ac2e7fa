// The cost of one pass over 50 interval Groups that are not due, and the time from a stop
// request to the end of a 5 s hold (with a real clock).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/sender.h"
#include "engine/senders.h"
#include "hotkeys/hot_key_registration.h"
#include "platform/fake/fake_desktop.h"

namespace quill {
namespace {

class QuietHost final : public EngineHost {
public:
    void engineStarted() override {}
    void actionSent(std::uint32_t, int) override {}
    void requestStop(bool, const std::string&) override {}
    void postStatusHotKey(int) override {}
    std::string sendToText() override { return "Target"; }
    int sendToInstance() override { return 1; }
    void setHotKeyEditorEnabled(bool) override {}
    void showWarning(const std::string&) override {}
    void processEvents() override {}
};

class NoSink final : public HotKeySink {
public:
    void hotKeyPressed(int) override {}
};

class SteadyClock final : public Clock {
public:
    std::uint32_t tickCount() override {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }
    void sleep(std::uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

// Notes when the injected key goes up.
class TimedInput final : public Input {
public:
    explicit TimedInput(Input& inner) : inner_(inner) {}
    std::atomic<bool> down{false};
    std::atomic<std::int64_t> upAt{0};

    void postKey(WindowId t, int k, bool d, int m, bool w) override { inner_.postKey(t, k, d, m, w); }
    void postMouseButton(WindowId t, int b, bool d, Point p, int m, bool w) override {
        inner_.postMouseButton(t, b, d, p, m, w);
    }
    void inject(const std::vector<InputRecord>& records) override {
        inner_.inject(records);
        if (records.empty()) return;
        if (records.back().up) {
            upAt = std::chrono::steady_clock::now().time_since_epoch().count();
            down = false;
        } else {
            down = true;
        }
    }
    Point cursorPos() override { return inner_.cursorPos(); }
    void setCursorPos(Point p) override { inner_.setCursorPos(p); }
    bool isKeyDown(int k) override { return inner_.isKeyDown(k); }
    bool isKeyDownAlone(int k) override { return inner_.isKeyDownAlone(k); }
    int virtualKeyForChar(char32_t c) override { return inner_.virtualKeyForChar(c); }
    bool hasKey(int k) override { return inner_.hasKey(k); }
    std::string keyText(int k, bool s) override { return inner_.keyText(k, s); }

private:
    Input& inner_;
};

struct Desk {
    Desk() {
        desktop.addWindow(100, "Target", Rect{0, 0, 800, 600});
        desktop.setForegroundWindow(100);
        config.SetSendToName("Target");
    }
    FakeDesktop desktop;
    QuietHost host;
    NoSink sink;
    HotKeyRegistered registered{desktop, desktop};
    TSettingsIO_Quillane settings;
    TSettingsIO_User config;
};

void BM_PassOverGroupsNotDue(benchmark::State& state) {
    Desk d;
    TSenders senders(d.desktop.platform(), d.host, d.registered, d.sink);
    d.config.SetSendToProbe([&] { return senders.FindSendTo(false) != kNoWindow; });
    for (int i = 0; i < 50; ++i) {
        TSettingsIO_UserProfile& group = d.config.Profile(d.config.AddProfile(-1));
        group.SetActivateOn(aoInterval);
        group.SetFrequency(1000000000);
        group.SetInstant(false);
        d.config.AddKeySend(group.ID(), -1).SetKeys("F1");
    }
    // The worker is held in its loop delay; this thread makes the passes.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    const auto self = std::this_thread::get_id();
    d.desktop.setSleepHook([&](std::uint32_t) {
        if (std::this_thread::get_id() == self) return;
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
    });
    senders.Start(d.settings, d.config);

    for (auto _ : state) {
        for (const auto& sender : senders.SendersList()) {
            if (senders.IsSendingStopped(-1)) break;
            sender->ActivateIfReady(d.config, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * 50);

    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    senders.Stop(false);
    d.desktop.setSleepHook(nullptr);
}
BENCHMARK(BM_PassOverGroupsNotDue);

void BM_StopDuringAFiveSecondHold(benchmark::State& state) {
    Desk d;
    SteadyClock clock;
    TimedInput input(d.desktop);
    const Platform platform{d.desktop, d.desktop, input, d.desktop, d.desktop, clock, d.desktop};
    TSenders senders(platform, d.host, d.registered, d.sink);
    d.config.SetSendToProbe([&] { return senders.FindSendTo(false) != kNoWindow; });
    TSettingsIO_UserProfile& group = d.config.Profile(d.config.AddProfile(-1));
    group.SetActivateOn(aoAlways);
    TSettingsIO_UserKeySend& action = d.config.AddKeySend(group.ID(), -1);
    action.SetKeys("F1");
    action.SetDuration(5000);

    double releaseTotal = 0;
    for (auto _ : state) {
        senders.Start(d.settings, d.config);
        while (!input.down) std::this_thread::yield();
        // Let the hold settle into its 10 ms sleeps.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        const auto request = std::chrono::steady_clock::now();
        senders.Stop(false);
        const auto stopped = std::chrono::steady_clock::now();
        const double released =
            std::chrono::duration<double>(std::chrono::steady_clock::duration(input.upAt.load()) -
                                          request.time_since_epoch())
                .count();
        releaseTotal += released;
        state.SetIterationTime(std::chrono::duration<double>(stopped - request).count());
    }
    state.counters["key_released_ms"] =
        benchmark::Counter(releaseTotal * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StopDuringAFiveSecondHold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace quill
