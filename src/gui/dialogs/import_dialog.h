#pragma once

// The Import dialog: a pasted export text is checked and its status hot keys and Groups are
// added to the configuration. The main window, as the ImportHost, shows the result.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class Prompter;

class ImportHost {
public:
    virtual ~ImportHost() = default;
    // The configuration's status hot keys took the imported ones: show the "When Started"
    // controls from the configuration again.
    virtual void importedSettings() = 0;
    // count Groups with their Actions were appended from index firstIndex: show them and
    // select the last, without starting in-place editing.
    virtual void importedGroups(int firstIndex, int count) = 0;
};

class TImportDialog : public QDialog {
    Q_OBJECT
public:
    TImportDialog(TSettingsIO_Quillane& settings, TSettingsIO_User& configuration, Prompter& prompter,
                  ImportHost& host, QWidget* mainWindow);

    QString importText() const;

    // " &Paste From Clipboard ": the clipboard's text replaces the import text.
    void pasteFromClipboard();
    // " &Import ": closes the dialog after "Import completed.".
    void runImport();

    void done(int result) override;

private:
    void updateImportButton();

    TSettingsIO_Quillane& settings_;
    TSettingsIO_User& configuration_;
    Prompter& prompter_;
    ImportHost& host_;
    QWidget* mainWindow_;

    QPlainTextEdit* ImportMemo;
    QPushButton* ImportButton;
};

}  // namespace quill::gui
