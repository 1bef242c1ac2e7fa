#include "grids_bench_window.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QSplitter>
#include <QVBoxLayout>

#include "conditions/trigger_pixel_record.h"
#include "engine/send_to_lookup.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"

namespace quill::gui::bench {

namespace {

std::string fourTriggerPixels() {
    std::vector<TColorData> pixels;
    for (int i = 0; i < 4; ++i)
        pixels.emplace_back(i > 0, false, false, i, i, 0x102030u * static_cast<unsigned>(i + 1), -10, 10, 0,
                            Rect{});
    return EncodeColorData(pixels);
}

}  // namespace

GridsBenchWindow::GridsBenchWindow(int groupCount, const Platform& platform) {
    setObjectName(QStringLiteral("GridsBenchWindow"));
    const std::string expression = fourTriggerPixels();
    for (int g = 1; g <= groupCount; ++g) {
        const int index = configuration.AddProfile(-1);
        const std::string number = std::to_string(g);
        configuration.Profile(index).SetDescription("G" + number);
        configuration.Profile(index).SetColorExpression(expression);
        const std::string id = configuration.Profile(index).ID();
        for (int a = 1; a <= 2; ++a) {
            TSettingsIO_UserKeySend& action = configuration.AddKeySend(id, -1);
            action.SetKeys("K" + number + (a == 1 ? ".1" : ".2"));
            action.SetActive(true);
        }
    }
    Windows& windows = platform.windows;
    configuration.SetSendToProbe([this, &windows] {
        ++probeCalls_;
        return FindSendToWindow(windows, kSendToTitle, 1, false) != kNoWindow;
    });
    configuration.SetModified(false);

    deps_ = std::make_unique<GridDeps>(
        GridDeps{configuration, settings, engine, prompter, platform, [] {}, [] { return kNoWindow; }, {}});
    groups = new GroupsPanel(*deps_);
    actions = new ActionsPanel(*deps_, *groups);
    splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(groups);
    splitter->addWidget(actions);
    auto* column = new QVBoxLayout(this);
    column->addWidget(splitter);

    // The size of the grids' test window, so that both show as many rows.
    resize(760, 620);
    show();
    QApplication::setActiveWindow(this);
    splitter->setSizes({260, 300});
    groups->ShowConfiguration();
    Settle();
}

GridsBenchWindow::~GridsBenchWindow() {
    // The boxes go while the configuration they show still exists.
    delete splitter;
    configuration.SetSendToProbe(nullptr);
}

void GridsBenchWindow::setSending(bool sending) {
    engine.sending = sending;
    groups->RepaintGrids();
    Settle();
}

void GridsBenchWindow::renderGroupsGrid() {
    QWidget* viewport = groups->groupsGrid()->viewport();
    if (groupsImage_.size() != viewport->size())
        groupsImage_ = QImage(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    viewport->render(&groupsImage_);
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace quill::gui::bench
