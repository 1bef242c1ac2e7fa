#pragma once

// The Mouse Position dialog: records a point of the Send To window for a mouse-button Action.
// While Ctrl is held, the X and Y edits follow the pointer in the window's client coordinates.

#include <memory>
#include <optional>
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
class SendToTarget;

// The Send To window the caller found, and how to find it again.
struct MouseCoordsTarget {
    WindowId window = kNoWindow;
    std::string sendToText;
    int instanceNo = 1;
};

class TMouseCoordsDialog : public QDialog {
    Q_OBJECT
public:
    // buttonRect: the button that opened the dialog, in owner's client coordinates; the
    // dialog sits centred over owner just above it.
    TMouseCoordsDialog(QWidget* owner, const MouseCoordsTarget& sendTo, const QRect& buttonRect,
                       const TSettingsIO_Quillane& settings, Platform platform, Prompter& prompter);
    ~TMouseCoordsDialog() override;

    void setCoordinates(const QString& x, const QString& y);
    QString xText() const;
    QString yText() const;
    // The Stay On Top box, for the caller to store.
    bool stayOnTop() const { return stayOnTop_; }

    // One step of the 50 ms timer: while Ctrl is down, the edits take the pointer's position.
    void pollPointer();

    // Ok checks X, Y and the Send To window and stays open on a failure; Cancel closes at once.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool canClose();

    WindowId window_;
    std::unique_ptr<SendToTarget> target_;
    Prompter& prompter_;
    bool stayOnTop_;
    bool inTimer_ = false;

    QLineEdit* XEdit;
    QLineEdit* YEdit;
    QCheckBox* StayOnTopBox;
    QTimer* Timer;
};

// Opens the dialog over the window of `button`, just above it, with X and Y as stored; the
// accepted whole-number point, or nullopt. The Stay On Top box is stored on Ok.
std::optional<Point> PickMousePosition(QWidget* button, const MouseCoordsTarget& sendTo, const QString& x,
                                       const QString& y, TSettingsIO_Quillane& settings, Platform platform,
                                       Prompter& prompter);

}  // namespace quill::gui
