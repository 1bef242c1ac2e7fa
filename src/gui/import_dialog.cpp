#include "gui/import_dialog.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/unicode_text.h"
#include "config/export_text.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/control_hints.h"
#include "gui/dialog_placement.h"
#include "gui/locale_decimal.h"
#include "gui/prompter.h"
#include "gui/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 256;
constexpr int kDesignedWidth = 480;
constexpr int kDesignedHeight = 320;

// The main window is not repainted while Groups are added one by one.
class PaintingLock {
public:
    explicit PaintingLock(QWidget* window) : window_(window) {
        if (window_) window_->setUpdatesEnabled(false);
    }
    ~PaintingLock() {
        if (window_) window_->setUpdatesEnabled(true);
    }
    PaintingLock(const PaintingLock&) = delete;
    PaintingLock& operator=(const PaintingLock&) = delete;

private:
    QWidget* window_;
};

}  // namespace

TImportDialog::TImportDialog(TSettingsIO_Quillane& ASettings, TSettingsIO_User& AConfiguration,
                             Prompter& APrompter, ImportHost& AHost, QWidget* AMainWindow)
    : QDialog(AMainWindow),
      FSettings(ASettings),
      FConfiguration(AConfiguration),
      FPrompter(APrompter),
      FHost(AHost),
      FMainWindow(AMainWindow) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral(" Import"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* instruction = new QLabel(QStringLiteral("Paste import text into the edit below and click Import."));

    // Typing is refused: the text only comes from the clipboard.
    ImportMemo = new QPlainTextEdit;
    ImportMemo->setObjectName(QStringLiteral("ImportMemo"));
    ImportMemo->setReadOnly(true);
    ImportMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ImportMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(ImportMemo, &QPlainTextEdit::textChanged, this, &TImportDialog::updateImportButton);

    auto* paste = new QPushButton(QStringLiteral(" &Paste From Clipboard "));
    paste->setObjectName(QStringLiteral("PasteButton"));
    connect(paste, &QPushButton::clicked, this, &TImportDialog::pasteFromClipboard);
    ImportButton = new QPushButton(QStringLiteral(" &Import "));
    ImportButton->setObjectName(QStringLiteral("ImportButton"));
    connect(ImportButton, &QPushButton::clicked, this, &TImportDialog::runImport);
    auto* textBox = new QGroupBox(QStringLiteral(" Import Text "));
    auto* textLayout = new QVBoxLayout(textBox);
    textLayout->addWidget(ImportMemo);
    auto* textButtons = new QHBoxLayout;
    textButtons->addWidget(paste);
    textButtons->addWidget(ImportButton);
    textButtons->addStretch();
    textLayout->addLayout(textButtons);

    auto* close = new QPushButton(QStringLiteral(" Close "));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addWidget(textBox, 1);
    layout->addLayout(buttons);

    if (ASettings.ShowQuillHints()) SetControlHint(ImportMemo, u"ImportText");
    updateImportButton();

    SetStayOnTop(this, ASettings.StayOnTop());
    resize(kDesignedWidth, kDesignedHeight);
    RestoreDialogPlace(this, AMainWindow,
                       DialogPlace{ASettings.ImportDialogWidth(), ASettings.ImportDialogHeight(),
                                   ASettings.ImportDialogLeft(), ASettings.ImportDialogTop()});
}

QString TImportDialog::importText() const {
    return ImportMemo->toPlainText();
}

void TImportDialog::pasteFromClipboard() {
    ImportMemo->setPlainText(QGuiApplication::clipboard()->text());
}

void TImportDialog::updateImportButton() {
    ImportButton->setEnabled(!TrimBlanks(ImportMemo->toPlainText().toStdString()).empty());
}

void TImportDialog::runImport() {
    const std::string pasted = ImportMemo->toPlainText().toStdString();
    const int groupsBefore = static_cast<int>(FConfiguration.Profiles().size());
    ImportStatus status;
    {
        PaintingLock lock(FMainWindow);
        status = ImportExportText(FConfiguration, pasted, LocaleDecimalSeparator());
        if (status == ImportStatus::NoGroups || status == ImportStatus::Completed) FHost.importedSettings();
        const int added = static_cast<int>(FConfiguration.Profiles().size()) - groupsBefore;
        if (added > 0) FHost.importedGroups(groupsBefore, added);
    }
    const QString message = QString::fromUtf8(ImportMessage(status).data(), ImportMessage(status).size());
    switch (status) {
        case ImportStatus::Invalid:
            FPrompter.messageDialog(this, message, MessageKind::Warning, static_cast<int>(MessageButton::Ok));
            break;
        case ImportStatus::OtherVersion:
            FPrompter.messageDialog(this, message, MessageKind::Information,
                                    static_cast<int>(MessageButton::Ok));
            break;
        case ImportStatus::NoGroups:
            break;
        case ImportStatus::Completed:
            FPrompter.messageDialog(this, message, MessageKind::Information,
                                    static_cast<int>(MessageButton::Ok));
            accept();
            break;
    }
}

void TImportDialog::done(int AResult) {
    const DialogPlace place = CurrentDialogPlace(this, FMainWindow);
    FSettings.SetImportDialogWidth(place.width);
    FSettings.SetImportDialogHeight(place.height);
    FSettings.SetImportDialogLeft(place.leftOffset);
    FSettings.SetImportDialogTop(place.topOffset);
    QDialog::done(AResult);
}

}  // namespace quill::gui
