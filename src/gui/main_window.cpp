#include "gui/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyleFactory>
#include <QToolButton>

#include "config/message_format.h"
#include "config/passphrases.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "engine/senders.h"
#include "engine/status_hot_key_dispatcher.h"
#include "gui/actions_panel.h"
#include "gui/compact_view.h"
#include "gui/control_hints.h"
#include "gui/files_controller.h"
#include "gui/find_send_to_dialog.h"
#include "gui/grid_deps.h"
#include "gui/grid_engine_state.h"
#include "gui/grid_panels_layout.h"
#include "gui/group_commands.h"
#include "gui/groups_panel.h"
#include "gui/hot_key_bridge.h"
#include "gui/menu_commands.h"
#include "gui/prompter.h"
#include "gui/send_to_combo.h"
#include "gui/start_stop_controller.h"
#include "gui/start_stop_hot_key_panel.h"
#include "gui/xp_mode_dialog.h"

namespace quill::gui {
namespace {

constexpr int kTopPanelShare10 = 35;  // the Send To panel takes a 3.5th of the top panel
constexpr int kDefaultGroupsHeight = 230;

void showError(Prompter& APrompter, QWidget* AParent, const std::string& AText) {
    APrompter.messageDialog(AParent, QString::fromStdString(AText), MessageKind::Error,
                            static_cast<int>(MessageButton::Ok));
}

}  // namespace

MainWindow::MainWindow(MainWindowDeps ADeps)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      FPlatform(ADeps.platform),
      FSettings_Quillane(ADeps.settings),
      FSenders(ADeps.engine),
      FHotKeyRegistered(ADeps.hotKeyRegistered),
      FEngineHost(ADeps.engineHost),
      FHotKeys(ADeps.hotKeys),
      FPrompter(ADeps.prompter),
      FOptions(std::move(ADeps.options)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromStdString(FOptions.programName));
    FUi.setupUi(this, FPlatform.windows);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kDesignedWidth, kDesignedHeight);

    FCompactView = std::make_unique<CompactViewForm>();
    FQuillJustExec = true;
    FCreating = true;
    FInitialised = FormCreate();
    FCreating = false;
}

bool MainWindow::FormCreate() {
    if (!FDataFolder.InitDataFolder(FPlatform.system, "", "/" + FOptions.programName)) {
        showError(FPrompter, nullptr, FDataFolder.errorText());
        return false;
    }
    FSettingsFile =
        ApplicationSettingsFileName(FDataFolder.path(), WithLongSwitchesShortened(FOptions.params));
    const std::string failure = FSettings_Quillane.LoadFromFile(
        FSettingsFile, quill::build::kSettingsPassphrase, kSettingsFileInvalidText);
    if (!failure.empty()) showError(FPrompter, this, failure);
    const QString skin = QString::fromStdString(FSettings_Quillane.SkinName());
    if (!skin.isEmpty() && QStyleFactory::keys().contains(skin, Qt::CaseInsensitive))
        QApplication::setStyle(skin);

    FSettings_User = std::make_unique<TSettingsIO_User>();
    FSettings_User->SetStopSendingHook([this] {
        if (FStartStop && FSenders.Sending()) FStartStop->StopSending(false);
    });
    FSettings_User->SetSendToProbe([this] {
        return FindSendToWindow(FPlatform.windows, FEngineHost.sendToText(), FEngineHost.sendToInstance(),
                                false) != kNoWindow;
    });
    CreateControllers();

    FMenu->ShowSettings();
    ApplyNotificationPanel();
    FSenders.CacheSounds(FSettings_Quillane);
    LoadControlHints();
    InitialiseWindow();
    return true;
}

