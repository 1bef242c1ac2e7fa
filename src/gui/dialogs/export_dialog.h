#pragma once

// The Export dialog: the ticked Groups of the configuration as one export text, to copy to the
// clipboard. It remembers its size, its offset from the main window and the width of its
// Groups panel.

#include <string>

#include <QDialog>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class TExportDialog : public QDialog {
    Q_OBJECT
public:
    TExportDialog(TSettingsIO_Quillane& settings, const TSettingsIO_User& configuration, QWidget* mainWindow);

    // The export text of the ticked Groups (lines joined by CR LF); empty when none is ticked.
    const std::string& exportText() const { return exportText_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildExportText();

    TSettingsIO_Quillane& settings_;
    const TSettingsIO_User& configuration_;
    QWidget* mainWindow_;
    std::string exportText_;
    bool panelWidthApplied_ = false;

    QSplitter* Splitter;
    QGroupBox* GroupsGroupBox;
    QListWidget* GroupsCheckList;
    QPlainTextEdit* ExportMemo;
    QPushButton* CopyButton;
};

}  // namespace quill::gui
