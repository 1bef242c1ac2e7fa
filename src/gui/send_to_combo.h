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
    // AOwnCaption gives the main window's caption at the moment of the drop-down; that window
    // is never offered.
    SendToCombo(Windows& AWindows, std::function<QString()> AOwnCaption, QWidget* AParent = nullptr);

    void showPopup() override;

    // The list anew: visible windows with a title, each once (letter case ignored), sorted.
    // The typed text stays.
    void FillFromWindows();

private:
    Windows& FWindows;
    std::function<QString()> FOwnCaption;
};

}  // namespace quill::gui
