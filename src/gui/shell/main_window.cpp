#include "gui/shell/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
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
#include "gui/dialogs/area_scan/area_scan_command.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/mouse_coords_dialog.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_command.h"
#include "gui/dialogs/wizard/wizard_command.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_engine_state.h"
#include "gui/grids/group_commands.h"
#include "gui/grids/groups_panel.h"
#include "gui/shell/compact_view.h"
#include "gui/shell/files_controller.h"
#include "gui/shell/find_send_to_dialog.h"
#include "gui/shell/hot_key_bridge.h"
#include "gui/shell/main_window_splitter.h"
#include "gui/shell/main_window_wheel.h"
#include "gui/shell/menu_commands.h"
#include "gui/shell/send_to_combo.h"
#include "gui/shell/start_stop_controller.h"
#include "gui/shell/start_stop_hot_key_panel.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

constexpr int kTopPanelShare10 = 35;  // the Send To panel takes a 3.5th of the top panel
constexpr int kDefaultGroupsHeight = 230;

void showError(Prompter& prompter, QWidget* parent, const std::string& text) {
    prompter.messageDialog(parent, QString::fromStdString(text), MessageKind::Error,
                           static_cast<int>(MessageButton::Ok));
}

}  // namespace

MainWindow::MainWindow(MainWindowDeps deps)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      platform_(deps.platform),
      settingsQuillane_(deps.settings),
      senders_(deps.engine),
      hotKeyRegistered_(deps.hotKeyRegistered),
      engineHost_(deps.engineHost),
      hotKeys_(deps.hotKeys),
      prompter_(deps.prompter),
      options_(std::move(deps.options)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromStdString(options_.programName));
    ui_.setupUi(this, platform_.windows);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kDesignedWidth, kDesignedHeight);
    ui_.TopPanel->installEventFilter(this);

    compactView_ = std::make_unique<CompactViewForm>();
    quillJustExec_ = true;
    creating_ = true;
    initialised_ = FormCreate();
    creating_ = false;
}

bool MainWindow::FormCreate() {
    if (!dataFolder_.InitDataFolder(platform_.system, "", "/" + options_.programName)) {
        showError(prompter_, nullptr, dataFolder_.errorText());
        return false;
    }
    settingsFile_ =
        ApplicationSettingsFileName(dataFolder_.path(), WithLongSwitchesShortened(options_.params));
    const std::string failure = settingsQuillane_.LoadFromFile(
        settingsFile_, quill::build::kSettingsPassphrase, kSettingsFileInvalidText);
    if (!failure.empty()) showError(prompter_, this, failure);
    const QString skin = QString::fromStdString(settingsQuillane_.SkinName());
    if (!skin.isEmpty() && QStyleFactory::keys().contains(skin, Qt::CaseInsensitive))
        QApplication::setStyle(skin);

    settingsUser_ = std::make_unique<TSettingsIO_User>();
    settingsUser_->SetStopSendingHook([this] {
        if (startStop_ && senders_.Sending()) startStop_->StopSending(false);
    });
    settingsUser_->SetSendToProbe([this] {
        return FindSendToWindow(platform_.windows, engineHost_.sendToText(), engineHost_.sendToInstance(),
                                false) != kNoWindow;
    });
    CreateControllers();

    menu_->ShowSettings();
    ApplyNotificationPanel();
    senders_.CacheSounds(settingsQuillane_);
    LoadControlHints();
    InitialiseWindow();
    return true;
}