void MainWindow::CreateControllers() {
    FHints = new HintSwitch(this, FSettings_Quillane.ShowQuillHints());
    CreateGrids();
    FStartStop = new StartStopController(
        FUi, *FCompactView, FPlatform, FSenders, FSettings_Quillane, *FSettings_User, FEngineHost, FPrompter,
        this, StartStopHooks{[this] { EndInPlaceEdit(); }, [this] { FUi.GroupsGroup->RepaintGrids(); }});
    connect(FUi.GroupsGroup, &GroupsPanel::activeGroupsChanged, this,
            [this] { FStartStop->RefreshActiveButton(false); });
    FFiles = new FilesController(FUi, this, FSettings_Quillane, *FSettings_User, FPrompter,
                                 FDataFolder.path(), FOptions.programName,
                                 FilesHooks{[this] { StopSending(false); }, [this] { EndInPlaceEdit(); },
                                            [this] { ShowConfiguration(); }, [this] { AddFirstGroup(); },
                                            [this] { FUi.SendsGroup->FillKeyLists(); },
                                            [this] { FStartStop->RefreshActiveButton(true); }});
    FHotKeyPanel =
        new StartStopHotKeyPanel(FUi, FSettings_Quillane, FHotKeyRegistered, FHotKeys, FPrompter, this);
    FMenu =
        new MenuCommands(FUi, this, FSettings_Quillane, *FSettings_User, FSenders, FPrompter, *FHints, *this,
                         MenuHooks{[this] { EndInPlaceEdit(); }, [this] { ApplyNotificationPanel(); }});
    FDispatcher = std::make_unique<StatusHotKeyDispatcher>(
        FSenders, StatusHotKeyHooks{[] { QCoreApplication::processEvents(); },
                                    [this](int AIndex) { FUi.GroupsGroup->RefreshStatusCell(AIndex); }});

    FEngineHost.bind(this);
    connect(&FHotKeys, &HotKeyBridge::pressed, this, &MainWindow::HotKeyPressed);
    connect(FUi.ExitItem, &QAction::triggered, this, &QWidget::close);
    connect(FUi.CompactView, &QToolButton::clicked, this, &MainWindow::SwitchToCompactView);
    connect(FCompactView.get(), &CompactViewForm::closed, this, &MainWindow::ShowMain, Qt::QueuedConnection);
    connect(FUi.SendToFind, &QToolButton::clicked, this, [this] {
        TFindSendToDialog dialog(FPlatform.windows, FPlatform.input,
                                 FOptions.platformWindowOf ? FOptions.platformWindowOf(*this) : kNoWindow,
                                 FUi.SendToComboBox, [this](const std::string& AText) {
                                     // As if typed: stored in the configuration, which is then modified.
                                     FUi.SendToComboBox->setEditText(QString::fromStdString(AText));
                                 });
        dialog.exec();
    });
    // The button wizard opens from WizardButton once it exists.
    FUi.WizardButton->setEnabled(false);
    FCompactView->setAttribute(Qt::WA_QuitOnClose, false);
}

void MainWindow::CreateGrids() {
    FGridState = std::make_unique<SendersGridState>(FSenders, *FSettings_User);
    // The trigger pixel, area scan and status hot key editors are not part of this build yet:
    // without openers their buttons stay disabled and say so.
    FGridDeps = std::make_unique<GridDeps>(GridDeps{
        *FSettings_User, FSettings_Quillane, *FGridState, FPrompter, FPlatform,
        [this] { StopSending(false); }, [this] { return RestoreSendToWindow(); }, GridDialogOpeners{}});
    FUi.GroupsGroup = new GroupsPanel(*FGridDeps);
    FUi.SendsGroup = new ActionsPanel(*FGridDeps, *FUi.GroupsGroup);
    FUi.Splitter->addWidget(FUi.GroupsGroup);
    FUi.Splitter->addWidget(FUi.SendsGroup);
    // A height change goes to the Actions box, which fills what the Groups box leaves.
    FUi.Splitter->setStretchFactor(0, 0);
    FUi.Splitter->setStretchFactor(1, 1);
    FGridLayout =
        new GridPanelsLayout(*FUi.Splitter, *FUi.GroupsGroup, *FUi.SendsGroup, FSettings_Quillane, this);
}

