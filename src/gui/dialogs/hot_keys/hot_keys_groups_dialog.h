#pragma once

// The "Status Hot Key Groups" dialog: one status hot key's Groups to turn off, to execute and
// to turn on, its sound, its toggle option and its toggle sound. It remembers its size and its
// offset from the main window.

#include <string>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class HotKeyGroupsKind;
class Prompter;

struct HotKeyGroupsValues {
    std::string groupsOff;
    std::string groupsExec;
    std::string groupsOn;
    std::string playSound;
    std::string togglePlaySound;
    bool toggle = false;
};

class THotKeysGroupsDialog final : public QDialog {
    Q_OBJECT
public:
    // mainWindow: where the dialog's stored offset counts from.
    THotKeysGroupsDialog(QWidget* owner, TSettingsIO_Quillane& settings,
                         const TSettingsIO_User& configuration, const HotKeyGroupsValues& values,
                         Prompter& prompter, const QWidget* mainWindow);

    std::string GetGroupsOff() const;
    std::string GetGroupsExec() const;
    std::string GetGroupsOn() const;

    HotKeyGroupsKind* turnOff() const { return kinds_[0]; }
    HotKeyGroupsKind* execute() const { return kinds_[1]; }
    HotKeyGroupsKind* turnOn() const { return kinds_[2]; }

    QLineEdit* PlaySoundEdit;
    QToolButton* PlaySoundButton;
    QCheckBox* ToggleCheckBox;
    QLabel* TogglePlaySoundLabel;
    QLineEdit* TogglePlaySoundEdit;
    QToolButton* TogglePlaySoundButton;

    void done(int result) override;

private:
    void chooseWave(QLineEdit* edit);
    void updateToggleSound();

    TSettingsIO_Quillane& settings_;
    Prompter& prompter_;
    const QWidget* mainWindow_;
    HotKeyGroupsKind* kinds_[3];
};

}  // namespace quill::gui
