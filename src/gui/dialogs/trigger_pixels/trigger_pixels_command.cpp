#include "gui/dialogs/trigger_pixels/trigger_pixels_command.h"

#include <optional>

#include "common/quill_error.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {

bool EditTriggerPixels(QWidget* owner, const QRect& buttonRect, int profileIdx, const ColorExprDeps& deps) {
    TSettingsIO_User& configuration = deps.configuration;
    std::optional<TriggerPixelsValue> stored;
    try {
        stored = ReadTriggerPixelsValue(configuration.Profile(profileIdx), deps.settings);
    } catch (const QuillError& error) {
        // A damaged list from a file: say so and keep it as it is, rather than open on nothing.
        deps.prompter.messageDialog(owner, QString::fromStdString(error.what()), MessageKind::Error,
                                    static_cast<int>(MessageButton::Ok));
        return false;
    }
    TColorExprDialog dialog(owner, buttonRect, *stored, deps);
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
