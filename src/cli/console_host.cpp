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

ConsoleHost::ConsoleHost(ConsoleEventLoop& loop, std::ostream& out, std::ostream& err, std::string sendToText,
                         int sendToInstance)
    : loop_(loop),
      out_(out),
      err_(err),
      sendToText_(std::move(sendToText)),
      sendToInstance_(sendToInstance) {}

void ConsoleHost::Attach(TSenders& senders, StatusHotKeyDispatcher& dispatcher,
                         TSettingsIO_User& configuration, Input& input) {
    senders_ = &senders;
    dispatcher_ = &dispatcher;
    configuration_ = &configuration;
    input_ = &input;
}

void ConsoleHost::RequestEnd(StopReason reason) {
    if (reason_ == StopReason::None) reason_ = reason;
}

void ConsoleHost::engineStarted() {
    loop_.Call([this] {
        PrintLine(err_, "Sending to \"" + sendToText_ + "\" (instance " + std::to_string(sendToInstance_) +
                            "). " + stopHint_);
    });
}

void ConsoleHost::actionSent(std::uint32_t code, int modifiers) {
    loop_.Call([this, code, modifiers] {
        if (!senders_) return;
        PrintLine(out_, DescribeSentCode(code, modifiers, senders_->HotKeyData(), *configuration_, *input_));
    });
}

void ConsoleHost::requestStop(bool, const std::string& reason) {
    loop_.Post([this, reason] {
        if (engineError_.empty()) engineError_ = reason;
        RequestEnd(StopReason::EngineRequest);
    });
}

void ConsoleHost::postStatusHotKey(int id) {
    loop_.Post([this, id] { applyStatusHotKey(id); });
}

void ConsoleHost::showWarning(const std::string& text) {
    PrintLine(err_, text);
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

void ConsoleHost::applyStatusHotKey(int id) {
    if (!dispatcher_) return;
    try {
        dispatcher_->HotKeyPressed(id, *configuration_);
    } catch (const std::exception& e) {
        // A Group run by the hot key failed its condition: the run cannot go on sensibly.
        PrintLine(err_, e.what());
        RequestEnd(StopReason::Failure);
    }
}

}  // namespace quill::cli
