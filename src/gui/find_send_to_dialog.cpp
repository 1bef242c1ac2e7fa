#include "gui/find_send_to_dialog.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/send_to_picking.h"
#include "gui/dialog_placement.h"
#include "gui/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kVkControl = 0x11;

}  // namespace

TFindSendToDialog::TFindSendToDialog(Windows& AWindows, Input& AInput, WindowId AMainWindow, QWidget* ASendToBox,
                                     std::function<void(const std::string&)> ASetSendTo)
    : QDialog(ASendToBox ? ASendToBox->window() : nullptr),
      FWindows(AWindows),
      FInput(AInput),
      FMainWindow(AMainWindow),
      FSetSendTo(std::move(ASetSendTo)),
      FTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("FindSendToDialog"));
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Find Send To"));
    // Topmost whenever it is shown.
    SetStayOnTop(this, true);
    auto* label = new QLabel(QStringLiteral(
        "Move the mouse pointer to the required screen position then press and release the CTRL key to record "
        "the Send To."));
    label->setObjectName(QStringLiteral("FindLabel"));
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    resize(300, sizeHint().height());
    if (ASendToBox) move(ASendToBox->mapToGlobal(QPoint(0, 0)) + QPoint(-16, 16));

    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this, &TFindSendToDialog::Tick);
    FTimer->start();
}

void TFindSendToDialog::Tick() {
    if (FInTimer) return;
    FInTimer = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{FInTimer};
    if (!FInput.isKeyDown(kVkControl)) return;
    const std::optional<std::string> text = SendToTextAtPoint(FWindows, FInput.cursorPos(), FMainWindow);
    if (text && FSetSendTo) FSetSendTo(*text);
}

}  // namespace quill::gui
