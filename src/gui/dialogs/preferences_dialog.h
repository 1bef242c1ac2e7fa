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
    TPreferencesDialog(const TSettingsIO_Quillane& settings, Prompter& prompter, QWidget* mainWindow);

    // The values of the controls into the settings they show.
    void CopyToSettings(TSettingsIO_Quillane& settings) const;

    // Ok checks the sound files and the port and stays open on a failure; Cancel closes at once.
    void done(int result) override;

private:
    void loadFrom(const TSettingsIO_Quillane& settings);
    void chooseWaveFile(QLineEdit* edit);
    bool canClose();

    Prompter& prompter_;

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
