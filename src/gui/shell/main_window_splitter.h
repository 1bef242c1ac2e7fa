#pragma once

// The Groups and Actions boxes in the main window's splitter: collapsing either to its caption
// strip (never both at once), opening it again at the remembered height, and the splitter's
// look and the stored height while a panel is collapsed.

#include <QObject>

class QSplitter;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class ActionsPanel;
class GroupsPanel;

// The height of a collapsed box: its caption strip.
constexpr int kCollapsedPanelHeight = 20;

class GridPanelsLayout final : public QObject {
    Q_OBJECT
public:
    // splitter holds groups above actions.
    GridPanelsLayout(QSplitter& splitter, GroupsPanel& groups, ActionsPanel& actions,
                     TSettingsIO_Quillane& settings, QObject* parent = nullptr);

    // At start-up: the panels the settings say are collapsed are collapsed, without storing
    // a height; the Groups box otherwise takes the stored height.
    void ApplySettings();

    void SetGroupsPanelOpen(bool open, bool storeHeight, bool refreshOrder);
    void SetActionsPanelOpen(bool open, bool storeHeight);
    // The collapse buttons.
    void GroupsVisibleClick();
    void SendsVisibleClick();
    // The user moved the splitter.
    void SplitterMoved();

    bool groupsOpen() const { return groupsOpen_; }
    bool actionsOpen() const { return actionsOpen_; }

private:
    void setGroupsHeight(int height);
    void setSplitterActive(bool active);
    int total() const;

    QSplitter& splitter_;
    GroupsPanel& groups_;
    ActionsPanel& actions_;
    TSettingsIO_Quillane& settings_;
    bool groupsOpen_ = true;
    bool actionsOpen_ = true;
};

}  // namespace quill::gui
