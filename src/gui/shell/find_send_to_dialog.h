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
    // sendToBox is the main window's Send To box: the dialog opens beside it.
    TFindSendToDialog(Windows& windows, Input& input, WindowId mainWindow, QWidget* sendToBox,
                      std::function<void(const std::string&)> setSendTo);

    // One look at the pointer and the Ctrl key, as the 100 ms timer takes it.
    void Tick();

private:
    Windows& windows_;
    Input& input_;
    WindowId mainWindow_;
    std::function<void(const std::string&)> setSendTo_;
    QTimer* timer_;
    bool inTimer_ = false;
};

}  // namespace quill::gui
