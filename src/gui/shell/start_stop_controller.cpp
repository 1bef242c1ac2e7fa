#include "gui/shell/start_stop_controller.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "common/quill_error.h"
#include "config/message_format.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "engine/senders.h"
#include "engine/sent_code_description.h"
#include "gui/grids/trigger_pixels_unset.h"
#include "gui/shell/compact_view.h"
#include "gui/shell/engine_host_bridge.h"
#include "gui/shell/main_window_ui.h"
#include "gui/shell/notification_text.h"
#include "gui/shell/send_to_combo.h"
#include "gui/shell/shell_glyphs.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

void appendTo(QLabel* label, const QString& description, int width) {
    label->setText(AppendedNotification(label->text(), description, label->fontMetrics(), width));
}

}  // namespace

StartStopController::StartStopController(MainWindowUi& ui, CompactViewForm& compactView,
                                         const Platform& platform, TSenders& engine,
                                         TSettingsIO_Quillane& settings, TSettingsIO_User& configuration,
                                         QtEngineHost& host, Prompter& prompter, QWidget* window,
                                         StartStopHooks hooks)
    : QObject(window),
      ui_(ui),
      compactView_(compactView),
      platform_(platform),
      engine_(engine),
      settings_(settings),
      configuration_(configuration),
      host_(host),
      prompter_(prompter),
      window_(window),
      hooks_(std::move(hooks)) {
    connect(ui_.ActiveButton, &QPushButton::clicked, this, &StartStopController::ActiveButtonClick);
    connect(&compactView_, &CompactViewForm::startStopClicked, this, &StartStopController::ActiveButtonClick);
    connect(ui_.SendToComboBox, &QComboBox::editTextChanged, this, &StartStopController::SendToTextEdited);
    connect(ui_.SendToInstEdit, &QSpinBox::valueChanged, this, &StartStopController::SendToInstanceChanged);
    PublishSendTo();
}

void StartStopController::ActiveButtonClick() {
    if (QApplication::activeModalWidget()) return;
    if (hooks_.endInPlaceEdit) hooks_.endInPlaceEdit();
    if (engine_.Sending()) {
        StopSending(settings_.PlaySounds());
    } else if (ui_.SendToComboBox->currentText().isEmpty()) {
        ShowMessageAndFocus(prompter_, window_, QStringLiteral("Send To not set."), MessageKind::Information,
                            nullptr);
        FocusSendTo();
    } else {
        std::string notFound;
        const WindowId target =
            FindSendToWindow(platform_.windows, ui_.SendToComboBox->currentText().toStdString(),
                             ui_.SendToInstEdit->value(), false, &notFound);
        if (target != kNoWindow) {
            ClearNotifications();
            try {
                engine_.Start(settings_, configuration_);
                ShowUnsetTriggerPixels();
            } catch (const QuillError& error) {
                prompter_.messageDialog(window_, QString::fromStdString(error.what()), MessageKind::Error,
                                        static_cast<int>(MessageButton::Ok));
            }
        } else {
            prompter_.messageDialog(window_, QString::fromStdString(notFound), MessageKind::Warning,
                                    static_cast<int>(MessageButton::Ok));
            FocusSendTo();
        }
    }
    RefreshActiveButton(true);
}

void StartStopController::StopSending(bool playSound) {
    // The engine keeps handling this thread's events while it waits for its worker.
    engine_.Stop(playSound);
    RefreshActiveButton(true);
}

void StartStopController::RefreshActiveButton(bool repaintGrids) {
    RefreshButton(ui_.ActiveButton);
    RefreshButton(compactView_.activeButton());
    if (repaintGrids && hooks_.repaintGrids) hooks_.repaintGrids();
}

