#include "gui/dialogs/manual_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "config/settings_io_quillane.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/gui_resources.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {

QUrl ManualUrl() {
    EnsureGuiResources();
    return QUrl(QStringLiteral("qrc:/manual/index.html"));
}

TManualDialog::TManualDialog(const TSettingsIO_Quillane& settings, QWidget* mainWindow)
    : QDialog(mainWindow) {
    setObjectName(QStringLiteral("ManualDialog"));
    UseDesignedFont(this);
    setWindowTitle(QStringLiteral(" Quillane Help"));

    Browser = new QTextBrowser;
    Browser->setObjectName(QStringLiteral("ManualBrowser"));
    Browser->setOpenExternalLinks(true);
    Browser->setSource(ManualUrl());

    auto* close = new QPushButton(QStringLiteral(" Close "));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Browser, 1);
    layout->addLayout(buttons);

    SetStayOnTop(this, settings.StayOnTop());
    UseCompactLayout(this);
    resize(680, 560);
    CentreOnWindow(this, mainWindow);
}

void TManualDialog::showSection(const QString& anchor) {
    QUrl url = ManualUrl();
    if (!anchor.isEmpty()) url.setFragment(anchor.startsWith(QLatin1Char('#')) ? anchor.mid(1) : anchor);
    Browser->setSource(url);
}

}  // namespace quill::gui
