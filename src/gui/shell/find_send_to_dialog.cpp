#include "gui/shell/find_send_to_dialog.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/send_to_picking.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kVkControl = 0x11;

}  // namespace

TFindSendToDialog::TFindSendToDialog(Windows& windows, Input& input, WindowId mainWindow, QWidget* sendToBox,
                                     std::function<void(const std::string&)> setSendTo)
    : QDialog(sendToBox ? sendToBox->window() : nullptr),
      windows_(windows),
      input_(input),
      mainWindow_(mainWindow),
      setSendTo_(std::move(setSendTo)),
      timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("FindSendToDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Find Send To"));
    // Topmost whenever it is shown.
    SetStayOnTop(this, true);
    auto* label =
        new QLabel(QStringLiteral("Move the mouse pointer to the required screen position then press and "
                                  "release the CTRL key to record "
                                  "the Send To."));
    label->setObjectName(QStringLiteral("FindLabel"));
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    UseCompactLayout(this);
    resize(300, sizeHint().height());
    if (sendToBox) move(sendToBox->mapToGlobal(QPoint(0, 0)) + QPoint(-16, 16));

    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &TFindSendToDialog::Tick);
    timer_->start();
}

void TFindSendToDialog::Tick() {
    if (inTimer_) return;
    inTimer_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{inTimer_};
    if (!input_.isKeyDown(kVkControl)) return;
    const std::optional<std::string> text = SendToTextAtPoint(windows_, input_.cursorPos(), mainWindow_);
    if (text && setSendTo_) setSendTo_(*text);
}

}  // namespace quill::gui
