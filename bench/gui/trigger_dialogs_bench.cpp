// What the trigger pixel dialogs' timer steps cost on an X server: one preview tick of the
// trigger tester (the capture of a 64 x 64 area and the paint of the preview) and one 50 ms
// recording tick of the Trigger Pixel(s) dialog while Ctrl is held (the Send To lookup, the
// pointer, the pixel read and the repaint of the row). Run under scripts/with-xvfb.sh (or on a
// desktop); the practice target is started for the Send To window.
//
//   quill_trigger_dialogs_bench [benchmark options]

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QProcess>

#include "conditions/trigger_clipboard.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/grids/grid_view.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "gui/widgets/prompter.h"
#include "hotkeys/hot_key_registration.h"
#include "platform/x11/x11_desktop.h"

using namespace quill;
using namespace quill::gui;

namespace {

constexpr const char* kSendToTitle = "Quillane Practice Target";
constexpr int kVkControl = 0x11;

x11::X11Desktop* desktop = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    qt_message_output(type, context, message);
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void BM_TesterPreviewTick(benchmark::State& state) {
    TSettingsIO_Quillane settings;
    SendToTarget target(desktop->platform(), kSendToTitle, 1);
    TTweakDialog tester(nullptr, target, settings,
                        TColorData(false, false, false, 40, 40, 0, 0, 0, 0, Rect{}), false);
    tester.show();
    settle();
    for (auto _ : state) {
        tester.PreviewTimerTimer();
        tester.preview()->repaint();
    }
}
BENCHMARK(BM_TesterPreviewTick)->Unit(benchmark::kMicrosecond);

void BM_RecordingTick(benchmark::State& state) {
    TSettingsIO_User configuration;
    configuration.SetSendToName(kSendToTitle);
    configuration.AddProfile(-1);
    TSettingsIO_Quillane settings;
    DialogPrompter prompter;
    TriggerClipboard clipboard;
    HotKeyRegistered registered(desktop->platform().hotKeys, desktop->platform().input);
    TColorExprDialog dialog(
        nullptr, QRect(), 0,
        ColorExprDeps{configuration, settings, desktop->platform(), prompter, registered, clipboard});
    // Clear of the pointer: a point over the dialog itself takes no reading.
    dialog.move(-4000, -4000);
    dialog.show();
    settle();
    Input& input = desktop->platform().input;
    input.inject({{InputRecord::Kind::Key, kVkControl, false, {}}});
    for (int i = 0; i < 100 && !input.isKeyDown(kVkControl); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (auto _ : state) {
        dialog.TimerTimer();
        dialog.grid()->viewport()->repaint();
    }
    input.inject({{InputRecord::Kind::Key, kVkControl, true, {}}});
}
BENCHMARK(BM_RecordingTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(&dropPlatformNotes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    x11::X11Desktop x11;
    desktop = &x11;
    QProcess target;
    target.setStandardOutputFile(QProcess::nullDevice());
    target.start(QString::fromLocal8Bit(QUILL_TARGET_PATH), {});
    const auto found = [&] {
        return FindSendToWindow(x11.platform().windows, kSendToTitle, 1, false) != kNoWindow;
    };
    for (int i = 0; i < 200 && !found(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!found()) {
        std::fprintf(stderr, "the practice target did not show its window\n");
        return 1;
    }
    benchmark::AddCustomContext("x11_display", x11.displayName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    target.closeWriteChannel();
    if (!target.waitForFinished(3000)) target.kill();
    target.waitForFinished(1000);
    return 0;
}