void MainWindow::CreateControllers() {
    hints_ = new HintSwitch(this, settingsQuillane_.ShowQuillHints());
    CreateGrids();
    startStop_ = new StartStopController(
        ui_, *compactView_, platform_, senders_, settingsQuillane_, *settingsUser_, engineHost_, prompter_,
        this, StartStopHooks{[this] { EndInPlaceEdit(); }, [this] { ui_.GroupsGroup->RepaintGrids(); }});
    connect(ui_.GroupsGroup, &GroupsPanel::activeGroupsChanged, this,
            [this] { startStop_->RefreshActiveButton(false); });
    files_ = new FilesController(ui_, this, settingsQuillane_, *settingsUser_, prompter_, dataFolder_.path(),
                                 options_.programName,
                                 FilesHooks{[this] { StopSending(false); }, [this] { EndInPlaceEdit(); },
                                            [this] { ShowConfiguration(); }, [this] { AddFirstGroup(); },
                                            [this] { ui_.SendsGroup->FillKeyLists(); },
                                            [this] { startStop_->RefreshActiveButton(true); }});
    hotKeyPanel_ =
        new StartStopHotKeyPanel(ui_, settingsQuillane_, hotKeyRegistered_, hotKeys_, prompter_, this);
    menu_ =
        new MenuCommands(ui_, this, settingsQuillane_, *settingsUser_, senders_, prompter_, *hints_, *this,
                         MenuHooks{[this] { EndInPlaceEdit(); }, [this] { ApplyNotificationPanel(); }});
    dispatcher_ = std::make_unique<StatusHotKeyDispatcher>(
        senders_, StatusHotKeyHooks{[] { QCoreApplication::processEvents(); },
                                    [this](int index) { ui_.GroupsGroup->RefreshStatusCell(index); }});

    engineHost_.bind(this);
    connect(&hotKeys_, &HotKeyBridge::pressed, this, &MainWindow::HotKeyPressed);
    connect(ui_.ExitItem, &QAction::triggered, this, &QWidget::close);
    connect(ui_.CompactView, &QToolButton::clicked, this, &MainWindow::SwitchToCompactView);
    connect(compactView_.get(), &CompactViewForm::closed, this, &MainWindow::ShowMain, Qt::QueuedConnection);
    connect(ui_.SendToFind, &QToolButton::clicked, this, [this] {
        TFindSendToDialog dialog(platform_.windows, platform_.input,
                                 options_.platformWindowOf ? options_.platformWindowOf(*this) : kNoWindow,
                                 ui_.SendToComboBox, [this](const std::string& text) {
                                     // As if typed: stored in the configuration, which is then modified.
                                     ui_.SendToComboBox->setEditText(QString::fromStdString(text));
                                 });
        dialog.exec();
    });
    new MainWindowWheel(*this, ui_.GroupsGroup->sharedEditing());
    connect(ui_.WizardButton, &QPushButton::clicked, this, [this] {
        EndInPlaceEdit();
        WizardButtonClick(this, WizardDeps{*settingsUser_, settingsQuillane_, platform_, prompter_,
                                           *ui_.GroupsGroup, [this] { return RestoreSendToWindow(); }});
    });
    compactView_->setAttribute(Qt::WA_QuitOnClose, false);
}

void MainWindow::CreateGrids() {
    gridState_ = std::make_unique<SendersGridState>(senders_, *settingsUser_);
    GridDialogOpeners dialogs;
    dialogs.triggerPixels = [this](int profileIdx, const QRect& button) {
        EditTriggerPixels(profileIdx, button);
    };
    dialogs.areaScan = [this](int profileIdx) { EditAreaScan(this, *gridDeps_, profileIdx); };
    dialogs.mousePosition = [this](const MousePositionRequest& request) {
        return PickMousePosition(
            request.button,
            MouseCoordsTarget{request.window, settingsUser_->SendToName(), settingsUser_->SendToInstNo()},
            request.x, request.y, settingsQuillane_, platform_, prompter_);
    };
    dialogs.statusHotKeys = [this] {
        EndInPlaceEdit();
        GroupsHotKeysClick(HotKeysDialogDeps{settingsQuillane_, *settingsUser_, hotKeyRegistered_, prompter_,
                                             platform_.screen},
                           this);
    };
    gridDeps_ = std::make_unique<GridDeps>(GridDeps{
        *settingsUser_, settingsQuillane_, *gridState_, prompter_, platform_, [this] { StopSending(false); },
        [this] { return RestoreSendToWindow(); }, std::move(dialogs)});
    ui_.GroupsGroup = new GroupsPanel(*gridDeps_);
    ui_.SendsGroup = new ActionsPanel(*gridDeps_, *ui_.GroupsGroup);
    ui_.Splitter->addWidget(ui_.GroupsGroup);
    ui_.Splitter->addWidget(ui_.SendsGroup);
    // A height change goes to the Actions box, which fills what the Groups box leaves.
    ui_.Splitter->setStretchFactor(0, 0);
    ui_.Splitter->setStretchFactor(1, 1);
    gridLayout_ =
        new GridPanelsLayout(*ui_.Splitter, *ui_.GroupsGroup, *ui_.SendsGroup, settingsQuillane_, this);
}

void MainWindow::LoadControlHints() {
    SetControlHint(ui_.SendToComboBox, u"SendTo");
    SetControlHint(ui_.SendToFind, u"FindSendTo");
    SetControlHint(ui_.SendToInstEdit, u"SendToInstance");
    SetControlHint(ui_.WizardButton, u"WizardButton");
    SetControlHint(ui_.StartStopShift, u"StartStopShift");
    SetControlHint(ui_.StartStopCtrl, u"StartStopCtrl");
    SetControlHint(ui_.StartStopAlt, u"StartStopAlt");
    SetControlHint(ui_.StartStopCombo, u"StartStopHotKey");
    SetControlHint(ui_.StatusBar, u"NotificationPanel");
}

