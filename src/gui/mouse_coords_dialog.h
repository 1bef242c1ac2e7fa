#pragma once

// The Mouse Position dialog: records a point of the Send To window for a mouse-button Action.
// While Ctrl is held, the X and Y edits follow the pointer in the window's client coordinates.

#include <string>

#include <QDialog>
#include <QRect>
#include <QString>

#include "platform/platform.h"

class QCheckBox;
class QLineEdit;
class QTimer;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class Prompter;

// The Send To window the caller found, and how to find it again.
struct MouseCoordsTarget {
    WindowId window = kNoWindow;
    std::string sendToText;
    int instanceNo = 1;
};

class TMouseCoordsDialog : public QDialog {
    Q_OBJECT
public:
    // AButtonRect: the button that opened the dialog, in AOwner's client coordinates; the
    // dialog sits centred over AOwner just above it.
    TMouseCoordsDialog(QWidget* AOwner, const MouseCoordsTarget& ASendTo, const QRect& AButtonRect,
                       const TSettingsIO_Quillane& ASettings, Windows& AWindows, Input& AInput,
                       Prompter& APrompter);

    void setCoordinates(const QString& AX, const QString& AY);
    QString xText() const;
    QString yText() const;
    // The Stay On Top box, for the caller to store.
    bool stayOnTop() const { return FStayOnTop; }

    // One step of the 50 ms timer: while Ctrl is down, the edits take the pointer's position.
    void pollPointer();

    // Ok checks X, Y and the Send To window and stays open on a failure; Cancel closes at once.
    void done(int AResult) override;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    bool canClose();

    MouseCoordsTarget FSendTo;
    Windows& FWindows;
    Input& FInput;
    Prompter& FPrompter;
    bool FStayOnTop;
    bool FInTimer = false;

    QLineEdit* XEdit;
    QLineEdit* YEdit;
    QCheckBox* StayOnTopBox;
    QTimer* Timer;
};

}  // namespace quill::gui
