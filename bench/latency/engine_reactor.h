#pragma once

// The engine as the program runs it: one trigger-pixel Group (or more, for a soak) with one
// Action that presses a key, loop delay 0, no sounds. Its owner answers every call at once on the calling
// thread, which a benchmark with no event loop can afford.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/engine_host.h"
#include "platform/platform.h"
#include "reactor.h"

namespace quill {
class TSenders;
class HotKeyRegistered;
}  // namespace quill

namespace quill::latency {

class EngineReactor final : public Reactor, public EngineHost, public HotKeySink {
public:
    // clientPoint lies in the window titled sendTo; trigger is a TColor (0x00BBGGRR).
    // method is the Action's send method (1, 2 or 3); keys its Keys text. groups Groups watch
    // for the colour, the first at clientPoint. polls names a reactor whose platform's screen has
    // no watch on drawing.
    EngineReactor(const Platform& platform, std::string sendTo, Point clientPoint, std::uint32_t trigger,
                  int method, std::string keys, int groups = 1, bool polls = false);
    ~EngineReactor() override;

    std::string name() const override;
    void start() override;
    void stop() override;
    std::string failure() const override;

    // The owner's side, answered at once on the calling thread.
    void engineStarted() override {}
    void actionSent(std::uint32_t, int) override {}
    void requestStop(bool, const std::string&) override;
    void postStatusHotKey(int) override {}
    std::string sendToText() override { return sendTo_; }
    int sendToInstance() override { return 1; }
    void setHotKeyEditorEnabled(bool) override {}
    void showWarning(const std::string& text) override;
    void processEvents() override {}
    void workerThreadStarted() override { RaiseThreadPriority(); }
    void hotKeyPressed(int) override {}

private:
    const std::string sendTo_;
    const int method_;
    const int groups_;
    const bool polls_;
    TSettingsIO_Quillane settings_;
    TSettingsIO_User configuration_;
    std::unique_ptr<HotKeyRegistered> registered_;
    std::unique_ptr<TSenders> senders_;
    std::atomic<bool> stopRequested_{false};
    mutable std::mutex mutex_;
    std::string warning_;
};

}  // namespace quill::latency
