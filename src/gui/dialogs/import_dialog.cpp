#include "gui/dialogs/import_dialog.h"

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
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/locale_decimal.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"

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

TImportDialog::TImportDialog(TSettingsIO_Quillane& settings, TSettingsIO_User& configuration,
                             Prompter& prompter, ImportHost& host, QWidget* mainWindow)
    : QDialog(mainWindow),
      settings_(settings),
      configuration_(configuration),
      prompter_(prompter),
      host_(host),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("ImportDialog"));
    UseDesignedFont(this);
    setWindowTitle(QStringLiteral(" Import"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    // Typing, Ctrl+V included, never reaches the box: the button is the way in.
    auto* instruction = new QLabel(QStringLiteral(
        "Click Paste From Clipboard to put the import text into the edit below, then click Import."));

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

    if (settings.ShowQuillHints()) SetControlHint(ImportMemo, u"ImportText");
    updateImportButton();

    SetStayOnTop(this, settings.StayOnTop());
    UseCompactLayout(this);
    resize(kDesignedWidth, kDesignedHeight);
    RestoreDialogPlace(this, mainWindow,
                       DialogPlace{settings.ImportDialogWidth(), settings.ImportDialogHeight(),
                                   settings.ImportDialogLeft(), settings.ImportDialogTop()});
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
    const int groupsBefore = static_cast<int>(configuration_.Profiles().size());
    ImportStatus status;
    {
        PaintingLock lock(mainWindow_);
        status = ImportExportText(configuration_, pasted, LocaleDecimalSeparator());
        if (status == ImportStatus::NoGroups || status == ImportStatus::Completed) host_.importedSettings();
        const int added = static_cast<int>(configuration_.Profiles().size()) - groupsBefore;
        if (added > 0) host_.importedGroups(groupsBefore, added);
    }
    const QString message = QString::fromUtf8(ImportMessage(status).data(), ImportMessage(status).size());
    switch (status) {
        case ImportStatus::Invalid:
            prompter_.messageDialog(this, message, MessageKind::Warning, static_cast<int>(MessageButton::Ok));
            break;
        case ImportStatus::OtherVersion:
            prompter_.messageDialog(this, message, MessageKind::Information,
                                    static_cast<int>(MessageButton::Ok));
            break;
        case ImportStatus::NoGroups:
            break;
        case ImportStatus::Completed:
            prompter_.messageDialog(this, message, MessageKind::Information,
                                    static_cast<int>(MessageButton::Ok));
            accept();
            break;
    }
}

void TImportDialog::done(int result) {
    const DialogPlace place = CurrentDialogPlace(this, mainWindow_);
    settings_.SetImportDialogWidth(place.width);
    settings_.SetImportDialogHeight(place.height);
    settings_.SetImportDialogLeft(place.leftOffset);
    settings_.SetImportDialogTop(place.topOffset);
    QDialog::done(result);
}

}  // namespace quill::gui
