#include "gui/dialogs/compatibility_note_dialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "config/settings_io_quillane.h"
#include "gui/dialogs/help_links.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {

TXPModeDialog::TXPModeDialog(const TSettingsIO_Quillane& settings, QWidget* mainWindow)
    : QDialog(mainWindow) {
    setObjectName(QStringLiteral("XPModeDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" XP Compatibility Mode"));

    auto* note = new QLabel(QStringLiteral(
        "If you use Windows Vista, 7, 8 or 10 and Quillane does not appear to automate a game, it is "
        "recommended Compatibility Mode is enabled and set to Windows XP for Quillane."));
    note->setWordWrap(true);
    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\">Click here</a> for instruction about how to do this.")
                       .arg(QString::fromUtf8(build::kCompatibilityHelpUrl).toHtmlEscaped()));
    link->setObjectName(QStringLiteral("ClickHereLabel"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });

    auto* ok = new QPushButton(QStringLiteral(" Ok "));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    DontShowCheckBox = new QCheckBox(QStringLiteral(" Don't show this message again. "));
    DontShowCheckBox->setObjectName(QStringLiteral("DontShowCheckBox"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(link);
    layout->addLayout(buttons);
    layout->addWidget(DontShowCheckBox);
    UseCompactLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    note->setMinimumWidth(360);

    SetStayOnTop(this, settings.StayOnTop());
    adjustSize();
    CentreOnWindow(this, mainWindow);
}

bool TXPModeDialog::dontShowAgain() const {
    return DontShowCheckBox->isChecked();
}

void TXPModeDialog::Offer(TSettingsIO_Quillane& settings, QWidget* mainWindow) {
    if (!settings.XPModePrompt()) return;
    TXPModeDialog dialog(settings, mainWindow);
    dialog.exec();
    settings.SetXPModePrompt(!dialog.dontShowAgain());
}

}  // namespace quill::gui
