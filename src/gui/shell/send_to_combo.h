#pragma once

// The Send To box: an editable combo whose list is filled with the titles of the open windows
// each time it drops down.

#include <functional>
#include <string>

#include <QComboBox>

#include "platform/platform.h"

namespace quill::gui {

class SendToCombo final : public QComboBox {
    Q_OBJECT
public:
    // ownCaption gives the main window's caption at the moment of the drop-down; that window
    // is never offered.
    SendToCombo(Windows& windows, std::function<QString()> ownCaption, QWidget* parent = nullptr);

    void showPopup() override;

    // The list anew: visible windows with a title, each once (letter case ignored), sorted.
    // The typed text stays.
    void FillFromWindows();

private:
    Windows& windows_;
    std::function<QString()> ownCaption_;
};

}  // namespace quill::gui
