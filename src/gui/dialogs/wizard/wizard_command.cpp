#include "gui/dialogs/wizard/wizard_command.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "conditions/trigger_pixel_record.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/dialogs/wizard/wizard_dialog.h"
#include "gui/dialogs/wizard/wizard_entry.h"
#include "gui/dialogs/wizard/wizard_workers.h"
#include "gui/grids/actions_commands.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/group_commands.h"
#include "gui/grids/groups_panel.h"
#include "gui/pointing/send_to_target.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {
namespace {

// Rows appended meanwhile open no cell editor; cleared also when a step throws.
class ImportingScope {
public:
    explicit ImportingScope(GroupsPanel& groups) : groups_(groups) { groups_.setImporting(true); }
    ~ImportingScope() { groups_.setImporting(false); }
    ImportingScope(const ImportingScope&) = delete;
    ImportingScope& operator=(const ImportingScope&) = delete;

private:
    GroupsPanel& groups_;
};

}  // namespace

int GenerateWizardGroups(const std::vector<TDizaWizardDialogFrame*>& entries, GroupsPanel& groups,
                         TSettingsIO_User& configuration) {
    if (entries.empty() || !groups.actionsPanel()) return 0;
    {
        ImportingScope importing(groups);
        for (const TDizaWizardDialogFrame* entry : entries) {
            groups.commands().Add(GroupAddOrigin::ForActions);
            TSettingsIO_UserProfile& profile =
                configuration.Profile(static_cast<int>(configuration.Profiles().size()) - 1);
            profile.SetActivateOn(aoPelColor);
            profile.SetDescription(entry->NameEdit->text().toStdString());
            profile.SetInstant(false);
            const Point spot = entry->hotSpot();
            profile.SetColorExpression(FormatTriggerPixel(
                TColorData(false, false, false, spot.x, spot.y, entry->colour(), 0, 0, 0, entry->rect())));

            groups.actionsPanel()->commands().Add(ActionAddOrigin::Button);
            const std::string id = profile.ID();
            TSettingsIO_UserKeySend& action = configuration.KeySend(
                configuration.IndexOfSendOccurence(id, configuration.KeySendCount(id) - 1));
            action.SetShift(entry->ShiftCheckBox->isChecked());
            action.SetCtrl(entry->CtrlCheckBox->isChecked());
            action.SetAlt(entry->AltCheckBox->isChecked());
            action.SetKeys(entry->KeyEdit->currentText().toStdString());
            action.SetDelay(CastTimeOf(entry->CastTimeEdit->text().toStdString()));
        }
    }
    groups.ShowAddedGroups();
    configuration.SetModified(true);
    return static_cast<int>(entries.size());
}

void WizardButtonClick(QWidget* main, const WizardDeps& deps) {
    if (!deps.restoreSendToWindow || deps.restoreSendToWindow() == kNoWindow) return;
    SendToTarget target(deps.platform, deps.configuration.SendToName(), deps.configuration.SendToInstNo());
    TDizaWizardDialog dialog(main, target, deps.settings, deps.prompter);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!dialog.entries().empty()) {
        const int count = GenerateWizardGroups(dialog.entries(), deps.groups, deps.configuration);
        deps.prompter.messageDialog(main, QStringLiteral("%1 Groups generated successfully.").arg(count),
                                    MessageKind::Information, static_cast<int>(MessageButton::Ok));
    }
    deps.settings.SetStayOnTopButtonWizard(dialog.StayOnTop->isChecked());
}

}  // namespace quill::gui
