#pragma once

// What the tests of the native backend share: the tests' own native window as a child
// process, and a guarded wait.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace quill::testing {

// Whether the tests run under the headless sway of scripts/with-wayland.sh; the others skip.
inline bool UnderSway() {
    const char* compositor = std::getenv("QUILLANE_COMPOSITOR");
    return compositor != nullptr && std::string(compositor) == "sway";
}
constexpr const char* kSwayOnly = "runs only under scripts/with-wayland.sh sway";

// Whether that sway runs nested on an Xvfb of its own: clicks need it, as headless sway 1.7
// crashes on a virtual pointer's button.
inline bool UnderNestedSway() {
    return UnderSway() && std::getenv("QUILLANE_HOST_DISPLAY") != nullptr;
}
constexpr const char* kNestedSwayOnly =
    "runs only under scripts/with-wayland.sh --nested sway: headless sway 1.7 crashes on a virtual-pointer "
    "click";

// A guard against a hang, not a speed requirement.
inline bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// quill_native_window, shown; closing its standard input closes it. nullptr (with a failure)
// when it did not show.
inline std::unique_ptr<ChildProcess> StartNativeWindow(const std::string& title, const std::string& rrggbb) {
    auto window =
        std::make_unique<ChildProcess>(std::vector<std::string>{QUILL_NATIVE_WINDOW_PATH, title, rrggbb});
    for (auto line = window->ReadLine(); line; line = window->ReadLine())
        if (*line == "shown") return window;
    ADD_FAILURE() << "the native window did not show: " << window->Err();
    return nullptr;
}

// quill_native_window driven line by line.
class NativeWindow {
public:
    // With `stamp`, key lines carry the microsecond they arrived and repaints say when they went out.
    NativeWindow(const std::string& title, const std::string& rrggbb, bool stamp = false)
        : process_(stamp ? std::vector<std::string>{QUILL_NATIVE_WINDOW_PATH, title, rrggbb, "stamp"}
                         : std::vector<std::string>{QUILL_NATIVE_WINDOW_PATH, title, rrggbb}) {}
    // Keyboard lines may come first, as the window takes the focus.
    bool shown() {
        for (auto line = process_.ReadLine(); line; line = process_.ReadLine())
            if (*line == "shown") return true;
        return false;
    }
    // The next line the window printed about its keyboard; empty when none came.
    std::string nextLine(int guardMs = 10000) { return process_.ReadLine(guardMs).value_or(""); }
    void paint(const std::string& rrggbb) { process_.WriteInput(rrggbb + "\n"); }
    void retitle(const std::string& title) { process_.WriteInput("title " + title + "\n"); }
    void close() {
        process_.CloseInput();
        process_.Finish();
    }

private:
    ChildProcess process_;
};

}  // namespace quill::testing
