#pragma once

// The engine's owner in a terminal: prints one line per code the engine is about to press, in
// the words of the notification panel, turns hot key presses into status changes or a stop,
// and keeps the reason why the run should end. Every engine call is answered on the event
// loop's thread; the worker's synchronous calls wait there.

#include <ostream>
#include <string>

#include "cli/console_event_loop.h"
#include "engine/engine_host.h"
#include "platform/platform.h"

namespace quill {
class TSenders;
class TSettingsIO_User;
class StatusHotKeyDispatcher;
}  // namespace quill

namespace quill::cli {

enum class StopReason { None, StartStopKey, Signal, TimeUp, EngineRequest, Failure };

class ConsoleHost final : public EngineHost, public HotKeySink {
public:
    ConsoleHost(ConsoleEventLoop& loop, std::ostream& out, std::ostream& err, std::string sendToText,
                int sendToInstance);

    // Once the engine exists; the objects must outlive the run.
    void Attach(TSenders& senders, StatusHotKeyDispatcher& dispatcher, TSettingsIO_User& configuration,
                Input& input);
    // What stops the run: shown on standard error when sending starts.
    void SetStopHint(std::string hint) { stopHint_ = std::move(hint); }

    // On the loop's thread. The first reason given wins.
    StopReason Reason() const { return reason_; }
    void RequestEnd(StopReason reason);
    // The text of the error that made the engine ask to stop; empty when none did.
    const std::string& EngineError() const { return engineError_; }

    void engineStarted() override;
    void actionSent(std::uint32_t code, int modifiers) override;
    void requestStop(bool bringToFront, const std::string& reason) override;
    void postStatusHotKey(int id) override;
    std::string sendToText() override { return sendToText_; }
    int sendToInstance() override { return sendToInstance_; }
    void setHotKeyEditorEnabled(bool) override {}
    void showWarning(const std::string& text) override;
    void processEvents() override { loop_.RunOnce(0); }
    void workerThreadStarted() override;

    // Id 0 is the start/stop hot key: it ends the run. Others are status hot keys.
    void hotKeyPressed(int id) override;

private:
    void applyStatusHotKey(int id);

    ConsoleEventLoop& loop_;
    std::ostream& out_;
    std::ostream& err_;
    // Fixed for the run, so the worker may read them at any time.
    const std::string sendToText_;
    const int sendToInstance_;
    std::string stopHint_;

    TSenders* senders_ = nullptr;
    StatusHotKeyDispatcher* dispatcher_ = nullptr;
    TSettingsIO_User* configuration_ = nullptr;
    Input* input_ = nullptr;
    StopReason reason_ = StopReason::None;
    std::string engineError_;
};

}  // namespace quill::cli
