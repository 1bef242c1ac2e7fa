#pragma once

// Where dialogs open. The larger dialogs remember their size and their offset from the main
// window: an offset d puts the dialog at the main window's left (top) minus d, and 0 means no
// stored place, so the dialog is centred over the main window on that axis. Every dialog ends
// up on the work area.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace quill::gui {

struct DialogPlace {
    int width = 0;
    int height = 0;
    int leftOffset = 0;
    int topOffset = 0;
};

// The rectangle a dialog of designed size opens in over the main window main.
QRect RestoredDialogRect(const QRect& main, const QSize& designed, const DialogPlace& stored,
                         const QRect& workArea);
// What a dialog at dialog stores when it closes.
DialogPlace StoredDialogPlace(const QRect& main, const QRect& dialog);

// The same on widgets: the main window's frame and the dialog's size.
void RestoreDialogPlace(QWidget* dialog, const QWidget* main, const DialogPlace& stored);
DialogPlace CurrentDialogPlace(const QWidget* dialog, const QWidget* main);

// Centres the dialog over the main window (over the work area without one), then keeps it
// on the work area.
void CentreOnWindow(QWidget* dialog, const QWidget* main);

// A fixed-size dialog's border: a title and a close button, no minimise or maximise button
// (window managers offer those to any dialog that does not say otherwise).
void SetFixedDialogBorder(QWidget* dialog);

// The frame a window manager puts around the dialog: the platform's once the window has one,
// else a usual title bar and border, so that a dialog placed before it is shown keeps its
// buttons on the screen.
QMargins ExpectedFrameMargins(const QWidget* dialog);

// Shrinks a window larger than the work area, frame included, to fit it (its least size with
// it), where it is.
void FitDialogToWorkArea(QWidget* dialog, const QRect& workArea);

// Fits a dialog to the work area, then moves it onto the work area with its frame.
void KeepDialogOnWorkArea(QWidget* dialog, const QRect& workArea);

// The work area of the screen the widget is on (the primary screen's for none).
QRect WorkAreaOf(const QWidget* widget);

}  // namespace quill::gui