void StartStopController::RefreshButton(QPushButton* button) {
    const bool enabled = configuration_.AnyProfileActive();
    const bool sending = engine_.Sending();
    button->setEnabled(enabled);
    const QString glyph = sending ? kStopLargeGlyph : kStartLargeGlyph;
    if (button->property("glyph").toString() != glyph) {
        button->setIcon(LargeGlyph(glyph));
        button->setProperty("glyph", glyph);
    }
    if (enabled) {
        SetControlHint(button, sending ? u"StopButton" : u"StartButton");
    } else {
        button->setToolTip(QString());
    }
    button->update();
}

void StartStopController::ActionSent(std::uint32_t code, int modifiers) {
    if (waiting_) ClearNotifications();
    const QString description = QString::fromStdString(
        DescribeSentCode(code, modifiers, engine_.HotKeyData(), configuration_, platform_.input));
    appendTo(ui_.SentLabel, description, ui_.SentLabel->contentsRect().width());
    appendTo(compactView_.sentLabel(), description, compactView_.statusBar()->width());
}

void StartStopController::WaitingForActiveWindow() {
    // A post that arrives after the stop leaves the last run's text alone.
    if (!engine_.Sending()) return;
    ShowWaiting(QString::fromStdString(FormatMessage("Waiting for \"%s\" to be the active window",
                                                     {ui_.SendToComboBox->currentText().toStdString()})));
}

void StartStopController::ShowWaiting(const QString& text) {
    for (QLabel* label : {ui_.SentLabel, compactView_.sentLabel()}) {
        label->setForegroundRole(QPalette::PlaceholderText);
        label->setText(text);
    }
    waiting_ = true;
}

void StartStopController::ShowUnsetTriggerPixels() {
    // A Group that would run but has no pixel to watch never fires: say which one.
    if (!engine_.Sending()) return;
    const int count = static_cast<int>(configuration_.Profiles().size());
    for (int i = 0; i < count; ++i) {
        const TSettingsIO_UserProfile& group = configuration_.Profile(i);
        if (group.StatusOffOn() == 0 || !engine_.CanActivateProfile(configuration_, i)) continue;
        if (!TriggerPixelsUnset(group)) continue;
        ShowWaiting(UnsetTriggerPixelsWaiting(group));
        return;
    }
}

void StartStopController::ClearNotifications() {
    for (QLabel* label : {ui_.SentLabel, compactView_.sentLabel()}) {
        label->setForegroundRole(QPalette::WindowText);
        label->clear();
    }
    waiting_ = false;
}

void StartStopController::StopRequested(bool bringToFront) {
    // A worker that failed asks to stop and then ends its loop on its own, often before the
    // request arrives: its run is still held and must be ended here all the same.
    if (!engine_.Sending() && !engine_.HasWorker()) return;
    StopSending(false);
    if (!bringToFront) return;
    // The main window comes back in place of the compact view, never beside it.
    if (compactView_.isVisible()) {
        compactView_.hide();
        ui_.CompactView->setEnabled(true);
    }
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void StartStopController::ShowSendTo() {
    {
        const QSignalBlocker comboBlocker(ui_.SendToComboBox);
        const QSignalBlocker spinBlocker(ui_.SendToInstEdit);
        ui_.SendToComboBox->setEditText(QString::fromStdString(configuration_.SendToName()));
        ui_.SendToInstEdit->setValue(configuration_.SendToInstNo());
    }
    PublishSendTo();
}

void StartStopController::SendToTextEdited(const QString& text) {
    PublishSendTo();
    configuration_.SetSendToName(text.toStdString());
    configuration_.SetModified(true);
}

void StartStopController::SendToInstanceChanged(int value) {
    PublishSendTo();
    configuration_.SetSendToInstNo(value);
    configuration_.SetModified(true);
}

void StartStopController::PublishSendTo() {
    host_.setSendTo(ui_.SendToComboBox->currentText().toStdString(), ui_.SendToInstEdit->value());
}

void StartStopController::FocusSendTo() {
    if (window_->isVisible()) ui_.SendToComboBox->setFocus();
}

}  // namespace quill::gui
