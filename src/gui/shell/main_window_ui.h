#pragma once

// The main window's controls and menu as the designer lays them out; the controllers find
// their controls here. Every control keeps its designer name as its object name.

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QSpinBox;
class QSplitter;
class QToolButton;
class QWidget;

namespace quill {
class Windows;
}

namespace quill::gui {

class ActionsPanel;
class GroupsPanel;
class SendToCombo;

struct MainWindowUi {
    QWidget* TopPanel = nullptr;
    QPushButton* ActiveButton = nullptr;
    QGroupBox* SendToPanel = nullptr;
    SendToCombo* SendToComboBox = nullptr;
    QToolButton* SendToFind = nullptr;
    QGroupBox* InstancePanel = nullptr;
    QSpinBox* SendToInstEdit = nullptr;
    QPushButton* WizardButton = nullptr;
    QGroupBox* StartStopPanel = nullptr;
    QCheckBox* StartStopShift = nullptr;
    QCheckBox* StartStopCtrl = nullptr;
    QCheckBox* StartStopAlt = nullptr;
    QComboBox* StartStopCombo = nullptr;

    // The Groups box above the Actions box; the main window puts them in once the
    // configuration they show exists.
    QSplitter* Splitter = nullptr;
    GroupsPanel* GroupsGroup = nullptr;
    ActionsPanel* SendsGroup = nullptr;

    QFrame* StatusBar = nullptr;
    QLabel* SentLabel = nullptr;

    QToolButton* CompactView = nullptr;

    QMenu* FileMenu = nullptr;
    QAction* NewItem = nullptr;
    QAction* OpenItem = nullptr;
    QAction* SaveItem = nullptr;
    QAction* SaveAsItem = nullptr;
    QAction* RecentSeparator = nullptr;
    QAction* ExitItem = nullptr;
    QMenu* OptionsMenu = nullptr;
    QAction* ImportItem = nullptr;
    QAction* ExportItem = nullptr;
    QAction* ShowHintsItem = nullptr;
    QAction* StayOnTopItem = nullptr;
    QAction* PreferencesItem = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpTopicsItem = nullptr;
    QAction* HomePageItem = nullptr;
    QAction* DiscordItem = nullptr;
    QAction* GuidesItem = nullptr;
    QAction* UpdatesItem = nullptr;
    QAction* AboutItem = nullptr;

    void setupUi(QMainWindow* window, Windows& windows);
};

// The designed size of the main window, used when no settings say otherwise.
constexpr int kDesignedWidth = 760;
constexpr int kDesignedHeight = 620;
constexpr int kMinimumWidth = 548;
constexpr int kMinimumHeight = 560;
// The splitter between the Groups and Actions boxes.
constexpr int kSplitterHeight = 6;
constexpr int kSplitterMinSize = 182;
// The least height of the Actions box when the window shrinks: the splitter's minimum size
// less the splitter and the margins around it, less 10.
constexpr int kMinActionsHeight = kSplitterMinSize - kSplitterHeight - 1 - 7 - 0 - 9 - 10;
// Black with a grip while it can be dragged, the grid colour without one while a box is collapsed.
inline const QString kActiveSplitterStyle =
    QStringLiteral("QSplitter::handle { background: black; image: url(:/icons/splitter_grip.svg); }");
inline const QString kInactiveSplitterStyle = QStringLiteral("QSplitter::handle { background: #333333; }");

}  // namespace quill::gui
