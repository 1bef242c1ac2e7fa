#include "gui/actions_commands.h"

#include <array>

#include <QToolButton>

#include "common/quill_error.h"
#include "config/message_format.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/actions_model.h"
#include "gui/actions_panel.h"
#include "gui/group_commands.h"
#include "gui/groups_panel.h"
#include "gui/mouse_coords_dialog.h"
#include "gui/prompter.h"

namespace quill::gui {
namespace {

constexpr std::array kCopiedActionFields = {
    ufSendActive,   ufSendAlt, ufSendComment, ufSendCtrl,     ufSendDelay,    ufSendDuration, ufSendSend,
    ufSendPreDelay, ufSendRaw, ufSendShift,   ufXCoordClient, ufXCoordScreen, ufYCoordClient, ufYCoordScreen,
};

const QString kWaveFilter = QStringLiteral("Wave Files (*.wav)");
const QString kWaveCaption = QStringLiteral(" Open Wave File");

double percentOf(int AValue, int AExtent) {
    // No percentage exists for an empty client area; 0 keeps the stored text readable.
    return AExtent > 0 ? static_cast<double>(AValue) / AExtent * 100.0 : 0.0;
}

}  // namespace

void CopyAction(TSettingsIO_User& AConfiguration, const std::string& ASourceID, int ASource,
                const std::string& ATargetID, int ATarget) {
    for (TSettingsIO_User_Field field : kCopiedActionFields) {
        AConfiguration.FieldValue(field, ATarget, ATargetID,
                                  AConfiguration.FieldValue(field, ASource, ASourceID, {}));
    }
    // The stored method itself: reading the field gives the method Raw decides for 0.
    const TSettingsIO_UserKeySend& from =
        AConfiguration.KeySend(AConfiguration.IndexOfSendOccurence(ASourceID, ASource));
    AConfiguration.KeySend(AConfiguration.IndexOfSendOccurence(ATargetID, ATarget))
        .SetSendMethod(from.SendMethod());
    // A copied "Play Sound" plays the same file; one that cannot be read now leaves the copy silent.
    try {
        AConfiguration.FieldValue(ufSendPlaySound, ATarget, ATargetID, from.PlaySound());
    } catch (const QuillError&) {
    }
}

void ActionCommands::begin() {
    if (FDeps.stopSending) FDeps.stopSending();
    FGroups.EndInPlaceEdit();
}

void ActionCommands::Add(ActionAddOrigin AOrigin) {
    if (FGroups.profileID().empty()) FGroups.commands().Add(GroupAddOrigin::ForActions);
    if (FGroups.profileID().empty()) return;
    begin();
    TSettingsIO_User& config = FDeps.configuration;
    const int current = FPanel.currentAction();
    config.AddKeySend(FGroups.profileID(),
                      AOrigin == ActionAddOrigin::InsertKey && current >= 0 ? current : -1);
    FPanel.RefreshActionsGrid();
    if (AOrigin == ActionAddOrigin::Button && !FGroups.editing().importing()) FPanel.SelectLastAction();
    config.SetModified(true);
}

void ActionCommands::Delete() {
    const int row = FPanel.currentAction();
    if (row < 0) return;
    TSettingsIO_User& config = FDeps.configuration;
    const std::string id = FGroups.profileID();
    std::string comment = config.FieldValue(ufSendComment, row, id, {}).toString();
    if (!comment.empty()) comment = "\"" + comment + "\" ";
    const std::string question = FormatMessage("Delete %sAction. Are You Sure ?", {comment});
    if (FDeps.prompter.messageDialog(
            &FPanel, QString::fromStdString(question), MessageKind::Confirmation,
            static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No),
            MessageButton::No) != MessageButton::Yes) {
        return;
    }
    begin();
    config.DeleteKeySend(id, row);
    FPanel.RefreshActionsGrid();
    config.SetModified(true);
}

void ActionCommands::Duplicate() {
    const int source = FPanel.currentAction();
    if (source < 0) return;
    begin();
    TSettingsIO_User& config = FDeps.configuration;
    const std::string id = FGroups.profileID();
    config.AddKeySend(id, -1);
    CopyAction(config, id, source, id, config.KeySendCount(id) - 1);
    FPanel.RefreshActionsGrid();
    FPanel.SelectLastAction();
    config.SetModified(true);
}

void ActionCommands::PickMousePosition(int ARow, QWidget* AButton) {
    if (!FDeps.restoreSendToWindow) return;
    const WindowId window = FDeps.restoreSendToWindow();
    if (window == kNoWindow) return;
    TSettingsIO_User& config = FDeps.configuration;
    const std::string id = FGroups.profileID();
    QWidget* owner = FPanel.window();
    const QRect buttonRect(AButton->mapTo(owner, QPoint(0, 0)), AButton->size());
    TMouseCoordsDialog dialog(owner, MouseCoordsTarget{window, config.SendToName(), config.SendToInstNo()},
                              buttonRect, FDeps.settings, FDeps.platform.windows, FDeps.platform.input,
                              FDeps.prompter);
    dialog.setCoordinates(QString::fromStdString(config.FieldValue(ufXCoordScreen, ARow, id, {}).toString()),
                          QString::fromStdString(config.FieldValue(ufYCoordScreen, ARow, id, {}).toString()));
    if (dialog.exec() != QDialog::Accepted) return;
    // The window may have been minimised meanwhile.
    const WindowId again = FDeps.restoreSendToWindow();
    if (again == kNoWindow || ARow >= config.KeySendCount(id)) return;
    bool xOk = false;
    bool yOk = false;
    const int x = dialog.xText().toInt(&xOk);
    const int y = dialog.yText().toInt(&yOk);
    // The dialog accepts whole numbers only; anything else stores nothing.
    if (!xOk || !yOk) return;
    const Rect client = FDeps.platform.windows.clientRect(again).value_or(Rect{});
    GridModel& model = FPanel.model();
    model.writeField(ufXCoordScreen, ARow, x);
    model.writeField(ufYCoordScreen, ARow, y);
    model.writeField(ufXCoordClient, ARow, percentOf(x, client.width()));
    model.writeField(ufYCoordClient, ARow, percentOf(y, client.height()));
    FDeps.settings.SetStayOnTopMouseCoords(dialog.stayOnTop());
}

void ActionCommands::PickSoundFile(int ARow) {
    TSettingsIO_User& config = FDeps.configuration;
    const std::string id = FGroups.profileID();
    const QString proposed =
        QString::fromStdString(config.FieldValue(ufSendPlaySound, ARow, id, {}).toString());
    const QString chosen = FDeps.prompter.openFileName(FPanel.window(), kWaveCaption, proposed, kWaveFilter);
    if (chosen.isEmpty() || ARow >= config.KeySendCount(id)) return;
    try {
        FPanel.model().writeField(ufSendPlaySound, ARow, chosen.toStdString());
    } catch (const QuillError& error) {
        FDeps.prompter.messageDialog(FPanel.window(), QString::fromStdString(error.what()),
                                     MessageKind::Error, static_cast<int>(MessageButton::Ok));
    }
}

}  // namespace quill::gui
