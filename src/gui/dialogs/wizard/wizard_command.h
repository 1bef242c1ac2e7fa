#pragma once

// The main window's Wizard button: the wizard opened over the Send To window and, on Ok, one
// Group per entry that fires when the entry's trigger pixel shows its colour, with one Action
// that presses the entry's key.

#include <functional>
#include <vector>

#include "platform/platform.h"

class QWidget;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class GroupsPanel;
class Prompter;
class TDizaWizardDialogFrame;

struct WizardDeps {
    TSettingsIO_User& configuration;
    TSettingsIO_Quillane& settings;
    Platform platform;
    Prompter& prompter;
    GroupsPanel& groups;
    // The Send To window, restored when minimised, or kNoWindow once the user has been told why.
    std::function<WindowId()> restoreSendToWindow;
};

// Opens the wizard over main; on Ok generates the Groups and says how many.
void WizardButtonClick(QWidget* main, const WizardDeps& deps);

// Appends one Group and its Action per entry, in list order, with the panels' add commands;
// returns how many Groups were added.
int GenerateWizardGroups(const std::vector<TDizaWizardDialogFrame*>& entries, GroupsPanel& groups,
                         TSettingsIO_User& configuration);

}  // namespace quill::gui
