#include "gui/dialogs/update_notice.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/program_version.h"
#include "gui/dialogs/help_links.h"
#include "gui/widgets/prompter.h"

namespace quill::gui {

QString UpdateNoticeText(const QString& updatePage) {
    const QString installed =
        QStringLiteral("Quillane %1 is installed.").arg(QString::fromStdString(GetProgramVersion()));
    if (updatePage.isEmpty()) {
        return installed +
               QStringLiteral("\rThis build of Quillane does not check an update server for newer versions.");
    }
    return installed +
           QStringLiteral("\rNewer versions are published at %1\rOpen that page now?").arg(updatePage);
}

void ShowUpdateNotice(Prompter& prompter, QWidget* parent) {
    const QString page = QString::fromUtf8(build::kUpdatePageUrl);
    if (page.isEmpty()) {
        prompter.messageDialog(parent, UpdateNoticeText(page), MessageKind::Information,
                               static_cast<int>(MessageButton::Ok));
        return;
    }
    const MessageButton answer =
        prompter.messageDialog(parent, UpdateNoticeText(page), MessageKind::Confirmation,
                               static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No));
    if (answer == MessageButton::Yes) QDesktopServices::openUrl(QUrl(page));
}

}  // namespace quill::gui
