#pragma once

// The "Start / Stop Hot key" panel: shows the start/stop hot key of the application settings,
// registers it (id 0) for the main window, and puts back a change the system refuses.

#include <string>

#include <QObject>

#include "hotkeys/hot_key_registration.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class Prompter;
struct MainWindowUi;

class StartStopHotKeyPanel final : public QObject {
    Q_OBJECT
public:
    static constexpr int kStartStopId = 0;

    StartStopHotKeyPanel(MainWindowUi& AUi, TSettingsIO_Quillane& ASettings, HotKeyRegistered& ARegistered,
                         HotKeySink& AWindowSink, Prompter& APrompter, QWidget* AWindow);

    // The controls from the settings, without registering anything.
    void ShowSettings();
    bool RegisterStartStop();
    bool UnregisterStartStop();

    // A refused key change, put back after the change notification has finished.
    void RestoreKey(int AResult);

private:
    enum class Modifier { Shift, Ctrl, Alt };

    void ModifierClicked(Modifier AWhich, QCheckBox* ABox);
    void KeyChanged(const QString& AText);
    ReregisterResult ReregisterStartStop();
    void ShowWarnings(const HotKeyWarnings& AWarnings);

    MainWindowUi& FUi;
    TSettingsIO_Quillane& FSettings;
    HotKeyRegistered& FRegistered;
    HotKeySink& FWindowSink;
    Prompter& FPrompter;
    QWidget* FWindow;
    std::string FPrimaryHotKeyOldValue;
};

}  // namespace quill::gui
