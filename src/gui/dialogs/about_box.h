#pragma once

// "About...": the program's name and version.

#include <QDialog>

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

// "Version major.minor.release.build".
QString AboutVersionText();

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const TSettingsIO_Quillane& settings, QWidget* mainWindow);
};

}  // namespace quill::gui
