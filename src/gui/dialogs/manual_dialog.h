#pragma once

// "Help Topics": the user manual built into the program, shown in a window of its own.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

// Where the built-in manual lives.
QUrl ManualUrl();

class TManualDialog : public QDialog {
    Q_OBJECT
public:
    TManualDialog(const TSettingsIO_Quillane& settings, QWidget* mainWindow);

    // Shows the manual at a section ("#sending-methods"); empty for the start.
    void showSection(const QString& anchor);

private:
    QTextBrowser* Browser;
};

}  // namespace quill::gui
