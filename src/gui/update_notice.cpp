#include "gui/update_notice.h"

#include <QDesktopServices>
#include <QUrl>

#include "common/program_version.h"
#include "gui/help_links.h"
#include "gui/prompter.h"

namespace quill::gui {

QString UpdateNoticeText(const QString& AUpdatePage) {
    const QString installed =
        QStringLiteral("Quillane %1 is installed.").arg(QString::fromStdString(GetProgramVersion()));
    if (AUpdatePage.isEmpty()) {
        return installed +
               QStringLiteral("\rThis build of Quillane does not check an update server for newer versions.");
    }
    return installed +
           QStringLiteral("\rNewer versions are published at %1\rOpen that page now?").arg(AUpdatePage);
}

void ShowUpdateNotice(Prompter& APrompter, QWidget* AParent) {
    const QString page = QString::fromUtf8(build::kUpdatePageUrl);
    if (page.isEmpty()) {
        APrompter.messageDialog(AParent, UpdateNoticeText(page), MessageKind::Information,
                                static_cast<int>(MessageButton::Ok));
        return;
    }
    const MessageButton answer =
        APrompter.messageDialog(AParent, UpdateNoticeText(page), MessageKind::Confirmation,
                                static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No));
    if (answer == MessageButton::Yes) QDesktopServices::openUrl(QUrl(page));
}

}  // namespace quill::gui
