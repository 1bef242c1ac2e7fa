#include "gui/start_stop_hot_key_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "config/settings_io_quillane.h"
#include "gui/main_window_ui.h"
#include "gui/prompter.h"

namespace quill::gui {

StartStopHotKeyPanel::StartStopHotKeyPanel(MainWindowUi& AUi, TSettingsIO_Quillane& ASettings,
                                           HotKeyRegistered& ARegistered, HotKeySink& AWindowSink,
                                           Prompter& APrompter, QWidget* AWindow)
    : QObject(AWindow),
      FUi(AUi),
      FSettings(ASettings),
      FRegistered(ARegistered),
      FWindowSink(AWindowSink),
      FPrompter(APrompter),
      FWindow(AWindow) {
    // clicked, not toggled: only the user's own change re-registers the key.
    connect(FUi.StartStopShift, &QCheckBox::clicked, this,
            [this] { ModifierClicked(Modifier::Shift, FUi.StartStopShift); });
    connect(FUi.StartStopCtrl, &QCheckBox::clicked, this,
            [this] { ModifierClicked(Modifier::Ctrl, FUi.StartStopCtrl); });
    connect(FUi.StartStopAlt, &QCheckBox::clicked, this,
            [this] { ModifierClicked(Modifier::Alt, FUi.StartStopAlt); });
    connect(FUi.StartStopCombo, &QComboBox::editTextChanged, this, &StartStopHotKeyPanel::KeyChanged);
}

void StartStopHotKeyPanel::ShowSettings() {
    const QSignalBlocker blocker(FUi.StartStopCombo);
    FUi.StartStopShift->setChecked(FSettings.SSShift());
    FUi.StartStopCtrl->setChecked(FSettings.SSCtrl());
    FUi.StartStopAlt->setChecked(FSettings.SSAlt());
    FUi.StartStopCombo->setEditText(QString::fromStdString(FSettings.SSKey()));
}

bool StartStopHotKeyPanel::RegisterStartStop() {
    HotKeyWarnings warnings;
    const bool ok = FRegistered.RegisterHotKeyItem(&FWindowSink, FUi.StartStopShift->isChecked(),
                                                   FUi.StartStopCtrl->isChecked(), &warnings, kStartStopId,
                                                   FUi.StartStopCombo->currentText().toStdString(),
                                                   FUi.StartStopAlt->isChecked());
    ShowWarnings(warnings);
    return ok;
}

bool StartStopHotKeyPanel::UnregisterStartStop() {
    HotKeyWarnings warnings;
    const bool ok = FRegistered.UnregisterHotKeyItem(&FWindowSink, FUi.StartStopCombo->currentText().toStdString(),
                                                     kStartStopId, &warnings);
    ShowWarnings(warnings);
    return ok;
}

ReregisterResult StartStopHotKeyPanel::ReregisterStartStop() {
    // Unregistering names the key that is held now, registering the one the controls show.
    if (!UnregisterStartStop()) return rrOldStillHeld;
    return RegisterStartStop() ? rrRegistered : rrNowUnregistered;
}

void StartStopHotKeyPanel::ModifierClicked(Modifier AWhich, QCheckBox* ABox) {
    const auto read = [this, AWhich] {
        switch (AWhich) {
            case Modifier::Shift: return FSettings.SSShift();
            case Modifier::Ctrl: return FSettings.SSCtrl();
            case Modifier::Alt: return FSettings.SSAlt();
        }
        return false;
    };
    const auto write = [this, AWhich](bool AValue) {
        switch (AWhich) {
            case Modifier::Shift: FSettings.SetSSShift(AValue); break;
            case Modifier::Ctrl: FSettings.SetSSCtrl(AValue); break;
            case Modifier::Alt: FSettings.SetSSAlt(AValue); break;
        }
    };
    const bool old = read();
    write(ABox->isChecked());
    const ReregisterResult result = ReregisterStartStop();
    if (result == rrRegistered) return;
    write(old);
    ABox->setChecked(old);
    if (result == rrNowUnregistered) RegisterStartStop();
}

void StartStopHotKeyPanel::KeyChanged(const QString& AText) {
    FPrimaryHotKeyOldValue = FSettings.SSKey();
    FSettings.SetSSKey(AText.toStdString());
    const ReregisterResult result = ReregisterStartStop();
    if (result == rrRegistered || AText.isEmpty()) return;
    // Not while the combo is still telling of its own change.
    QMetaObject::invokeMethod(this, [this, result] { RestoreKey(result); }, Qt::QueuedConnection);
}

void StartStopHotKeyPanel::RestoreKey(int AResult) {
    FSettings.SetSSKey(FPrimaryHotKeyOldValue);
    {
        const QSignalBlocker blocker(FUi.StartStopCombo);
        FUi.StartStopCombo->setEditText(QString::fromStdString(FPrimaryHotKeyOldValue));
    }
    if (AResult == rrNowUnregistered) RegisterStartStop();
}

void StartStopHotKeyPanel::ShowWarnings(const HotKeyWarnings& AWarnings) {
    for (const std::string& text : AWarnings) {
        FPrompter.messageDialog(FWindow, QString::fromStdString(text), MessageKind::Warning,
                                static_cast<int>(MessageButton::Ok));
    }
}

}  // namespace quill::gui
