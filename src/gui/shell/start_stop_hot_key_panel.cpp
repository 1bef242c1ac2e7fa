#include "gui/shell/start_stop_hot_key_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "config/settings_io_quillane.h"
#include "gui/shell/main_window_ui.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {

StartStopHotKeyPanel::StartStopHotKeyPanel(MainWindowUi& ui, TSettingsIO_Quillane& settings,
                                           HotKeyRegistered& registered, HotKeySink& windowSink,
                                           Prompter& prompter, QWidget* window)
    : QObject(window),
      ui_(ui),
      settings_(settings),
      registered_(registered),
      windowSink_(windowSink),
      prompter_(prompter),
      window_(window) {
    // clicked, not toggled: only the user's own change re-registers the key.
    connect(ui_.StartStopShift, &QCheckBox::clicked, this,
            [this] { ModifierClicked(Modifier::Shift, ui_.StartStopShift); });
    connect(ui_.StartStopCtrl, &QCheckBox::clicked, this,
            [this] { ModifierClicked(Modifier::Ctrl, ui_.StartStopCtrl); });
    connect(ui_.StartStopAlt, &QCheckBox::clicked, this,
            [this] { ModifierClicked(Modifier::Alt, ui_.StartStopAlt); });
    connect(ui_.StartStopCombo, &QComboBox::editTextChanged, this, &StartStopHotKeyPanel::KeyChanged);
}

void StartStopHotKeyPanel::ShowSettings() {
    const QSignalBlocker blocker(ui_.StartStopCombo);
    ui_.StartStopShift->setChecked(settings_.SSShift());
    ui_.StartStopCtrl->setChecked(settings_.SSCtrl());
    ui_.StartStopAlt->setChecked(settings_.SSAlt());
    ui_.StartStopCombo->setEditText(QString::fromStdString(settings_.SSKey()));
}

bool StartStopHotKeyPanel::RegisterStartStop() {
    HotKeyWarnings warnings;
    const bool ok = registered_.RegisterHotKeyItem(
        &windowSink_, ui_.StartStopShift->isChecked(), ui_.StartStopCtrl->isChecked(), &warnings,
        kStartStopId, ui_.StartStopCombo->currentText().toStdString(), ui_.StartStopAlt->isChecked());
    ShowWarnings(warnings);
    return ok;
}

bool StartStopHotKeyPanel::UnregisterStartStop() {
    HotKeyWarnings warnings;
    const bool ok = registered_.UnregisterHotKeyItem(
        &windowSink_, ui_.StartStopCombo->currentText().toStdString(), kStartStopId, &warnings);
    ShowWarnings(warnings);
    return ok;
}

ReregisterResult StartStopHotKeyPanel::ReregisterStartStop() {
    // Unregistering names the key that is held now, registering the one the controls show.
    if (!UnregisterStartStop()) return rrOldStillHeld;
    return RegisterStartStop() ? rrRegistered : rrNowUnregistered;
}

void StartStopHotKeyPanel::ModifierClicked(Modifier which, QCheckBox* box) {
    const auto read = [this, which] {
        switch (which) {
            case Modifier::Shift:
                return settings_.SSShift();
            case Modifier::Ctrl:
                return settings_.SSCtrl();
            case Modifier::Alt:
                return settings_.SSAlt();
        }
        return false;
    };
    const auto write = [this, which](bool value) {
        switch (which) {
            case Modifier::Shift:
                settings_.SetSSShift(value);
                break;
            case Modifier::Ctrl:
                settings_.SetSSCtrl(value);
                break;
            case Modifier::Alt:
                settings_.SetSSAlt(value);
                break;
        }
    };
    const bool old = read();
    write(box->isChecked());
    const ReregisterResult result = ReregisterStartStop();
    if (result == rrRegistered) return;
    write(old);
    box->setChecked(old);
    if (result == rrNowUnregistered) RegisterStartStop();
}

void StartStopHotKeyPanel::KeyChanged(const QString& text) {
    primaryHotKeyOldValue_ = settings_.SSKey();
    settings_.SetSSKey(text.toStdString());
    const ReregisterResult result = ReregisterStartStop();
    if (result == rrRegistered || text.isEmpty()) return;
    // Not while the combo is still telling of its own change.
    QMetaObject::invokeMethod(
        this, [this, result] { RestoreKey(result); }, Qt::QueuedConnection);
}

void StartStopHotKeyPanel::RestoreKey(int result) {
    settings_.SetSSKey(primaryHotKeyOldValue_);
    {
        const QSignalBlocker blocker(ui_.StartStopCombo);
        ui_.StartStopCombo->setEditText(QString::fromStdString(primaryHotKeyOldValue_));
    }
    if (result == rrNowUnregistered) RegisterStartStop();
}

void StartStopHotKeyPanel::ShowWarnings(const HotKeyWarnings& warnings) {
    for (const std::string& text : warnings) {
        prompter_.messageDialog(window_, QString::fromStdString(text), MessageKind::Warning,
                                static_cast<int>(MessageButton::Ok));
    }
}

}  // namespace quill::gui
