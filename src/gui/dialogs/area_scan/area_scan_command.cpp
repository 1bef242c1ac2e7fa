#include "gui/dialogs/area_scan/area_scan_command.h"

#include <QColorDialog>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/dialogs/area_scan/area_scan_dialog.h"
#include "gui/grids/grid_deps.h"
#include "gui/widgets/locale_decimal.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {

void EditAreaScan(QWidget* owner, const GridDeps& deps, int profileIdx) {
    TSettingsIO_User& config = deps.configuration;
    if (profileIdx < 0 || profileIdx >= static_cast<int>(config.Profiles().size())) return;
    TAreaScanDialog dialog(owner, profileIdx,
                           AreaScanDialogDeps{deps.platform, deps.settings, config, deps.prompter,
                                              [](QWidget* parent, const QColor& initial) {
                                                  return QColorDialog::getColor(initial, parent);
                                              }});
    // A damaged text opens as the defaults; Cancel keeps it as it is.
    if (!dialog.loadError().empty()) {
        deps.prompter.messageDialog(owner, QString::fromStdString(dialog.loadError()), MessageKind::Warning,
                                    static_cast<int>(MessageButton::Ok));
    }
    if (dialog.exec() != QDialog::Accepted) return;
    // The percentages are taken against the window as it is now, restored when minimised.
    const WindowId window = deps.restoreSendToWindow ? deps.restoreSendToWindow() : kNoWindow;
    if (window == kNoWindow || profileIdx >= static_cast<int>(config.Profiles().size())) return;
    const Rect client = deps.platform.windows.clientRect(window).value_or(Rect{});
    config.Profile(profileIdx)
        .SetAreaScanData(
            dialog.EncodeAreaScanData(Size{client.width(), client.height()}, LocaleDecimalSeparator()));
    deps.settings.SetStayOnTopAreaScan(dialog.stayOnTop());
    config.SetModified(true);
}

}  // namespace quill::gui