void MainWindow::InitialiseWindow() {
    files_->EnableConfigurationControls(false);
    startStop_->RefreshActiveButton(false);
    if (settingsQuillane_.LoadedFromFile()) {
        move(settingsQuillane_.MainFormLeft(), settingsQuillane_.MainFormTop());
        // A stored size of nothing (a damaged or hand-made file) keeps the designed size.
        if (settingsQuillane_.MainFormWidth() > 0 && settingsQuillane_.MainFormHeight() > 0)
            resize(settingsQuillane_.MainFormWidth(), settingsQuillane_.MainFormHeight());
        // Bounds kept on a larger screen, or another monitor, must not leave the window off this
        // one's work area.
        KeepDialogOnWorkArea(this, WorkAreaOf(this));
        hotKeyPanel_->ShowSettings();
    } else {
        // The designed size is taller than a small laptop's screen.
        FitDialogToWorkArea(this, WorkAreaOf(this));
    }
    files_->OpenStartingConfiguration(options_.params);
}

MainWindow::~MainWindow() {
    if (startStop_ && (senders_.Sending() || senders_.HasWorker())) startStop_->StopSending(false);
    // The grids go while the configuration they show still exists.
    delete gridLayout_;
    delete ui_.SendsGroup;
    delete ui_.GroupsGroup;
    ui_.SendsGroup = nullptr;
    ui_.GroupsGroup = nullptr;
    engineHost_.bind(nullptr);
    disconnect(&hotKeys_, nullptr, this, nullptr);
    if (hotKeyPanel_) hotKeyPanel_->UnregisterStartStop();
    dispatcher_.reset();
    if (settingsUser_) {
        settingsUser_->SetStopSendingHook(nullptr);
        settingsUser_->SetSendToProbe(nullptr);
    }
    settingsUser_.reset();
    compactView_.reset();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!quillJustExec_ || !initialised_) return;
    // The splitter has its height only now.
    ApplyGroupsHeight();
    if (settingsQuillane_.LoadedFromFile()) gridLayout_->ApplySettings();
    // The update check has no server to ask, so at start-up it never has news to report.
    QMetaObject::invokeMethod(
        this, [this] { hotKeyPanel_->RegisterStartStop(); }, Qt::QueuedConnection);
    quillJustExec_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!initialised_) {
        event->accept();
        return;
    }
    // Sending stops even when the close is then refused.
    StopSending(false);
    if (!files_->QuerySaveChanges() || (!SaveApplicationSettings() && !CloseWithoutSettings())) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::CloseWithoutSettings() {
    // Settings that can never be written must not keep the program open for good.
    return prompter_.messageDialog(this, QStringLiteral("Close without saving the settings?"),
                                   MessageKind::Confirmation,
                                   static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No),
                                   MessageButton::No) == MessageButton::Yes;
}

