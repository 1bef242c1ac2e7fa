#include "gui/group_commands.h"

#include <array>

#include "common/quill_error.h"
#include "config/message_format.h"
#include "config/settings_user.h"
#include "gui/actions_commands.h"
#include "gui/actions_panel.h"
#include "gui/groups_panel.h"
#include "gui/prompter.h"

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
    if (FDeps.stopSending) FDeps.stopSending();
    FPanel.EndInPlaceEdit();
}

void GroupCommands::Add(GroupAddOrigin AOrigin) {
    begin();
    TSettingsIO_User& config = FDeps.configuration;
    const int current = FPanel.currentGroup();
    const int index = config.AddProfile(AOrigin == GroupAddOrigin::InsertKey && current >= 0 ? current : -1);
    FPanel.RefreshGroupsGrid();
    FPanel.SelectGroup(index);
    config.SetModified(true);
    if (AOrigin != GroupAddOrigin::ForActions && FPanel.actionsPanel()) {
        FPanel.actionsPanel()->commands().Add(ActionAddOrigin::Button);
    }
}

void GroupCommands::Delete() {
    const int index = FPanel.currentGroup();
    if (index < 0) return;
    TSettingsIO_User& config = FDeps.configuration;
    std::string name = config.FieldValue(ufProfileDescription, index, {}, {}).toString();
    if (!name.empty()) name = "\"" + name + "\" ";
    const std::string question = FormatMessage(
        "Delete %sGroup. This will also delete the associated Actions.\rAre You Sure ?", {name});
    if (FDeps.prompter.messageDialog(
            &FPanel, QString::fromStdString(question), MessageKind::Confirmation,
            static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No),
            MessageButton::No) != MessageButton::Yes) {
        return;
    }
    begin();
    config.DeleteProfile(config.Profile(index).ID(), index);
    FPanel.RefreshGroupsGrid();
    FPanel.SelectGroup(std::min(index, static_cast<int>(config.Profiles().size()) - 1));
    config.SetModified(true);
}

void GroupCommands::Duplicate() {
    const int source = FPanel.currentGroup();
    if (source < 0) return;
    begin();
    TSettingsIO_User& config = FDeps.configuration;
    const int target = config.AddProfile(-1);
    copyGroup(source, target);
    FPanel.RefreshGroupsGrid();
    FPanel.SelectGroup(target);
    if (copyActions(config.Profile(source).ID(), config.Profile(target).ID()) > 0 && FPanel.actionsPanel()) {
        FPanel.actionsPanel()->RefreshActionsGrid();
        FPanel.actionsPanel()->SelectLastAction();
    }
    config.SetModified(true);
}

void GroupCommands::copyGroup(int ASource, int ATarget) {
    TSettingsIO_User& config = FDeps.configuration;
    for (TSettingsIO_User_Field field : kCopiedGroupFields) {
        config.FieldValue(field, ATarget, {}, config.FieldValue(field, ASource, {}, {}));
    }
    // The texts of the trigger pixels and the area scan have no field of their own.
    const TSettingsIO_UserProfile& from = config.Profile(ASource);
    TSettingsIO_UserProfile& to = config.Profile(ATarget);
    to.SetColorExpression(from.ColorExpression());
    to.SetColorExpressionManual(from.ColorExpressionManual());
    to.SetColorExpressionManualUse(from.ColorExpressionManualUse());
    to.SetAreaScanData(from.AreaScanData());
}

int GroupCommands::copyActions(const std::string& ASource, const std::string& ATarget) {
    TSettingsIO_User& config = FDeps.configuration;
    const int count = config.KeySendCount(ASource);
    for (int occurrence = 0; occurrence < count; ++occurrence) {
        config.AddKeySend(ATarget, -1);
        CopyAction(config, ASource, occurrence, ATarget, config.KeySendCount(ATarget) - 1);
    }
    return count;
}

}  // namespace quill::gui
