#include "gui/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/form_placement.h"

namespace quill::gui {
namespace {

Rect toRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// A dialog's outer rectangle: its frame position with its own size (a dialog not yet shown
// has no frame).
QRect dialogRect(const QWidget* dialog) {
    return QRect(dialog->pos(), dialog->size());
}

}  // namespace

QRect RestoredDialogRect(const QRect& AMain, const QSize& ADesigned, const DialogPlace& AStored,
                         const QRect& AWorkArea) {
    const int width = AStored.width != 0 ? AStored.width : ADesigned.width();
    const int height = AStored.height != 0 ? AStored.height : ADesigned.height();
    const int left = AStored.leftOffset != 0 ? AMain.left() - AStored.leftOffset
                                             : AMain.left() + (AMain.width() - width) / 2;
    const int top = AStored.topOffset != 0 ? AMain.top() - AStored.topOffset
                                           : AMain.top() + (AMain.height() - height) / 2;
    return toQRect(KeepFormOnWorkArea(Rect{left, top, left + width, top + height}, toRect(AWorkArea)));
}

DialogPlace StoredDialogPlace(const QRect& AMain, const QRect& ADialog) {
    return DialogPlace{ADialog.width(), ADialog.height(), AMain.left() - ADialog.left(),
                       AMain.top() - ADialog.top()};
}

QRect WorkAreaOf(const QWidget* AWidget) {
    const QScreen* screen = AWidget ? AWidget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void RestoreDialogPlace(QWidget* ADialog, const QWidget* AMain, const DialogPlace& AStored) {
    const QRect work = WorkAreaOf(AMain ? AMain : ADialog);
    const QRect main = AMain ? AMain->frameGeometry() : work;
    const QRect placed = RestoredDialogRect(main, ADialog->size(), AStored, work);
    ADialog->resize(placed.size());
    ADialog->move(placed.topLeft());
}

DialogPlace CurrentDialogPlace(const QWidget* ADialog, const QWidget* AMain) {
    const QRect main = AMain ? AMain->frameGeometry() : WorkAreaOf(ADialog);
    return StoredDialogPlace(main, dialogRect(ADialog));
}

void CentreOnWindow(QWidget* ADialog, const QWidget* AMain) {
    const Rect work = toRect(WorkAreaOf(AMain ? AMain : ADialog));
    std::optional<Rect> over;
    if (AMain) over = toRect(AMain->frameGeometry());
    const Rect placed = KeepFormOnWorkArea(CentreForm(toRect(dialogRect(ADialog)), over, work), work);
    ADialog->move(placed.left, placed.top);
}

void SetFixedDialogBorder(QWidget* ADialog) {
    const Qt::WindowFlags kept = ADialog->windowFlags() & Qt::WindowStaysOnTopHint;
    ADialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | kept);
}

}  // namespace quill::gui
