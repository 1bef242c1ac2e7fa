#include "gui/widgets/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "common/form_placement.h"

namespace quill::gui {
namespace {

Rect toRect(const QRect& rect) {
    return Rect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
QRect toQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

// A dialog's outer rectangle: its frame position with its own size (a dialog not yet shown
// has no frame).
QRect dialogRect(const QWidget* dialog) {
    return QRect(dialog->pos(), dialog->size());
}

// A title bar and border as the usual window managers draw them.
constexpr QMargins kUsualFrame(4, 28, 4, 4);

}  // namespace

QMargins ExpectedFrameMargins(const QWidget* dialog) {
    const QWindow* window = dialog->windowHandle();
    if (window && window->isVisible() && !window->frameMargins().isNull()) return window->frameMargins();
    return kUsualFrame;
}

void FitDialogToWorkArea(QWidget* dialog, const QRect& workArea) {
    const QMargins frame = ExpectedFrameMargins(dialog);
    // KeepFormOnWorkArea leaves a pixel at the edges of a form as large as the work area.
    const QSize room = workArea.size().shrunkBy(frame) - QSize(2, 2);
    const QSize size = dialog->size().boundedTo(room);
    if (size != dialog->size()) {
        dialog->setMinimumSize(dialog->minimumSize().boundedTo(size));
        dialog->resize(size);
    }
}

void KeepDialogOnWorkArea(QWidget* dialog, const QRect& workArea) {
    FitDialogToWorkArea(dialog, workArea);
    const QMargins frame = ExpectedFrameMargins(dialog);
    const QRect outer(dialog->pos(), dialog->size().grownBy(frame));
    const Rect kept = KeepFormOnWorkArea(toRect(outer), toRect(workArea));
    dialog->move(kept.left, kept.top);
}

QRect RestoredDialogRect(const QRect& mainRect, const QSize& designed, const DialogPlace& stored,
                         const QRect& workArea) {
    const int width = stored.width != 0 ? stored.width : designed.width();
    const int height = stored.height != 0 ? stored.height : designed.height();
    const int left = stored.leftOffset != 0 ? mainRect.left() - stored.leftOffset
                                            : mainRect.left() + (mainRect.width() - width) / 2;
    const int top = stored.topOffset != 0 ? mainRect.top() - stored.topOffset
                                          : mainRect.top() + (mainRect.height() - height) / 2;
    return toQRect(KeepFormOnWorkArea(Rect{left, top, left + width, top + height}, toRect(workArea)));
}

DialogPlace StoredDialogPlace(const QRect& mainRect, const QRect& dialog) {
    return DialogPlace{dialog.width(), dialog.height(), mainRect.left() - dialog.left(),
                       mainRect.top() - dialog.top()};
}

QRect WorkAreaOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void RestoreDialogPlace(QWidget* dialog, const QWidget* mainRect, const DialogPlace& stored) {
    const QRect work = WorkAreaOf(mainRect ? mainRect : dialog);
    const QRect main = mainRect ? mainRect->frameGeometry() : work;
    const QRect placed = RestoredDialogRect(main, dialog->size(), stored, work);
    dialog->resize(placed.size());
    dialog->move(placed.topLeft());
    KeepDialogOnWorkArea(dialog, work);
}

DialogPlace CurrentDialogPlace(const QWidget* dialog, const QWidget* mainRect) {
    const QRect main = mainRect ? mainRect->frameGeometry() : WorkAreaOf(dialog);
    return StoredDialogPlace(main, dialogRect(dialog));
}

void CentreOnWindow(QWidget* dialog, const QWidget* mainRect) {
    const Rect work = toRect(WorkAreaOf(mainRect ? mainRect : dialog));
    std::optional<Rect> over;
    if (mainRect) over = toRect(mainRect->frameGeometry());
    const Rect placed = KeepFormOnWorkArea(CentreForm(toRect(dialogRect(dialog)), over, work), work);
    dialog->move(placed.left, placed.top);
    KeepDialogOnWorkArea(dialog, toQRect(work));
}

void SetFixedDialogBorder(QWidget* dialog) {
    const Qt::WindowFlags kept = dialog->windowFlags() & Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | kept);
}

}  // namespace quill::gui
