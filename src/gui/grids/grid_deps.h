#pragma once

// What the Groups and Actions panels are made with. Everything is owned by the main window
// and outlives the panels.

#include <functional>
#include <optional>

#include <QRect>
#include <QString>

#include "platform/platform.h"

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

class QWidget;

namespace quill::gui {

class GridEngineState;
class Prompter;

// A mouse-button Action's point: the button that asks, the Send To window and the stored X and Y.
struct MousePositionRequest {
    QWidget* button = nullptr;
    WindowId window = kNoWindow;
    QString x;
    QString y;
};

// The editors a Group cell opens in their own dialog: while one is not given, its button stays
// disabled and says so. Each gets the index of the Group to edit.
struct GridDialogOpeners {
    // button: the Trigger Pixel(s) button in its window's coordinates, for placing the dialog.
    std::function<void(int profileIdx, const QRect& button)> triggerPixels;
    std::function<void(int profileIdx)> areaScan;
    std::function<void()> statusHotKeys;
    // The Mouse Position dialog: the accepted point in client coordinates, nullopt if cancelled.
    std::function<std::optional<Point>(const MousePositionRequest&)> mousePosition;
};

struct GridDeps {
    TSettingsIO_User& configuration;
    TSettingsIO_Quillane& settings;
    const GridEngineState& engine;
    Prompter& prompter;
    Platform platform;
    // The owner's StopSending(False). Every command that changes the lists or the layout calls
    // it first and then ends the in-place editing of both grids, which the panels own; a row
    // move keeps its editor, and the loop delay only stops.
    std::function<void()> stopSending;
    // The owner's RestoreSendToWindow: the Send To window, restored when minimised, or
    // kNoWindow once the owner has told the user why not.
    std::function<WindowId()> restoreSendToWindow;
    GridDialogOpeners dialogs;
};

}  // namespace quill::gui
