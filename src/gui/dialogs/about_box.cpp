#include "gui/dialogs/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/program_version.h"
#include "config/settings_io_quillane.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/gui_resources.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {

QString AboutVersionText() {
    return QStringLiteral("Version %1").arg(QString::fromStdString(GetProgramVersion()));
}

TAboutBox::TAboutBox(const TSettingsIO_Quillane& settings, QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("AboutBox"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" About Quillane"));

    EnsureGuiResources();
    auto* icon = new QLabel;
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/quillane.png"))
                        .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* name = new QLabel(QStringLiteral("<b>Quillane</b>"));
    auto* version = new QLabel(AboutVersionText());
    version->setObjectName(QStringLiteral("VersionLabel"));
    auto* purpose = new QLabel(
        QStringLiteral("Presses keys and mouse buttons in another window when its colours say so."));
    purpose->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addWidget(purpose);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* ok = new QPushButton(QStringLiteral(" Ok "));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    UseCompactLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    purpose->setMinimumWidth(260);

    SetStayOnTop(this, settings.StayOnTop());
    adjustSize();
    CentreOnWindow(this, mainWindow);
}

}  // namespace quill::gui
