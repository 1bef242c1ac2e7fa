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
    ConsoleHost(ConsoleEventLoop& ALoop, std::ostream& AOut, std::ostream& AErr, std::string ASendToText,
                int ASendToInstance);

    // Once the engine exists; the objects must outlive the run.
    void Attach(TSenders& ASenders, StatusHotKeyDispatcher& ADispatcher, TSettingsIO_User& AConfiguration,
                Input& AInput);
    // What stops the run: shown on standard error when sending starts.
    void SetStopHint(std::string AHint) { FStopHint = std::move(AHint); }

    // On the loop's thread. The first reason given wins.
    StopReason Reason() const { return FReason; }
    void RequestEnd(StopReason AReason);
    // A warning was shown (the engine found nothing to send, for example).
    bool WarningShown() const { return FWarningShown; }

    void engineStarted() override;
    void actionSent(std::uint32_t code, int modifiers) override;
    void requestStop(bool bringToFront) override;
    void postStatusHotKey(int id) override;
    std::string sendToText() override { return FSendToText; }
    int sendToInstance() override { return FSendToInstance; }
    void setHotKeyEditorEnabled(bool) override {}
    void showWarning(const std::string& text) override;
    void processEvents() override { FLoop.RunOnce(0); }
    void workerThreadStarted() override;

    // Id 0 is the start/stop hot key: it ends the run. Others are status hot keys.
    void hotKeyPressed(int id) override;

private:
    void applyStatusHotKey(int AId);

    ConsoleEventLoop& FLoop;
    std::ostream& FOut;
    std::ostream& FErr;
    // Fixed for the run, so the worker may read them at any time.
    const std::string FSendToText;
    const int FSendToInstance;
    std::string FStopHint;

    TSenders* FSenders = nullptr;
    StatusHotKeyDispatcher* FDispatcher = nullptr;
    TSettingsIO_User* FConfiguration = nullptr;
    Input* FInput = nullptr;
    StopReason FReason = StopReason::None;
    bool FWarningShown = false;
};

}  // namespace quill::cli
