#include "gui/dialogs/trigger_pixels/trigger_pixels_command.h"

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"

namespace quill::gui {

bool EditTriggerPixels(QWidget* owner, const QRect& buttonRect, int profileIdx, const ColorExprDeps& deps) {
    TSettingsIO_User& configuration = deps.configuration;
    TColorExprDialog dialog(owner, buttonRect,
                            ReadTriggerPixelsValue(configuration.Profile(profileIdx), deps.settings), deps);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The Group list may have changed while the dialog was open.
    if (profileIdx >= static_cast<int>(configuration.Profiles().size())) return false;
    const TriggerPixelsValue result = dialog.value();
    TSettingsIO_UserProfile& profile = configuration.Profile(profileIdx);
    profile.SetColorExpression(EncodeColorData(result.pixels));
    profile.SetColorExpressionManual(result.manualText);
    profile.SetColorExpressionManualUse(result.manualUse);
    deps.settings.SetStayOnTopColorExpr(result.stayOnTop);
    configuration.SetModified(true);
    return true;
}

}  // namespace quill::gui
