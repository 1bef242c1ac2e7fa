#pragma once

// The Preferences dialog: the application-wide options, loaded from the settings when it is
// created and copied back by the caller after Ok.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class Prompter;

class TPreferencesDialog : public QDialog {
    Q_OBJECT
public:
    TPreferencesDialog(const TSettingsIO_Quillane& ASettings, Prompter& APrompter, QWidget* AMainWindow);

    // The values of the controls into the settings they show.
    void CopyToSettings(TSettingsIO_Quillane& ASettings) const;

    // Ok checks the sound files and the port and stays open on a failure; Cancel closes at once.
    void done(int AResult) override;

private:
    void loadFrom(const TSettingsIO_Quillane& ASettings);
    void chooseWaveFile(QLineEdit* AEdit);
    bool canClose();

    Prompter& FPrompter;

    QCheckBox* UpdateCheckBox;
    QCheckBox* NotificationCheckBox;
    QCheckBox* StopOnNoSendToCheckBox;
    QLineEdit* StartSoundEdit;
    QPushButton* StartSoundButton;
    QLineEdit* StopSoundEdit;
    QPushButton* StopSoundButton;
    QCheckBox* PlaySoundsCheckBox;
    QLineEdit* UserNameEdit;
    QLineEdit* PasswordEdit;
    QLineEdit* ServerEdit;
    QLineEdit* PortEdit;
    QCheckBox* AuthenticateCheckBox;
};

}  // namespace quill::gui
