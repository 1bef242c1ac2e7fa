// What the Groups and Actions grids cost over many Groups (each with four trigger pixels and two
// Actions): building the models, showing the grid, repainting its visible rows, scrolling,
// an in-place edit, and repainting while sending, when every Active cell shows whether the Send
// To window can be found.
//
//   quill_grids_bench [--x11] [benchmark options]
//
// Qt paints offscreen unless QT_QPA_PLATFORM or -platform names another platform. By default
// the Send To window is looked up on an in-memory desktop; --x11 looks it up on $DISPLAY (run
// under scripts/with-xvfb.sh --openbox, or on a desktop), starting the practice target when no
// window has its title yet.

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QProcess>

#include "engine/send_to_lookup.h"
#include "grids_bench_window.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_panel.h"
#include "platform/fake/fake_desktop.h"
#include "platform/x11/x11_desktop.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::bench;

namespace {

// Every cell of every row in every role the grid paints from.
void readAll(const QAbstractItemModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (int role : {int(Qt::DisplayRole), int(TickRole), int(SwatchRole), int(Qt::BackgroundRole)}) {
                benchmark::DoNotOptimize(index.data(role));
            }
        }
    }
}

// A paint pass ends in the event loop, which handles what the pass posted.
void endPass() {
    QCoreApplication::sendPostedEvents();
}

void buildModelsAndReadCells(benchmark::State& state, const Platform& platform, int groupCount) {
    GridsBenchWindow window(groupCount, platform);
    const std::string first = window.configuration.Profile(0).ID();
    for (auto _ : state) {
        GroupsModel groups(window.configuration, window.engine, platform.screen);
        ActionsModel actions(window.configuration, window.engine);
        actions.setProfileID(first);
        readAll(groups);
        readAll(actions);
    }
}

void showGrid(benchmark::State& state, const Platform& platform, int groupCount) {
    GridsBenchWindow window(groupCount, platform);
    for (auto _ : state) {
        window.groups->ShowConfiguration();
        Settle();
    }
}

void repaint(benchmark::State& state, const Platform& platform, int groupCount) {
    GridsBenchWindow window(groupCount, platform);
    for (auto _ : state) {
        window.renderGroupsGrid();
        endPass();
    }
}

void scrollToEndAndRepaint(benchmark::State& state, const Platform& platform, int groupCount) {
    GridsBenchWindow window(groupCount, platform);
    GridView* grid = window.groups->groupsGrid();
    for (auto _ : state) {
        grid->scrollToBottom();
        window.renderGroupsGrid();
        // The scroll also asked for a paint of its own, which the loop does not measure.
        state.PauseTiming();
        endPass();
        grid->scrollToTop();
        endPass();
        state.ResumeTiming();
    }
}

void editOneCell(benchmark::State& state, const Platform& platform, int groupCount) {
    GridsBenchWindow window(groupCount, platform);
    GridView* grid = window.groups->groupsGrid();
    int row = 1;
    for (auto _ : state) {
        // The name cell of the next row, so that each pass opens an editor anew.
        row = 3 - row;
        grid->selectCell(row, 0);
        Settle();
        QWidget* editor = grid->inPlaceEditor();
        if (!editor) {
            state.SkipWithError("the name cell opened no editor");
            break;
        }
        // A letter typed, and taken back the next time the cell is edited.
        const std::string before = window.configuration.Profile(row).Description();
        const bool typing = before.empty() || before.back() != 'x';
        QKeyEvent key(QEvent::KeyPress, typing ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                      typing ? QStringLiteral("x") : QString());
        QApplication::sendEvent(editor, &key);
        window.groups->EndInPlaceEdit();
        Settle();
        if (window.configuration.Profile(row).Description() == before) {
            state.SkipWithError("the edit stored nothing");
            break;
        }
    }
}

void repaintWhileSending(benchmark::State& state, const Platform& platform, int groupCount) {
    GridsBenchWindow window(groupCount, platform);
    window.setSending(true);
    const long before = window.probeCalls();
    for (auto _ : state) {
        window.renderGroupsGrid();
        endPass();
    }
    state.counters["lookups"] = benchmark::Counter(static_cast<double>(window.probeCalls() - before),
                                                   benchmark::Counter::kAvgIterations);
}

// The practice target, started when no window has its title, and closed at the end.
class PracticeTarget {
public:
    explicit PracticeTarget(Windows& windows) : windows_(windows) {}
    ~PracticeTarget() {
        if (process_.state() == QProcess::NotRunning) return;
        // The target ends when its input closes.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) process_.kill();
        process_.waitForFinished(1000);
    }

    bool ensureShown(const char* targetPath) {
        if (found()) return true;
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QString::fromLocal8Bit(targetPath), {});
        if (!process_.waitForStarted(5000)) return false;
        for (int i = 0; i < 200 && !found(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return found();
    }

private:
    bool found() { return FindSendToWindow(windows_, kSendToTitle, 1, false) != kNoWindow; }

    Windows& windows_;
    QProcess process_;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says, for every window shown, which window manager hints it lacks.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

bool takeOption(int& argc, char** arguments, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(arguments[i], option) != 0) continue;
        for (int j = i; j + 1 < argc; ++j) arguments[j] = arguments[j + 1];
        --argc;
        return true;
    }
    return false;
}

bool platformNamed(int argc, char** arguments) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(arguments[i], "-platform") == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool useX11 = takeOption(argc, argv, "--x11");
    if (!platformNamed(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(&dropPlatformNotes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::unique_ptr<FakeDesktop> fake;
    std::unique_ptr<x11::X11Desktop> x11;
    std::unique_ptr<PracticeTarget> target;
    std::optional<Platform> platform;
    if (useX11) {
        try {
            x11 = std::make_unique<x11::X11Desktop>();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        platform.emplace(x11->platform());
        target = std::make_unique<PracticeTarget>(platform->windows);
        if (!target->ensureShown(QUILL_TARGET_PATH)) {
            std::fprintf(stderr, "the practice target did not show its window\n");
            return 1;
        }
        benchmark::AddCustomContext("send_to_lookup", "X11 " + x11->displayName());
    } else {
        fake = std::make_unique<FakeDesktop>();
        fake->addWindow(1, kSendToTitle, Rect{40, 40, 680, 400});
        platform.emplace(fake->platform());
        benchmark::AddCustomContext("send_to_lookup", "in-memory desktop");
    }
    benchmark::AddCustomContext("qt_platform", QApplication::platformName().toStdString());

    using Step = void (*)(benchmark::State&, const Platform&, int);
    const std::pair<const char*, Step> steps[] = {
        {"BuildModelsAndReadCells", buildModelsAndReadCells},
        {"ShowGrid", showGrid},
        {"Repaint", repaint},
        {"ScrollToEndAndRepaint", scrollToEndAndRepaint},
        {"EditOneCell", editOneCell},
        {"RepaintWhileSending", repaintWhileSending},
    };
    for (const auto& [name, step] : steps) {
        for (int groups : {50, 500}) {
            const std::string title = std::string(name) + "/" + std::to_string(groups);
            // Real time: a lookup on X11 waits for the server, which CPU time does not show.
            benchmark::RegisterBenchmark(title.c_str(), step, *platform, groups)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
