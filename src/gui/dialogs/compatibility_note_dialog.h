#pragma once

// The compatibility note: advises running the program in a compatibility mode, with a link to
// a page that explains how, and a box to stop offering the note.

#include <QDialog>

class QCheckBox;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class TXPModeDialog : public QDialog {
    Q_OBJECT
public:
    TXPModeDialog(const TSettingsIO_Quillane& settings, QWidget* mainWindow);

    bool dontShowAgain() const;

    // Shows the note modally while the XPModePrompt setting is on, then stores the inverted
    // state of its "Don't show" box in that setting.
    static void Offer(TSettingsIO_Quillane& settings, QWidget* mainWindow);

private:
    QCheckBox* DontShowCheckBox;
};

}  // namespace quill::gui