void MainWindow::LoadControlHints() {
    SetControlHint(FUi.SendToComboBox, u"SendTo");
    SetControlHint(FUi.SendToFind, u"FindSendTo");
    SetControlHint(FUi.SendToInstEdit, u"SendToInstance");
    SetControlHint(FUi.WizardButton, u"WizardButton");
    SetControlHint(FUi.StartStopShift, u"StartStopShift");
    SetControlHint(FUi.StartStopCtrl, u"StartStopCtrl");
    SetControlHint(FUi.StartStopAlt, u"StartStopAlt");
    SetControlHint(FUi.StartStopCombo, u"StartStopHotKey");
    SetControlHint(FUi.StatusBar, u"NotificationPanel");
}

void MainWindow::InitialiseWindow() {
    FFiles->EnableConfigurationControls(false);
    FStartStop->RefreshActiveButton(false);
    if (FSettings_Quillane.LoadedFromFile()) {
        move(FSettings_Quillane.MainFormLeft(), FSettings_Quillane.MainFormTop());
        resize(FSettings_Quillane.MainFormWidth(), FSettings_Quillane.MainFormHeight());
        FHotKeyPanel->ShowSettings();
    }
    FFiles->OpenStartingConfiguration(FOptions.params);
}

MainWindow::~MainWindow() {
    if (FStartStop && (FSenders.Sending() || FSenders.HasWorker())) FStartStop->StopSending(false);
    // The grids go while the configuration they show still exists.
    delete FGridLayout;
    delete FUi.SendsGroup;
    delete FUi.GroupsGroup;
    FUi.SendsGroup = nullptr;
    FUi.GroupsGroup = nullptr;
    FEngineHost.bind(nullptr);
    disconnect(&FHotKeys, nullptr, this, nullptr);
    if (FHotKeyPanel) FHotKeyPanel->UnregisterStartStop();
    FDispatcher.reset();
    if (FSettings_User) {
        FSettings_User->SetStopSendingHook(nullptr);
        FSettings_User->SetSendToProbe(nullptr);
    }
    FSettings_User.reset();
    FCompactView.reset();
}

void MainWindow::showEvent(QShowEvent* AEvent) {
    QMainWindow::showEvent(AEvent);
    if (!FQuillJustExec || !FInitialised) return;
    // The splitter has its height only now.
    ApplyGroupsHeight();
    if (FSettings_Quillane.LoadedFromFile()) FGridLayout->ApplySettings();
    // The update check has no server to ask, so at start-up it never has news to report.
    QMetaObject::invokeMethod(
        this, [this] { FHotKeyPanel->RegisterStartStop(); }, Qt::QueuedConnection);
    FQuillJustExec = false;
}

void MainWindow::closeEvent(QCloseEvent* AEvent) {
    if (!FInitialised) {
        AEvent->accept();
        return;
    }
    // Sending stops even when the close is then refused.
    StopSending(false);
    if (!FFiles->QuerySaveChanges() || !SaveApplicationSettings()) {
        AEvent->ignore();
        return;
    }
    AEvent->accept();
}

bool MainWindow::SaveApplicationSettings() {
    FSettings_Quillane.SetMainFormHeight(height());
    FSettings_Quillane.SetMainFormLeft(x());
    FSettings_Quillane.SetMainFormTop(y());
    FSettings_Quillane.SetMainFormWidth(width());
    std::string failure;
    if (FSettings_Quillane.SavedToFile(FSettingsFile, quill::build::kSettingsPassphrase, &failure))
        return true;
    if (!failure.empty()) showError(FPrompter, this, failure);
    return false;
}

void MainWindow::resizeEvent(QResizeEvent* AEvent) {
    QMainWindow::resizeEvent(AEvent);
    if (!FInitialised) return;
    if (!FCreating && !FQuillJustExec && AEvent->oldSize().height() != AEvent->size().height() &&
        !isMinimized()) {
        EndInPlaceEdit();
        FSettings_Quillane.SetProfilesGroupHeight(std::max(FUi.GroupsGroup->height(), kSplitterMinSize));
    }
    FUi.SendToPanel->setFixedWidth((std::max(FUi.TopPanel->width(), 0) * 10 + kTopPanelShare10 / 2) /
                                   kTopPanelShare10);
    QMetaObject::invokeMethod(FFiles, &FilesController::RefreshCaption, Qt::QueuedConnection);
}

