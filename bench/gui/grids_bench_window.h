#pragma once

// The Groups and Actions boxes over a generated configuration, on whichever desktop the
// benchmark runs against, with the engine shown idle or sending.

#include <memory>

#include <QImage>
#include <QWidget>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_engine_state.h"
#include "gui/widgets/prompter.h"

class QSplitter;

namespace quill::gui {
class ActionsPanel;
class GroupsPanel;
}  // namespace quill::gui

namespace quill::gui::bench {

// The practice target's title: the Send To window of every generated configuration.
inline constexpr char kSendToTitle[] = "Quillane Practice Target";

// Idle, or sending with every Group on. Whether a Group can send comes from the
// configuration's Send To probe, asked as the main window's state asks it.
class BenchEngineState final : public GridEngineState {
public:
    explicit BenchEngineState(const TSettingsIO_User& configuration) : validity_(configuration) {}
    bool Sending() const override { return sending; }
    int SendingStatus(int /*profileIdx*/) const override { return 1; }
    bool IsValidProfile(int profileIdx) const override { return validity_.IsValidProfile(profileIdx); }

    bool sending = false;

private:
    ValidityPerPass validity_;
};

// Nothing in the measured steps asks; an answer keeps a stray question from blocking.
class SilentPrompter final : public Prompter {
public:
    MessageButton messageDialog(QWidget*, const QString&, MessageKind, int, MessageButton) override {
        return MessageButton::Ok;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

class GridsBenchWindow final : public QWidget {
public:
    // groups Groups, each with four trigger pixels and two active Actions; the first Group
    // is selected. The Send To probe looks the practice target up on platform's windows.
    GridsBenchWindow(int groups, const Platform& platform);
    ~GridsBenchWindow() override;

    void setSending(bool sending);
    // The visible rows of the Groups grid painted into an image, as a paint event paints them.
    void renderGroupsGrid();
    // How often the Send To window was looked up so far.
    long probeCalls() const { return probeCalls_; }

    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    BenchEngineState engine{configuration};
    SilentPrompter prompter;
    QSplitter* splitter = nullptr;
    GroupsPanel* groups = nullptr;
    ActionsPanel* actions = nullptr;

private:
    std::unique_ptr<GridDeps> deps_;
    QImage groupsImage_;
    long probeCalls_ = 0;
};

// Handles what the grids posted (cell edits, deleted editors).
void Settle();

}  // namespace quill::gui::bench