bool MainWindow::SaveApplicationSettings() {
    settingsQuillane_.SetMainFormHeight(height());
    settingsQuillane_.SetMainFormLeft(x());
    settingsQuillane_.SetMainFormTop(y());
    settingsQuillane_.SetMainFormWidth(width());
    std::string failure;
    if (settingsQuillane_.SavedToFile(settingsFile_, quill::build::kSettingsPassphrase, &failure))
        return true;
    if (!failure.empty()) showError(prompter_, this, failure);
    return false;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!initialised_) return;
    if (!creating_ && !quillJustExec_ && event->oldSize().height() != event->size().height() &&
        !isMinimized()) {
        EndInPlaceEdit();
        settingsQuillane_.SetProfilesGroupHeight(std::max(ui_.GroupsGroup->height(), kSplitterMinSize));
    }
    QMetaObject::invokeMethod(files_, &FilesController::RefreshCaption, Qt::QueuedConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The top panel has its width only once laid out, also at start-up before any resize.
    if (watched == ui_.TopPanel && event->type() == QEvent::Resize) {
        const int width = std::max(ui_.TopPanel->width(), 0);
        const int share = (width * 10 + kTopPanelShare10 / 2) / kTopPanelShare10;
        // Near the least window width wider fonts than the designed ones leave the rest of the row
        // short: the Send To box gives way first, so that no caption beside it is cut.
        QLayout* row = ui_.TopPanel->layout();
        int others = row->spacing() * (row->count() - 1);
        for (int i = 0; i < row->count(); ++i)
            if (row->itemAt(i)->widget() != ui_.SendToPanel) others += row->itemAt(i)->minimumSize().width();
        const int least = ui_.SendToPanel->fontMetrics().horizontalAdvance(ui_.SendToPanel->title()) + 16;
        ui_.SendToPanel->setFixedWidth(std::max(least, std::min(share, width - others)));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ApplyGroupsHeight() {
    const QList<int> sizes = ui_.Splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int stored = settingsQuillane_.ProfilesGroupHeight();
    const int groups =
        std::clamp(stored != 0 ? stored : kDefaultGroupsHeight, 0, std::max(0, total - kMinActionsHeight));
    ui_.Splitter->setSizes({groups, total - groups});
}

void MainWindow::ApplyNotificationPanel() {
    ui_.StatusBar->setVisible(settingsQuillane_.ShowNotificationPanel());
}

void MainWindow::StopSending(bool playSound) {
    startStop_->StopSending(playSound);
}

void MainWindow::HotKeyPressed(int id) {
    EndInPlaceEdit();
    if (id == 0) {
        if (ui_.ActiveButton->isEnabled()) startStop_->ActiveButtonClick();
        return;
    }
    try {
        dispatcher_->HotKeyPressed(id, *settingsUser_);
    } catch (const std::exception&) {
        // A Group run here failed as a Group of the worker fails: sending stops, nothing is said.
        StopSending(false);
    }
}

void MainWindow::ShowConfiguration() {
    startStop_->ShowSendTo();
    ui_.GroupsGroup->ShowConfiguration();
}

void MainWindow::AddFirstGroup() {
    if (!gridLayout_->groupsOpen()) gridLayout_->GroupsVisibleClick();
    ui_.GroupsGroup->commands().Add(GroupAddOrigin::Button);
    ui_.GroupsGroup->EditFirstGroupName();
}

void MainWindow::EndInPlaceEdit() {
    if (ui_.GroupsGroup) ui_.GroupsGroup->EndInPlaceEdit();
}

WindowId MainWindow::RestoreSendToWindow() {
    const std::string& name = settingsUser_->SendToName();
    if (name.empty()) {
        prompter_.messageDialog(this, QStringLiteral("Send To not specified."), MessageKind::Warning,
                                static_cast<int>(MessageButton::Ok));
        ui_.SendToComboBox->setFocus();
        return kNoWindow;
    }
    std::string notFound;
    const WindowId window =
        FindSendToWindow(platform_.windows, name, settingsUser_->SendToInstNo(), false, &notFound);
    if (window == kNoWindow) {
        prompter_.messageDialog(this, QString::fromStdString(notFound), MessageKind::Warning,
                                static_cast<int>(MessageButton::Ok));
        return kNoWindow;
    }
    if (platform_.windows.isMinimised(window) && !platform_.windows.restore(window)) {
        showError(prompter_, this, FormatMessage("\"%s\" not responding.", {name}));
        return kNoWindow;
    }
    return window;
}

void MainWindow::EditTriggerPixels(int profileIdx, const QRect& button) {
    gui::EditTriggerPixels(this, button, profileIdx,
                           ColorExprDeps{*settingsUser_, settingsQuillane_, platform_, prompter_,
                                         hotKeyRegistered_, triggerClipboard_});
}

void MainWindow::SwitchToCompactView() {
    EndInPlaceEdit();
    ui_.CompactView->setEnabled(false);
    hide();
    // Qt has no flag for it; asked on every show, as the window manager forgets it on a hide.
    if (options_.platformWindowOf) platform_.windows.keepOffTaskBar(options_.platformWindowOf(*compactView_));
    compactView_->show();
}

void MainWindow::ShowMain() {
    // A window placed only by the window manager would be placed anew on this show.
    move(pos());
    show();
    ui_.CompactView->setEnabled(true);
}

void MainWindow::engineStarted() {
    startStop_->EngineStarted();
}

void MainWindow::actionSent(std::uint32_t code, int modifiers) {
    startStop_->ActionSent(code, modifiers);
}

void MainWindow::stopRequested(bool bringToFront) {
    startStop_->StopRequested(bringToFront);
}

void MainWindow::hotKeyEditorEnabled(bool enabled) {
    ui_.GroupsGroup->setHotKeyEditorEnabled(enabled);
}

void MainWindow::waitingForActiveWindow() {
    startStop_->WaitingForActiveWindow();
}

void MainWindow::engineWarning(const std::string& text) {
    prompter_.messageDialog(this, QString::fromStdString(text), MessageKind::Warning,
                            static_cast<int>(MessageButton::Ok));
}

void MainWindow::importedSettings() {
    ui_.GroupsGroup->ShowImportedSettings();
}

void MainWindow::importedGroups(int /*firstIndex*/, int /*count*/) {
    ui_.GroupsGroup->ShowAddedGroups();
    startStop_->RefreshActiveButton(true);
}

}  // namespace quill::gui
