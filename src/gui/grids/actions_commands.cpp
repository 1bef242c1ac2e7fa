#include "gui/grids/actions_commands.h"

#include <array>

#include <QToolButton>

#include "common/quill_error.h"
#include "config/message_format.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/group_commands.h"
#include "gui/grids/groups_panel.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

constexpr std::array kCopiedActionFields = {
    ufSendActive,   ufSendAlt, ufSendComment, ufSendCtrl,     ufSendDelay,    ufSendDuration, ufSendSend,
    ufSendPreDelay, ufSendRaw, ufSendShift,   ufXCoordClient, ufXCoordScreen, ufYCoordClient, ufYCoordScreen,
};

const QString kWaveFilter = QStringLiteral("Wave Files (*.wav)");
const QString kWaveCaption = QStringLiteral(" Open Wave File");

double percentOf(int value, int extent) {
    // No percentage exists for an empty client area; 0 keeps the stored text readable.
    return extent > 0 ? static_cast<double>(value) / extent * 100.0 : 0.0;
}

}  // namespace

void CopyAction(TSettingsIO_User& configuration, const std::string& sourceID, int source,
                const std::string& targetID, int target) {
    for (TSettingsIO_User_Field field : kCopiedActionFields) {
        configuration.SetFieldValue(field, target, targetID,
                                    configuration.GetFieldValue(field, source, sourceID));
    }
    // The stored method itself: reading the field gives the method Raw decides for 0.
    const TSettingsIO_UserKeySend& from =
        configuration.KeySend(configuration.IndexOfSendOccurence(sourceID, source));
    configuration.KeySend(configuration.IndexOfSendOccurence(targetID, target))
        .SetSendMethod(from.SendMethod());
    // A copied "Play Sound" plays the same file; one that cannot be read now leaves the copy silent.
    try {
        configuration.SetFieldValue(ufSendPlaySound, target, targetID, from.PlaySound());
    } catch (const QuillError&) {
    }
}

void ActionCommands::begin() {
    if (deps_.stopSending) deps_.stopSending();
    groups_.EndInPlaceEdit();
}

void ActionCommands::Add(ActionAddOrigin origin) {
    if (groups_.profileID().empty()) groups_.commands().Add(GroupAddOrigin::ForActions);
    if (groups_.profileID().empty()) return;
    begin();
    TSettingsIO_User& config = deps_.configuration;
    const int current = panel_.currentAction();
    config.AddKeySend(groups_.profileID(),
                      origin == ActionAddOrigin::InsertKey && current >= 0 ? current : -1);
    panel_.RefreshActionsGrid();
    if (origin == ActionAddOrigin::Button && !groups_.editing().importing()) panel_.SelectLastAction();
    config.SetModified(true);
}

void ActionCommands::Delete() {
    const int row = panel_.currentAction();
    if (row < 0) return;
    TSettingsIO_User& config = deps_.configuration;
    const std::string id = groups_.profileID();
    std::string comment = config.GetFieldValue(ufSendComment, row, id).toString();
    if (!comment.empty()) comment = "\"" + comment + "\" ";
    const std::string question = FormatMessage("Delete %sAction. Are You Sure ?", {comment});
    if (deps_.prompter.messageDialog(
            &panel_, QString::fromStdString(question), MessageKind::Confirmation,
            static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No),
            MessageButton::No) != MessageButton::Yes) {
        return;
    }
    begin();
    config.DeleteKeySend(id, row);
    panel_.RefreshActionsGrid();
    config.SetModified(true);
}

void ActionCommands::Duplicate() {
    const int source = panel_.currentAction();
    if (source < 0) return;
    begin();
    TSettingsIO_User& config = deps_.configuration;
    const std::string id = groups_.profileID();
    config.AddKeySend(id, -1);
    CopyAction(config, id, source, id, config.KeySendCount(id) - 1);
    panel_.RefreshActionsGrid();
    panel_.SelectLastAction();
    config.SetModified(true);
}

void ActionCommands::PickMousePosition(int row, QWidget* button) {
    if (!deps_.restoreSendToWindow || !deps_.dialogs.mousePosition) return;
    const WindowId window = deps_.restoreSendToWindow();
    if (window == kNoWindow) return;
    TSettingsIO_User& config = deps_.configuration;
    const std::string id = groups_.profileID();
    const std::optional<Point> picked = deps_.dialogs.mousePosition(
        {button, window, QString::fromStdString(config.GetFieldValue(ufXCoordScreen, row, id).toString()),
         QString::fromStdString(config.GetFieldValue(ufYCoordScreen, row, id).toString())});
    if (!picked) return;
    // The window may have been minimised meanwhile.
    const WindowId again = deps_.restoreSendToWindow();
    if (again == kNoWindow || row >= config.KeySendCount(id)) return;
    const Rect client = deps_.platform.windows.clientRect(again).value_or(Rect{});
    GridModel& model = panel_.model();
    model.writeField(ufXCoordScreen, row, picked->x);
    model.writeField(ufYCoordScreen, row, picked->y);
    model.writeField(ufXCoordClient, row, percentOf(picked->x, client.width()));
    model.writeField(ufYCoordClient, row, percentOf(picked->y, client.height()));
}

void ActionCommands::PickSoundFile(int row) {
    TSettingsIO_User& config = deps_.configuration;
    const std::string id = groups_.profileID();
    const QString proposed =
        QString::fromStdString(config.GetFieldValue(ufSendPlaySound, row, id).toString());
    const QString chosen = deps_.prompter.openFileName(panel_.window(), kWaveCaption, proposed, kWaveFilter);
    if (chosen.isEmpty() || row >= config.KeySendCount(id)) return;
    try {
        panel_.model().writeField(ufSendPlaySound, row, chosen.toStdString());
    } catch (const QuillError& error) {
        deps_.prompter.messageDialog(panel_.window(), QString::fromStdString(error.what()),
                                     MessageKind::Error, static_cast<int>(MessageButton::Ok));
    }
}

}  // namespace quill::gui
