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

    StartStopHotKeyPanel(MainWindowUi& ui, TSettingsIO_Quillane& settings, HotKeyRegistered& registered,
                         HotKeySink& windowSink, Prompter& prompter, QWidget* window);

    // The controls from the settings, without registering anything.
    void ShowSettings();
    bool RegisterStartStop();
    bool UnregisterStartStop();

    // A refused key change, put back after the change notification has finished.
    void RestoreKey(int result);

private:
    enum class Modifier { Shift, Ctrl, Alt };

    void ModifierClicked(Modifier which, QCheckBox* box);
    void KeyChanged(const QString& text);
    ReregisterResult ReregisterStartStop();
    void ShowWarnings(const HotKeyWarnings& warnings);

    MainWindowUi& ui_;
    TSettingsIO_Quillane& settings_;
    HotKeyRegistered& registered_;
    HotKeySink& windowSink_;
    Prompter& prompter_;
    QWidget* window_;
    std::string primaryHotKeyOldValue_;
};

}  // namespace quill::gui
