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
    StartStopController(MainWindowUi& ui, CompactViewForm& compactView, const Platform& platform,
                        TSenders& engine, TSettingsIO_Quillane& settings, TSettingsIO_User& configuration,
                        QtEngineHost& host, Prompter& prompter, QWidget* window, StartStopHooks hooks);

    // The start/stop button of either window, and the start/stop hot key.
    void ActiveButtonClick();
    void StopSending(bool playSound);
    void RefreshActiveButton(bool repaintGrids);

    // The worker's calls, on the GUI thread.
    void EngineStarted() { RefreshActiveButton(true); }
    void ActionSent(std::uint32_t code, int modifiers);
    void StopRequested(bool bringToFront);
    // Firings are skipped while the Send To window is not in front: the notification says so,
    // dimmed, until the next sent code replaces it.
    void WaitingForActiveWindow();

    // The configuration's Send To name and instance shown in the controls (not an edit).
    void ShowSendTo();

private:
    void SendToTextEdited(const QString& text);
    void SendToInstanceChanged(int value);
    void PublishSendTo();
    void RefreshButton(QPushButton* button);
    void FocusSendTo();
    void ClearNotifications();
    // A line in grey that the next sent Action clears.
    void ShowWaiting(const QString& text);
    void ShowUnsetTriggerPixels();

    MainWindowUi& ui_;
    CompactViewForm& compactView_;
    Platform platform_;
    TSenders& engine_;
    TSettingsIO_Quillane& settings_;
    TSettingsIO_User& configuration_;
    QtEngineHost& host_;
    Prompter& prompter_;
    QWidget* window_;
    StartStopHooks hooks_;
    bool waiting_ = false;
};

}  // namespace quill::gui
