#include "gui/grids/group_commands.h"

#include <array>

#include "common/quill_error.h"
#include "config/message_format.h"
#include "config/settings_user.h"
#include "gui/grids/actions_commands.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/groups_panel.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

// The Group fields a duplicate takes over that FieldValue reaches.
constexpr std::array kCopiedGroupFields = {
    ufProfileActivateOn, ufProfileActive,     ufProfileDescription, ufProfileFrequency,   ufProfileIdle,
    ufProfileInstant,    ufProfileInterrupt,  ufProfilePelColor,    ufProfilePelColorNOT, ufProfilePelXClient,
    ufProfilePelXScreen, ufProfilePelYClient, ufProfilePelYScreen,  ufProfileStatusOffOn,
};

}  // namespace

void GroupCommands::begin() {
    if (deps_.stopSending) deps_.stopSending();
    panel_.EndInPlaceEdit();
}

void GroupCommands::Add(GroupAddOrigin origin) {
    begin();
    TSettingsIO_User& config = deps_.configuration;
    const int current = panel_.currentGroup();
    const int index = config.AddProfile(origin == GroupAddOrigin::InsertKey && current >= 0 ? current : -1);
    panel_.RefreshGroupsGrid();
    panel_.SelectGroup(index);
    config.SetModified(true);
    if (origin != GroupAddOrigin::ForActions && panel_.actionsPanel()) {
        panel_.actionsPanel()->commands().Add(ActionAddOrigin::Button);
    }
}

void GroupCommands::Delete() {
    const int index = panel_.currentGroup();
    if (index < 0) return;
    TSettingsIO_User& config = deps_.configuration;
    std::string name = config.GetFieldValue(ufProfileDescription, index, {}).toString();
    if (!name.empty()) name = "\"" + name + "\" ";
    const std::string question = FormatMessage(
        "Delete %sGroup. This will also delete the associated Actions.\rAre You Sure ?", {name});
    if (deps_.prompter.messageDialog(
            &panel_, QString::fromStdString(question), MessageKind::Confirmation,
            static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No),
            MessageButton::No) != MessageButton::Yes) {
        return;
    }
    begin();
    config.DeleteProfile(config.Profile(index).ID(), index);
    panel_.RefreshGroupsGrid();
    panel_.SelectGroup(std::min(index, static_cast<int>(config.Profiles().size()) - 1));
    config.SetModified(true);
}

void GroupCommands::Duplicate() {
    const int source = panel_.currentGroup();
    if (source < 0) return;
    begin();
    TSettingsIO_User& config = deps_.configuration;
    const int target = config.AddProfile(-1);
    copyGroup(source, target);
    panel_.RefreshGroupsGrid();
    panel_.SelectGroup(target);
    if (copyActions(config.Profile(source).ID(), config.Profile(target).ID()) > 0 && panel_.actionsPanel()) {
        panel_.actionsPanel()->RefreshActionsGrid();
        panel_.actionsPanel()->SelectLastAction();
    }
    config.SetModified(true);
}

void GroupCommands::copyGroup(int source, int target) {
    TSettingsIO_User& config = deps_.configuration;
    for (TSettingsIO_User_Field field : kCopiedGroupFields) {
        config.SetFieldValue(field, target, {}, config.GetFieldValue(field, source, {}));
    }
    // The texts of the trigger pixels and the area scan have no field of their own.
    const TSettingsIO_UserProfile& from = config.Profile(source);
    TSettingsIO_UserProfile& to = config.Profile(target);
    to.SetColorExpression(from.ColorExpression());
    to.SetColorExpressionManual(from.ColorExpressionManual());
    to.SetColorExpressionManualUse(from.ColorExpressionManualUse());
    to.SetAreaScanData(from.AreaScanData());
}

int GroupCommands::copyActions(const std::string& source, const std::string& target) {
    TSettingsIO_User& config = deps_.configuration;
    const int count = config.KeySendCount(source);
    for (int occurrence = 0; occurrence < count; ++occurrence) {
        config.AddKeySend(target, -1);
        CopyAction(config, source, occurrence, target, config.KeySendCount(target) - 1);
    }
    return count;
}

}  // namespace quill::gui
