#include "gui/dialogs/hot_keys/hot_keys_dialog.h"

#include <algorithm>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/dialogs/hot_keys/hot_keys_delegate.h"
#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/grids/grid_header_buttons.h"
#include "gui/grids/grid_view.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"
#include "hotkeys/hot_key_text.h"

namespace quill::gui {
namespace {

constexpr int kMinimumWidth = 410;
constexpr int kMinimumHeight = 337;
constexpr int kDesignedWidth = 460;

int idOf(int row) {
    return row + 1;
}

}  // namespace

THotKeysDialog::THotKeysDialog(const HotKeysDialogDeps& deps, QWidget* mainWindow)
    : QDialog(mainWindow), deps_(deps), mainWindow_(mainWindow) {
    // First: a text that cannot be read ends the opening before anything is registered.
    DecodeHotKeyData(deps_.configuration.SecondaryHotKeys(), hotKeyData_);

    setObjectName(QStringLiteral("HotKeysDialog"));
    UseDesignedFont(this);
    setWindowTitle(QStringLiteral(" Status Hot Keys"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    const bool hints = deps_.settings.ShowQuillHints();
    HotKeysGroupBox = new QGroupBox(QStringLiteral("&Hot keys"));
    HotKeysGroupBox->setObjectName(QStringLiteral("HotKeysGroupBox"));
    AddButton = MakeHeaderButton(HotKeysGroupBox, "AddButton", QStringLiteral("+"), u"");
    DeleteButton = MakeHeaderButton(HotKeysGroupBox, "DeleteButton", QStringLiteral("\u2212"), u"");
    HotKeysGroupBox->installEventFilter(this);

    model_ = new HotKeysModel(deps_.configuration, hotKeyData_, deps_.registered, hints);
    HotKeysGrid = new GridView(*model_, editing_, HotKeysColSizes);
    HotKeysGrid->setObjectName(QStringLiteral("HotKeysGrid"));
    // The model goes with its grid, never before it.
    model_->setParent(HotKeysGrid);
    // Hot keys keep their places: their ids are their positions.
    HotKeysGrid->verticalHeader()->setSectionsMovable(false);
    delegate_ = new HotKeysDelegate(*HotKeysGrid, *model_, deps_.screen);
    HotKeysGrid->setItemDelegate(delegate_);
    HotKeysScrollBar = new QScrollBar(Qt::Vertical);
    HotKeysScrollBar->setObjectName(QStringLiteral("HotKeysScrollBar"));
    HotKeysGrid->attachScrollBar(HotKeysScrollBar);

    auto* gridRow = new QHBoxLayout(HotKeysGroupBox);
    gridRow->setContentsMargins(6, 6, 6, 6);
    gridRow->setSpacing(0);
    gridRow->addWidget(HotKeysGrid, 1);
    gridRow->addWidget(HotKeysScrollBar);

    OkButton = new QPushButton(QStringLiteral(" Ok "));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral(" Cancel "));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Enter belongs to the grid's editors.
    OkButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Status Hot Keys are only available when Quillane is started.")));
    layout->addWidget(HotKeysGroupBox, 1);
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(AddButton, &QToolButton::clicked, this, &THotKeysDialog::AddHotKey);
    connect(DeleteButton, &QToolButton::clicked, this, &THotKeysDialog::DeleteHotKey);
    connect(HotKeysGrid, &GridView::insertRequested, this, &THotKeysDialog::AddHotKey);
    connect(HotKeysGrid, &GridView::deleteRequested, this, &THotKeysDialog::DeleteHotKey);
    connect(delegate_, &HotKeysDelegate::modifierClicked, this, &THotKeysDialog::ModifierClicked);
    connect(delegate_, &HotKeysDelegate::keyChanged, this, &THotKeysDialog::KeyChanged);
    // After the button's click has ended: the groups dialog has a loop of its own.
    connect(delegate_, &HotKeysDelegate::groupsClicked, this, &THotKeysDialog::OpenGroups,
            Qt::QueuedConnection);

    HotKeyWarnings warnings;
    deps_.registered.RegisterHotKeyList(this, hotKeyData_, &warnings);
    ShowWarnings(warnings);
    UpdateRows();
    if (hotKeyData_.empty()) AddHotKey();
    if (hints) {
        SetControlHint(AddButton, u"AddHotkeyButton");
        SetControlHint(DeleteButton, u"DeleteHotkeyButton");
    }

    SetStayOnTop(this, deps_.settings.StayOnTop());
    UseCompactLayout(this);
    resize(kDesignedWidth, kMinimumHeight);
    RestoreDialogPlace(
        this, mainWindow,
        DialogPlace{deps_.settings.StatusHotKeyDialogWidth(), deps_.settings.StatusHotKeyDialogHeight(),
                    deps_.settings.StatusHotKeyDialogLeft(), deps_.settings.StatusHotKeyDialogTop()});
}

THotKeysDialog::~THotKeysDialog() {
    // The grid reads the list: it goes first.
    delete HotKeysGrid;
    deps_.registered.UnregisterHotKeyList(this, hotKeyData_, nullptr);
}

std::string THotKeysDialog::EncodeHotKeyData() const {
    return quill::EncodeHotKeyData(hotKeyData_);
}

void THotKeysDialog::AddHotKey() {
    hotKeyData_.push_back(
        std::make_unique<THotKeyData>(&hotKeyData_, "", false, false, false, "", "", "", "", "", "", false));
    UpdateRows();
    HotKeysGrid->selectCell(model_->itemCount() - 1, HotKeysGrid->currentColumnOrLast());
    RepaintGrid();
}

void THotKeysDialog::DeleteHotKey() {
    if (hotKeyData_.empty()) return;
    const QModelIndex current = HotKeysGrid->currentIndex();
    // Before the grid has a current cell its first row is the current one.
    const int row = current.isValid() ? current.row() : 0;
    const MessageButton answer = deps_.prompter.messageDialog(
        this, QStringLiteral("Delete Hotkey. Are You Sure ?"), MessageKind::Confirmation,
        static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No), MessageButton::No);
    if (answer != MessageButton::Yes) return;
    HotKeyWarnings warnings;
    deps_.registered.UnregisterHotKeyList(this, hotKeyData_, &warnings);
    ShowWarnings(warnings);
    editing_.end();
    hotKeyData_.erase(hotKeyData_.begin() + row);
    UpdateRows();
    warnings.clear();
    deps_.registered.RegisterHotKeyList(this, hotKeyData_, &warnings);
    ShowWarnings(warnings);
    if (!hotKeyData_.empty()) {
        HotKeysGrid->selectCell(std::min(row, model_->itemCount() - 1), HotKeysGrid->currentColumnOrLast());
    }
    RepaintGrid();
}

void THotKeysDialog::OpenGroups(int row) {
    if (row < 0 || row >= model_->itemCount()) return;
    THotKeyData& item = model_->item(row);
    THotKeysGroupsDialog dialog(this, deps_.settings, deps_.configuration,
                                HotKeyGroupsValues{item.groupsOff_, item.groupsExec_, item.groupsOn_,
                                                   item.playSound_, item.togglePlaySound_, item.toggle_},
                                deps_.prompter, mainWindow_);
    dialog.setWindowTitle(QStringLiteral("\"%1\" Groups").arg(QString::fromStdString(item.description_)));
    if (dialog.exec() != QDialog::Accepted || row >= model_->itemCount()) return;
    model_->setValue(row, hkGroupsOff, QString::fromStdString(dialog.GetGroupsOff()));
    model_->setValue(row, hkGroupsExec, QString::fromStdString(dialog.GetGroupsExec()));
    model_->setValue(row, hkGroupsOn, QString::fromStdString(dialog.GetGroupsOn()));
    model_->setValue(row, hkToggle, dialog.ToggleCheckBox->isChecked());
    item.playSound_ = dialog.PlaySoundEdit->text().toStdString();
    item.togglePlaySound_ = dialog.TogglePlaySoundEdit->text().toStdString();
}

void THotKeysDialog::hotKeyPressed(int id) {
    // Not inside the backend's dispatch: the selection opens an editor.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            const int row = id - 1;
            if (row < 0 || row >= model_->itemCount()) return;
            const QModelIndex current = HotKeysGrid->currentIndex();
            if (current.row() == row && current.column() == hkKey) {
                if (!HotKeysGrid->inPlaceEditor()) HotKeysGrid->beginInPlaceEdit();
                return;
            }
            HotKeysGrid->selectCell(row, hkKey);
        },
        Qt::QueuedConnection);
}

