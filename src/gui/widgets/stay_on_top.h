#pragma once

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace quill::gui {

// Makes a window topmost or not. A window already on screen is changed in place: a modal
// dialog that were hidden and shown again would end its modal loop.
void SetStayOnTop(QWidget* window, bool onTop);

// The bottom row of the pointing dialogs: " Stay On Top " at the left, " Ok " and " Cancel "
// at the right.
struct StayOnTopRow {
    QCheckBox* stayOnTop;
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* layout;
};

// Builds the row for dialog. The box starts as onTop; ticking or unticking it (by the user or
// the program) records the state in onTop and changes the dialog at once. Ok accepts, Cancel
// rejects; okDefault makes Ok the default button, otherwise neither button takes Enter.
StayOnTopRow MakeStayOnTopRow(QDialog* dialog, bool& onTop, bool okDefault = true);

}  // namespace quill::gui
