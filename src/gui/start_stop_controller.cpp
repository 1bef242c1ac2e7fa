#include "gui/start_stop_controller.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "common/quill_error.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "engine/senders.h"
#include "engine/sent_code_description.h"
#include "gui/compact_view.h"
#include "gui/control_hints.h"
#include "gui/engine_host_bridge.h"
#include "gui/main_window_ui.h"
#include "gui/notification_text.h"
#include "gui/prompter.h"
#include "gui/send_to_combo.h"
#include "gui/shell_glyphs.h"

namespace quill::gui {
namespace {

void appendTo(QLabel* ALabel, const QString& ADescription, int AWidth) {
    ALabel->setText(AppendedNotification(ALabel->text(), ADescription, ALabel->fontMetrics(), AWidth));
}

}  // namespace

StartStopController::StartStopController(MainWindowUi& AUi, CompactViewForm& ACompactView,
                                         const Platform& APlatform, TSenders& AEngine,
                                         TSettingsIO_Quillane& ASettings, TSettingsIO_User& AConfiguration,
                                         QtEngineHost& AHost, Prompter& APrompter, QWidget* AWindow,
                                         StartStopHooks AHooks)
    : QObject(AWindow),
      FUi(AUi),
      FCompactView(ACompactView),
      FPlatform(APlatform),
      FEngine(AEngine),
      FSettings(ASettings),
      FConfiguration(AConfiguration),
      FHost(AHost),
      FPrompter(APrompter),
      FWindow(AWindow),
      FHooks(std::move(AHooks)) {
    connect(FUi.ActiveButton, &QPushButton::clicked, this, &StartStopController::ActiveButtonClick);
    connect(&FCompactView, &CompactViewForm::startStopClicked, this, &StartStopController::ActiveButtonClick);
    connect(FUi.SendToComboBox, &QComboBox::editTextChanged, this, &StartStopController::SendToTextEdited);
    connect(FUi.SendToInstEdit, &QSpinBox::valueChanged, this, &StartStopController::SendToInstanceChanged);
    PublishSendTo();
}

void StartStopController::ActiveButtonClick() {
    if (QApplication::activeModalWidget()) return;
    if (FHooks.endInPlaceEdit) FHooks.endInPlaceEdit();
    if (FEngine.Sending()) {
        StopSending(FSettings.PlaySounds());
    } else if (FUi.SendToComboBox->currentText().isEmpty()) {
        ShowMessageAndFocus(FPrompter, FWindow, QStringLiteral("Send To not set."), MessageKind::Information,
                            nullptr);
        FocusSendTo();
    } else {
        std::string notFound;
        const WindowId target =
            FindSendToWindow(FPlatform.windows, FUi.SendToComboBox->currentText().toStdString(),
                             FUi.SendToInstEdit->value(), false, &notFound);
        if (target != kNoWindow) {
            FUi.SentLabel->clear();
            FCompactView.sentLabel()->clear();
            try {
                FEngine.Start(FSettings, FConfiguration);
            } catch (const QuillError& error) {
                FPrompter.messageDialog(FWindow, QString::fromStdString(error.what()), MessageKind::Error,
                                        static_cast<int>(MessageButton::Ok));
            }
        } else {
            FPrompter.messageDialog(FWindow, QString::fromStdString(notFound), MessageKind::Warning,
                                    static_cast<int>(MessageButton::Ok));
            FocusSendTo();
        }
    }
    RefreshActiveButton(true);
}

void StartStopController::StopSending(bool APlaySound) {
    // The engine keeps handling this thread's events while it waits for its worker.
    FEngine.Stop(APlaySound);
    RefreshActiveButton(true);
}

void StartStopController::RefreshActiveButton(bool ARepaintGrids) {
    RefreshButton(FUi.ActiveButton);
    RefreshButton(FCompactView.activeButton());
    if (ARepaintGrids && FHooks.repaintGrids) FHooks.repaintGrids();
}

void StartStopController::RefreshButton(QPushButton* AButton) {
    const bool enabled = FConfiguration.AnyProfileActive();
    const bool sending = FEngine.Sending();
    AButton->setEnabled(enabled);
    const QString glyph = sending ? kStopLargeGlyph : kStartLargeGlyph;
    if (AButton->property("glyph").toString() != glyph) {
        AButton->setIcon(LargeGlyph(glyph));
        AButton->setProperty("glyph", glyph);
    }
    if (enabled) {
        SetControlHint(AButton, sending ? u"StopButton" : u"StartButton");
    } else {
        AButton->setToolTip(QString());
    }
    AButton->update();
}

void StartStopController::ActionSent(std::uint32_t ACode, int AModifiers) {
    const QString description = QString::fromStdString(
        DescribeSentCode(ACode, AModifiers, FEngine.HotKeyData(), FConfiguration, FPlatform.input));
    appendTo(FUi.SentLabel, description, FUi.SentLabel->contentsRect().width());
    appendTo(FCompactView.sentLabel(), description, FCompactView.statusBar()->width());
}

void StartStopController::StopRequested(bool ABringToFront) {
    // A worker that failed asks to stop and then ends its loop on its own, often before the
    // request arrives: its run is still held and must be ended here all the same.
    if (!FEngine.Sending() && !FEngine.HasWorker()) return;
    StopSending(false);
    if (!ABringToFront) return;
    FWindow->showNormal();
    FWindow->raise();
    FWindow->activateWindow();
}

void StartStopController::ShowSendTo() {
    {
        const QSignalBlocker comboBlocker(FUi.SendToComboBox);
        const QSignalBlocker spinBlocker(FUi.SendToInstEdit);
        FUi.SendToComboBox->setEditText(QString::fromStdString(FConfiguration.SendToName()));
        FUi.SendToInstEdit->setValue(FConfiguration.SendToInstNo());
    }
    PublishSendTo();
}

void StartStopController::SendToTextEdited(const QString& AText) {
    PublishSendTo();
    FConfiguration.SetSendToName(AText.toStdString());
    FConfiguration.SetModified(true);
}

void StartStopController::SendToInstanceChanged(int AValue) {
    PublishSendTo();
    FConfiguration.SetSendToInstNo(AValue);
    FConfiguration.SetModified(true);
}

void StartStopController::PublishSendTo() {
    FHost.setSendTo(FUi.SendToComboBox->currentText().toStdString(), FUi.SendToInstEdit->value());
}

void StartStopController::FocusSendTo() {
    if (FWindow->isVisible()) FUi.SendToComboBox->setFocus();
}

}  // namespace quill::gui