void MainWindow::ApplyGroupsHeight() {
    const QList<int> sizes = FUi.Splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int stored = FSettings_Quillane.ProfilesGroupHeight();
    const int groups =
        std::clamp(stored != 0 ? stored : kDefaultGroupsHeight, 0, std::max(0, total - kMinActionsHeight));
    FUi.Splitter->setSizes({groups, total - groups});
}

void MainWindow::ApplyNotificationPanel() {
    FUi.StatusBar->setVisible(FSettings_Quillane.ShowNotificationPanel());
}

void MainWindow::StopSending(bool APlaySound) {
    FStartStop->StopSending(APlaySound);
}

void MainWindow::HotKeyPressed(int AId) {
    EndInPlaceEdit();
    if (AId == 0) {
        if (FUi.ActiveButton->isEnabled()) FStartStop->ActiveButtonClick();
        return;
    }
    try {
        FDispatcher->HotKeyPressed(AId, *FSettings_User);
    } catch (const std::exception&) {
        // A Group run here failed as a Group of the worker fails: sending stops, nothing is said.
        StopSending(false);
    }
}

void MainWindow::ShowCompatibilityNote() {
    TXPModeDialog::Offer(FSettings_Quillane, this);
}

void MainWindow::ShowConfiguration() {
    FStartStop->ShowSendTo();
    FUi.GroupsGroup->ShowConfiguration();
}

void MainWindow::AddFirstGroup() {
    if (!FGridLayout->groupsOpen()) FGridLayout->GroupsVisibleClick();
    FUi.GroupsGroup->commands().Add(GroupAddOrigin::Button);
    FUi.GroupsGroup->EditFirstGroupName();
}

void MainWindow::EndInPlaceEdit() {
    if (FUi.GroupsGroup) FUi.GroupsGroup->EndInPlaceEdit();
}

WindowId MainWindow::RestoreSendToWindow() {
    const std::string& name = FSettings_User->SendToName();
    if (name.empty()) {
        FPrompter.messageDialog(this, QStringLiteral("Send To not specified."), MessageKind::Warning,
                                static_cast<int>(MessageButton::Ok));
        FUi.SendToComboBox->setFocus();
        return kNoWindow;
    }
    std::string notFound;
    const WindowId window =
        FindSendToWindow(FPlatform.windows, name, FSettings_User->SendToInstNo(), false, &notFound);
    if (window == kNoWindow) {
        FPrompter.messageDialog(this, QString::fromStdString(notFound), MessageKind::Warning,
                                static_cast<int>(MessageButton::Ok));
        return kNoWindow;
    }
    if (FPlatform.windows.isMinimised(window) && !FPlatform.windows.restore(window)) {
        showError(FPrompter, this, FormatMessage("\"%s\" not responding.", {name}));
        return kNoWindow;
    }
    return window;
}

void MainWindow::SwitchToCompactView() {
    EndInPlaceEdit();
    FUi.CompactView->setEnabled(false);
    hide();
    FCompactView->show();
}

void MainWindow::ShowMain() {
    show();
    FUi.CompactView->setEnabled(true);
}

void MainWindow::engineStarted() {
    FStartStop->EngineStarted();
}

void MainWindow::actionSent(std::uint32_t code, int modifiers) {
    FStartStop->ActionSent(code, modifiers);
}

void MainWindow::stopRequested(bool bringToFront) {
    FStartStop->StopRequested(bringToFront);
}

void MainWindow::hotKeyEditorEnabled(bool enabled) {
    FUi.GroupsGroup->setHotKeyEditorEnabled(enabled);
}

void MainWindow::engineWarning(const std::string& text) {
    FPrompter.messageDialog(this, QString::fromStdString(text), MessageKind::Warning,
                            static_cast<int>(MessageButton::Ok));
}

void MainWindow::importedSettings() {
    ShowConfiguration();
}

void MainWindow::importedGroups(int /*AFirstIndex*/, int /*ACount*/) {
    FUi.GroupsGroup->ShowAddedGroups();
    FStartStop->RefreshActiveButton(true);
}

}  // namespace quill::gui
