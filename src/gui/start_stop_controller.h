#pragma once

// Starting and stopping the engine from the main window and the compact view: the start/stop
// buttons, the Send To box and instance number they start with, the wait for the worker when
// sending stops, and the notification texts of both windows.

#include <cstdint>
#include <functional>

#include <QObject>

#include "platform/platform.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quill {
class TSenders;
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class CompactViewForm;
class Prompter;
class QtEngineHost;
struct MainWindowUi;

struct StartStopHooks {
    // Ends in-place editing of the grids.
    std::function<void()> endInPlaceEdit;
    // Repaints the grids (run-time status while sending, stored values otherwise).
    std::function<void()> repaintGrids;
};

class StartStopController final : public QObject {
    Q_OBJECT
public:
    StartStopController(MainWindowUi& AUi, CompactViewForm& ACompactView, const Platform& APlatform,
                        TSenders& AEngine, TSettingsIO_Quillane& ASettings, TSettingsIO_User& AConfiguration,
                        QtEngineHost& AHost, Prompter& APrompter, QWidget* AWindow, StartStopHooks AHooks);

    // The start/stop button of either window, and the start/stop hot key.
    void ActiveButtonClick();
    void StopSending(bool APlaySound);
    void RefreshActiveButton(bool ARepaintGrids);

    // The worker's calls, on the GUI thread.
    void EngineStarted() { RefreshActiveButton(true); }
    void ActionSent(std::uint32_t ACode, int AModifiers);
    void StopRequested(bool ABringToFront);

    // The configuration's Send To name and instance shown in the controls (not an edit).
    void ShowSendTo();

private:
    void SendToTextEdited(const QString& AText);
    void SendToInstanceChanged(int AValue);
    void PublishSendTo();
    void RefreshButton(QPushButton* AButton);
    void FocusSendTo();

    MainWindowUi& FUi;
    CompactViewForm& FCompactView;
    Platform FPlatform;
    TSenders& FEngine;
    TSettingsIO_Quillane& FSettings;
    TSettingsIO_User& FConfiguration;
    QtEngineHost& FHost;
    Prompter& FPrompter;
    QWidget* FWindow;
    StartStopHooks FHooks;
};

}  // namespace quill::gui
