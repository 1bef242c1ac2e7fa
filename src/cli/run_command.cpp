#include "cli/run_command.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "cli/console_desktop.h"
#include "cli/console_event_loop.h"
#include "cli/console_host.h"
#include "cli/console_text.h"
#include "cli/stop_signals.h"
#include "cli/stored_files.h"
#include "common/data_folder.h"
#include "common/quill_error.h"
#include "common/version.h"
#include "engine/send_to_lookup.h"
#include "engine/senders.h"
#include "engine/status_hot_key_dispatcher.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::cli {
namespace {

constexpr std::string_view kSendToNotSet = "Send To not set.";
// Long enough for the built-in stop chime, which a prompt exit would cut off.
constexpr std::uint32_t kStopChimeMs = 700;
// The loop also wakes this often to notice a worker that ended without a word.
constexpr int kLongestWaitMs = 500;

bool fileExists(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(fileName), ec);
}

std::string defaultSettingsFile() {
    const auto system = ConsoleSystemInfo();
    DataFolder folder;
    if (!folder.InitDataFolder(*system, "", "/" + std::string(build::kProgramName)))
        throw QuillError(folder.errorText());
    return ApplicationSettingsFileName(folder.path(), {});
}

// A settings file that cannot be read leaves the defaults in force, as at the program's start.
std::unique_ptr<TSettingsIO_Quillane> loadRunSettings(const CliCommand& command, std::ostream& err) {
    const std::string file = command.settingsFile ? *command.settingsFile : defaultSettingsFile();
    if (!fileExists(file)) {
        if (command.settingsFile) throw QuillError(FileNotFoundText(file));
        return std::make_unique<TSettingsIO_Quillane>();
    }
    try {
        return LoadSettings(file, SettingsPassphrase());
    } catch (const QuillError& e) {
        PrintLine(err, e.what());
        PrintLine(err, "Running with the default application settings.");
        return std::make_unique<TSettingsIO_Quillane>();
    }
}

std::string startStopKeyText(const TSettingsIO_Quillane& settings) {
    std::string text;
    if (settings.SSShift()) text += "Shift+";
    if (settings.SSCtrl()) text += "Ctrl+";
    if (settings.SSAlt()) text += "Alt+";
    return text + settings.SSKey();
}

std::string endText(StopReason reason, int signal, const CliCommand& command,
                    const std::string& engineError) {
    switch (reason) {
        case StopReason::StartStopKey:
            return "Stopped by the start/stop hot key.";
        case StopReason::Signal:
            return signal == SIGTERM ? "Stopped by SIGTERM." : "Stopped by Ctrl+C.";
        case StopReason::TimeUp:
            return "Stopped after " + std::to_string(command.seconds.value_or(0)) + " seconds.";
        case StopReason::EngineRequest:
            if (!engineError.empty()) return "Sending stopped by the engine: " + engineError;
            return "Sending stopped by the engine: a Group failed, or the Send To window was not found.";
        case StopReason::Failure:
        case StopReason::None:
            break;
    }
    return {};
}

}  // namespace

int RunCommand(const CliCommand& command, std::ostream& out, std::ostream& err) {
    // Everything that needs no display comes first, so those failures show without one.
    TSettingsIO_User configuration;
    LoadConfiguration(command.file, ConfigurationPassphrase(), configuration);
    const auto settings = loadRunSettings(command, err);
    if (configuration.SendToName().empty()) throw QuillError(std::string(kSendToNotSet));

    // SDL's audio start-up asks libdbus for the session bus, and where there is none libdbus
    // starts one (dbus-launch --autolaunch) that outlives the run. A run needs no bus. Set while
    // this process has one thread.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    const auto desktop = OpenConsoleDesktop();
    if (const std::string note = desktop->startNote(); !note.empty()) PrintLine(err, note);
    const Platform platform = desktop->platform();
    const std::string sendTo = configuration.SendToName();
    const int instance = configuration.SendToInstNo();
    std::string notFound;
    if (FindSendToWindow(platform.windows, sendTo, instance, false, &notFound) == kNoWindow)
        throw QuillError(notFound);
    configuration.SetSendToProbe([&platform, sendTo, instance] {
        return FindSendToWindow(platform.windows, sendTo, instance, false) != kNoWindow;
    });

    ConsoleEventLoop loop(platform.hotKeys);
    ConsoleHost host(loop, out, err, sendTo, instance);
    HotKeyRegistered registered(platform.hotKeys, platform.input);
    TSenders senders(platform, host, registered, host);
    StatusHotKeyDispatcher dispatcher(senders, StatusHotKeyHooks{[&loop] { loop.RunOnce(0); }, nullptr});
    host.Attach(senders, dispatcher, configuration, platform.input);
    senders.CacheSounds(*settings);

    HotKeyWarnings warnings;
    const std::string startStopKey = startStopKeyText(*settings);
    const bool keyHeld = registered.RegisterHotKeyItem(&host, settings->SSShift(), settings->SSCtrl(),
                                                       &warnings, 0, settings->SSKey(), settings->SSAlt()) &&
                         registered.IsRegistered(0);
    for (const auto& warning : warnings) PrintLine(err, warning);
    host.SetStopHint(keyHeld ? "Stop with " + startStopKey + " or Ctrl+C." : "Stop with Ctrl+C.");

    const StopSignals signals(loop.Wake());
    // On every way out: the worker ends while the loop still answers it, and the key is freed.
    struct EndOfRun {
        TSenders& senders;
        HotKeyRegistered& registered;
        ConsoleHost& host;
        const TSettingsIO_Quillane& settings;
        ~EndOfRun() {
            senders.Stop(false);
            registered.UnregisterHotKeyItem(&host, settings.SSKey(), 0, nullptr);
        }
    } endOfRun{senders, registered, host, *settings};

    senders.Start(*settings, configuration);
    if (!senders.Sending() && !senders.HasWorker()) return 1;  // the engine has said why

    using Clock = std::chrono::steady_clock;
    const auto deadline =
        command.seconds ? std::optional(Clock::now() + std::chrono::seconds(*command.seconds)) : std::nullopt;
    while (host.Reason() == StopReason::None) {
        int timeout = kLongestWaitMs;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            timeout = static_cast<int>(std::clamp<long long>(left, 0, kLongestWaitMs));
        }
        loop.RunOnce(timeout);
        if (signals.received() != 0) host.RequestEnd(StopReason::Signal);
        if (deadline && Clock::now() >= *deadline) host.RequestEnd(StopReason::TimeUp);
        if (const std::string lost = desktop->lostConnectionText(); !lost.empty()) {
            PrintLine(err, lost);
            host.RequestEnd(StopReason::Failure);
        }
        if (!senders.Sending()) host.RequestEnd(StopReason::EngineRequest);
    }

    const StopReason reason = host.Reason();
    const bool userStop =
        reason == StopReason::StartStopKey || reason == StopReason::Signal || reason == StopReason::TimeUp;
    const bool chime = userStop && settings->PlaySounds();
    senders.Stop(chime);
    // The engine posts why it stopped after it has stopped sending, so the loop can see the stop
    // first: what it posted is taken now, with the worker ended.
    loop.RunOnce(0);
    if (chime) platform.clock.sleep(kStopChimeMs);
    if (const std::string text = endText(reason, signals.received(), command, host.EngineError());
        !text.empty())
        PrintLine(err, text);
    return userStop ? 0 : 1;
}

}  // namespace quill::cli
