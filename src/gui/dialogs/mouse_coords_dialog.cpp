#include "gui/dialogs/mouse_coords_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/int_parse.h"
#include "config/message_format.h"
#include "config/settings_io_quillane.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/pointing/send_to_target.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"
#include "gui/widgets/typed_char_filter.h"

namespace quill::gui {
namespace {

constexpr int kPollInterval = 50;

QLineEdit* coordinateEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(6);
    AcceptTypedChars(edit, QStringLiteral("0123456789-"));
    return edit;
}

}  // namespace

TMouseCoordsDialog::TMouseCoordsDialog(QWidget* ownerWidget, const MouseCoordsTarget& sendTo,
                                       const QRect& buttonRect, const TSettingsIO_Quillane& settings,
                                       Platform platform, Prompter& prompter)
    : QDialog(ownerWidget),
      window_(sendTo.window),
      target_(std::make_unique<SendToTarget>(platform, sendTo.sendToText, sendTo.instanceNo)),
      prompter_(prompter),
      stayOnTop_(settings.StayOnTopMouseCoords()) {
    setObjectName(QStringLiteral("MouseCoordsDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Mouse Position "));

    auto* info = new QLabel(QStringLiteral(
        "Move the mouse pointer to the required screen position then press and release the CTRL key to "
        "record the X and Y coordinates."));
    info->setWordWrap(true);

    XEdit = coordinateEdit("XEdit");
    YEdit = coordinateEdit("YEdit");
    auto* coordinates = new QGroupBox(QStringLiteral(" Coordinates "));
    auto* realTime =
        new QLabel(QStringLiteral("To use the real-time mouse X/Y coordinates specify a value of -1."));
    realTime->setWordWrap(true);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&X : "), XEdit);
    fields->addRow(QStringLiteral("&Y : "), YEdit);
    auto* boxLayout = new QVBoxLayout(coordinates);
    boxLayout->addWidget(realTime);
    boxLayout->addLayout(fields);

    const StayOnTopRow buttons = MakeStayOnTopRow(this, stayOnTop_);
    StayOnTopBox = buttons.stayOnTop;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(coordinates);
    layout->addLayout(buttons.layout);
    UseCompactLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (settings.ShowQuillHints()) {
        SetControlHint(XEdit, u"MousePositionX");
        SetControlHint(YEdit, u"MousePositionY");
        SetControlHint(StayOnTopBox, u"StayOnTop");
    }

    Timer = new QTimer(this);
    Timer->setInterval(kPollInterval);
    connect(Timer, &QTimer::timeout, this, &TMouseCoordsDialog::pollPointer);

    SetStayOnTop(this, stayOnTop_);
    adjustSize();
    // Centred over the owner, just above the button that opened the dialog.
    if (ownerWidget) {
        const QRect owner = ownerWidget->frameGeometry();
        const int buttonTop = ownerWidget->mapToGlobal(buttonRect.topLeft()).y();
        move(owner.left() + (owner.width() - width()) / 2, buttonTop - height() - 8);
    }
}

TMouseCoordsDialog::~TMouseCoordsDialog() = default;

void TMouseCoordsDialog::setCoordinates(const QString& x, const QString& y) {
    XEdit->setText(x);
    YEdit->setText(y);
}

QString TMouseCoordsDialog::xText() const {
    return XEdit->text();
}
QString TMouseCoordsDialog::yText() const {
    return YEdit->text();
}

void TMouseCoordsDialog::pollPointer() {
    if (inTimer_) return;
    inTimer_ = true;
    if (const std::optional<CtrlPointing> pointing = ReadCtrlPointing(target_->platform().input, *this)) {
        if (const std::optional<Point> client = target_->screenToClient(pointing->screen)) {
            XEdit->setText(QString::number(client->x));
            YEdit->setText(QString::number(client->y));
        }
    }
    inTimer_ = false;
}

bool TMouseCoordsDialog::canClose() {
    for (QLineEdit* edit : {XEdit, YEdit}) {
        if (!TryStrToInt(edit->text().toStdString())) {
            const std::string message = FormatMessage("%s is not a number.", {edit->text().toStdString()});
            ShowMessageAndFocus(prompter_, this, QString::fromStdString(message), MessageKind::Warning, edit);
            return false;
        }
    }
    if (!target_->platform().windows.isWindow(window_)) {
        ShowMessageAndFocus(prompter_, this, QStringLiteral("Send To not found."), MessageKind::Warning,
                            nullptr);
        return false;
    }
    return true;
}

void TMouseCoordsDialog::done(int result) {
    if (result == QDialog::Accepted && !canClose()) return;
    QDialog::done(result);
}

void TMouseCoordsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Timer->start();
}

void TMouseCoordsDialog::hideEvent(QHideEvent* event) {
    Timer->stop();
    QDialog::hideEvent(event);
}

std::optional<Point> PickMousePosition(QWidget* button, const MouseCoordsTarget& sendTo, const QString& x,
                                       const QString& y, TSettingsIO_Quillane& settings, Platform platform,
                                       Prompter& prompter) {
    QWidget* owner = button->window();
    const QRect buttonRect(button->mapTo(owner, QPoint(0, 0)), button->size());
    TMouseCoordsDialog dialog(owner, sendTo, buttonRect, settings, platform, prompter);
    dialog.setCoordinates(x, y);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    settings.SetStayOnTopMouseCoords(dialog.stayOnTop());
    bool xOk = false;
    bool yOk = false;
    const Point picked{dialog.xText().toInt(&xOk), dialog.yText().toInt(&yOk)};
    // Ok accepts whole numbers only; anything else stores nothing.
    if (!xOk || !yOk) return std::nullopt;
    return picked;
}

}  // namespace quill::gui
