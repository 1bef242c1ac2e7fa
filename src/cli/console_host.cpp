#include "cli/console_host.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "cli/console_text.h"
#include "common/quill_error.h"
#include "engine/senders.h"
#include "engine/sent_code_description.h"
#include "engine/status_hot_key_dispatcher.h"

namespace quill::cli {

ConsoleHost::ConsoleHost(ConsoleEventLoop& ALoop, std::ostream& AOut, std::ostream& AErr,
                         std::string ASendToText, int ASendToInstance)
    : FLoop(ALoop),
      FOut(AOut),
      FErr(AErr),
      FSendToText(std::move(ASendToText)),
      FSendToInstance(ASendToInstance) {}

void ConsoleHost::Attach(TSenders& ASenders, StatusHotKeyDispatcher& ADispatcher,
                         TSettingsIO_User& AConfiguration, Input& AInput) {
    FSenders = &ASenders;
    FDispatcher = &ADispatcher;
    FConfiguration = &AConfiguration;
    FInput = &AInput;
}

void ConsoleHost::RequestEnd(StopReason AReason) {
    if (FReason == StopReason::None) FReason = AReason;
}

void ConsoleHost::engineStarted() {
    FLoop.Call([this] {
        PrintLine(FErr, "Sending to \"" + FSendToText + "\" (instance " + std::to_string(FSendToInstance) +
                            "). " + FStopHint);
    });
}

void ConsoleHost::actionSent(std::uint32_t code, int modifiers) {
    FLoop.Call([this, code, modifiers] {
        if (!FSenders) return;
        PrintLine(FOut, DescribeSentCode(code, modifiers, FSenders->HotKeyData(), *FConfiguration, *FInput));
    });
}

void ConsoleHost::requestStop(bool) {
    FLoop.Post([this] { RequestEnd(StopReason::EngineRequest); });
}

void ConsoleHost::postStatusHotKey(int id) {
    FLoop.Post([this, id] { applyStatusHotKey(id); });
}

void ConsoleHost::showWarning(const std::string& text) {
    FWarningShown = true;
    PrintLine(FErr, text);
}

void ConsoleHost::workerThreadStarted() {
    // One step above the default where the system allows it; a refusal changes nothing.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) - 1);
}

void ConsoleHost::hotKeyPressed(int id) {
    if (id == 0) {
        RequestEnd(StopReason::StartStopKey);
        return;
    }
    applyStatusHotKey(id);
}

void ConsoleHost::applyStatusHotKey(int AId) {
    if (!FDispatcher) return;
    try {
        FDispatcher->HotKeyPressed(AId, *FConfiguration);
    } catch (const std::exception& e) {
        // A Group run by the hot key failed its condition: the run cannot go on sensibly.
        PrintLine(FErr, e.what());
        RequestEnd(StopReason::Failure);
    }
}

}  // namespace quill::cli