void THotKeysDialog::done(int result) {
    editing_.end();
    HotKeyWarnings warnings;
    deps_.registered.UnregisterHotKeyList(this, hotKeyData_, &warnings);
    ShowWarnings(warnings);
    const DialogPlace place = CurrentDialogPlace(this, mainWindow_);
    deps_.settings.SetStatusHotKeyDialogWidth(place.width);
    deps_.settings.SetStatusHotKeyDialogHeight(place.height);
    deps_.settings.SetStatusHotKeyDialogLeft(place.leftOffset);
    deps_.settings.SetStatusHotKeyDialogTop(place.topOffset);
    QDialog::done(result);
}

bool THotKeysDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == HotKeysGroupBox && event->type() == QEvent::Resize) {
        PlaceHeaderButtons(HotKeysGroupBox, AddButton, DeleteButton, nullptr, nullptr, nullptr);
    }
    return QDialog::eventFilter(watched, event);
}

void THotKeysDialog::keyPressEvent(QKeyEvent* event) {
    // Escape cancels only while no editor is shown; otherwise it is the editor's.
    if (event->key() == Qt::Key_Escape && HotKeysGrid->inPlaceEditor()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void THotKeysDialog::ModifierClicked(int row, int field, bool checked) {
    const auto modifier = static_cast<HotKeyField>(field);
    const bool old = model_->value(row, modifier).toBool();
    model_->setValue(row, modifier, checked);
    const ReregisterResult result = ReregisterRow(row);
    if (result != rrRegistered) {
        model_->setValue(row, modifier, old);
        const QModelIndex shown = HotKeysGrid->inPlaceEditorIndex();
        if (auto* box = qobject_cast<QCheckBox*>(HotKeysGrid->inPlaceEditor());
            box && shown.row() == row && shown.column() == field) {
            box->setChecked(old);
        }
        if (result == rrNowUnregistered) RegisterRow(row, nullptr);
    }
    RepaintGrid();
}

void THotKeysDialog::KeyChanged(int row, const QString& key) {
    hotKeyOldValue_ = model_->item(row).hotKey_;
    model_->setValue(row, hkKey, key);
    const ReregisterResult result = ReregisterRow(row);
    RepaintGrid();
    if (result == rrRegistered || key.isEmpty()) return;
    // Not while the combo is still telling of its own change.
    QMetaObject::invokeMethod(
        this, [this, row, result] { RestoreHotKey(row, result); }, Qt::QueuedConnection);
}

void THotKeysDialog::RestoreHotKey(int row, int result) {
    if (row >= model_->itemCount()) return;
    const QString old = QString::fromStdString(hotKeyOldValue_);
    model_->setValue(row, hkKey, old);
    const QModelIndex shown = HotKeysGrid->inPlaceEditorIndex();
    if (auto* combo = qobject_cast<QComboBox*>(HotKeysGrid->inPlaceEditor()); combo && shown.row() == row) {
        const QSignalBlocker blocker(combo);
        combo->setEditText(old);
    }
    if (result == rrNowUnregistered) RegisterRow(row, nullptr);
    RepaintGrid();
}

ReregisterResult THotKeysDialog::ReregisterRow(int row) {
    // Beyond the ids status hot keys may use, nothing is registered (as for the whole list).
    if (idOf(row) > HotKeyRegistered::kLastStatusHotKeyId) return rrRegistered;
    const THotKeyData& item = model_->item(row);
    HotKeyWarnings warnings;
    const ReregisterResult result = deps_.registered.ReregisterHotKeyItem(
        this, item.isShift_, item.isCtrl_, item.isAlt_, item.hotKey_, idOf(row), warnings);
    ShowWarnings(warnings);
    return result;
}

bool THotKeysDialog::RegisterRow(int row, HotKeyWarnings* report) {
    if (idOf(row) > HotKeyRegistered::kLastStatusHotKeyId) return true;
    const THotKeyData& item = model_->item(row);
    return deps_.registered.RegisterHotKeyItem(this, item.isShift_, item.isCtrl_, report, idOf(row),
                                               item.hotKey_, item.isAlt_);
}

void THotKeysDialog::ShowWarnings(const HotKeyWarnings& warnings) {
    for (const std::string& text : warnings) {
        deps_.prompter.messageDialog(this, QString::fromStdString(text), MessageKind::Warning,
                                     static_cast<int>(MessageButton::Ok));
    }
}

void THotKeysDialog::UpdateRows() {
    model_->refresh();
    DeleteButton->setEnabled(!hotKeyData_.empty());
}

void THotKeysDialog::RepaintGrid() {
    model_->repaintAll();
    HotKeysGrid->verticalHeader()->viewport()->update();
}

void GroupsHotKeysClick(const HotKeysDialogDeps& deps, QWidget* mainWindow) {
    std::unique_ptr<THotKeysDialog> dialog;
    try {
        dialog = std::make_unique<THotKeysDialog>(deps, mainWindow);
    } catch (const std::exception& error) {
        deps.prompter.messageDialog(mainWindow, QString::fromUtf8(error.what()), MessageKind::Error,
                                    static_cast<int>(MessageButton::Ok));
        return;
    }
    if (dialog->exec() != QDialog::Accepted) return;
    deps.configuration.SetSecondaryHotKeys(dialog->EncodeHotKeyData());
    deps.configuration.SetModified(true);
}

}  // namespace quill::gui
