#pragma once

// " Find Send To": the user points at a window and presses Ctrl; the Send To box then names
// that window (and the child under the pointer, by its number).

#include <functional>
#include <string>

#include <QDialog>

#include "platform/platform.h"

class QTimer;

namespace quill::gui {

class TFindSendToDialog final : public QDialog {
    Q_OBJECT
public:
    // ASendToBox is the main window's Send To box: the dialog opens beside it.
    TFindSendToDialog(Windows& AWindows, Input& AInput, WindowId AMainWindow, QWidget* ASendToBox,
                      std::function<void(const std::string&)> ASetSendTo);

    // One look at the pointer and the Ctrl key, as the 100 ms timer takes it.
    void Tick();

private:
    Windows& FWindows;
    Input& FInput;
    WindowId FMainWindow;
    std::function<void(const std::string&)> FSetSendTo;
    QTimer* FTimer;
    bool FInTimer = false;
};

}  // namespace quill::gui
