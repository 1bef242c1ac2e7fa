#include "gui/dialogs/export_dialog.h"

#include <algorithm>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "config/export_text.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/locale_decimal.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 256;
constexpr int kDesignedWidth = 560;
constexpr int kDesignedHeight = 360;
constexpr int kPanelMinimum = 148;
constexpr int kDesignedPanelWidth = 180;
// The Group's ID travels with its list item.
constexpr int kIdRole = Qt::UserRole;

}  // namespace

TExportDialog::TExportDialog(TSettingsIO_Quillane& settings, const TSettingsIO_User& configuration,
                             QWidget* mainWindow)
    : QDialog(mainWindow), settings_(settings), configuration_(configuration), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("ExportDialog"));
    UseDesignedFont(this);
    setWindowTitle(QStringLiteral(" Export"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* instruction =
        new QLabel(QStringLiteral("Select the required Export Groups and copy the Export Text."));

    GroupsCheckList = new QListWidget;
    GroupsCheckList->setObjectName(QStringLiteral("GroupsCheckList"));
    for (const auto& profile : configuration.Profiles()) {
        auto* item =
            new QListWidgetItem(QString::fromStdString(profile->GetDescription(false)), GroupsCheckList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(kIdRole, QString::fromStdString(profile->ID()));
    }
    if (GroupsCheckList->count() > 0) GroupsCheckList->setCurrentRow(0);
    GroupsGroupBox = new QGroupBox(QStringLiteral(" Export &Groups "));
    GroupsGroupBox->setObjectName(QStringLiteral("GroupsGroupBox"));
    (new QVBoxLayout(GroupsGroupBox))->addWidget(GroupsCheckList);

    ExportMemo = new QPlainTextEdit;
    ExportMemo->setObjectName(QStringLiteral("ExportMemo"));
    ExportMemo->setReadOnly(true);
    ExportMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CopyButton = new QPushButton(QStringLiteral(" &Copy To Clipboard "));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(exportText_)); });
    auto* textBox = new QGroupBox(QStringLiteral(" Export Text "));
    auto* textLayout = new QVBoxLayout(textBox);
    textLayout->addWidget(ExportMemo);
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(CopyButton);
    copyRow->addStretch();
    textLayout->addLayout(copyRow);

    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->addWidget(GroupsGroupBox);
    Splitter->addWidget(textBox);
    Splitter->setChildrenCollapsible(false);
    GroupsGroupBox->setMinimumWidth(kPanelMinimum);
    textBox->setMinimumWidth(kPanelMinimum);
    // Resizing the window changes the text side first.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);

    auto* close = new QPushButton(QStringLiteral(" Close "));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addWidget(Splitter, 1);
    layout->addLayout(buttons);

    if (settings.ShowQuillHints()) {
        SetControlHint(GroupsCheckList, u"ExportGroups");
        SetControlHint(ExportMemo, u"ExportText");
    }

    connect(GroupsCheckList, &QListWidget::itemChanged, this, &TExportDialog::rebuildExportText);
    rebuildExportText();

    SetStayOnTop(this, settings.StayOnTop());
    UseCompactLayout(this);
    resize(kDesignedWidth, kDesignedHeight);
    RestoreDialogPlace(this, mainWindow,
                       DialogPlace{settings.ExportDialogWidth(), settings.ExportDialogHeight(),
                                   settings.ExportDialogLeft(), settings.ExportDialogTop()});
}

void TExportDialog::rebuildExportText() {
    std::vector<std::string> ids;
    for (int row = 0; row < GroupsCheckList->count(); ++row) {
        const QListWidgetItem* item = GroupsCheckList->item(row);
        if (item->checkState() == Qt::Checked) ids.push_back(item->data(kIdRole).toString().toStdString());
    }
    exportText_ = BuildExportText(configuration_, ids, LocaleDecimalSeparator());
    ExportMemo->setPlainText(
        QString::fromStdString(exportText_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ExportMemo->selectAll();
    CopyButton->setEnabled(!exportText_.empty());
}

void TExportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (panelWidthApplied_) return;
    panelWidthApplied_ = true;
    const int stored = settings_.ExportDialogProfilesWidth();
    const int panel = stored != 0 ? stored : kDesignedPanelWidth;
    const int total = Splitter->width() - Splitter->handleWidth();
    Splitter->setSizes({panel, std::max(total - panel, kPanelMinimum)});
}

void TExportDialog::done(int result) {
    const DialogPlace place = CurrentDialogPlace(this, mainWindow_);
    settings_.SetExportDialogWidth(place.width);
    settings_.SetExportDialogHeight(place.height);
    settings_.SetExportDialogLeft(place.leftOffset);
    settings_.SetExportDialogTop(place.topOffset);
    if (panelWidthApplied_) settings_.SetExportDialogProfilesWidth(GroupsGroupBox->width());
    QDialog::done(result);
}

}  // namespace quill::gui
