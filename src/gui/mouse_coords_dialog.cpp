#include "gui/mouse_coords_dialog.h"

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
#include "engine/send_to_lookup.h"
#include "gui/control_hints.h"
#include "gui/dialog_placement.h"
#include "gui/prompter.h"
#include "gui/stay_on_top.h"
#include "gui/typed_char_filter.h"

namespace quill::gui {
namespace {

constexpr int kVkControl = 0x11;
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

TMouseCoordsDialog::TMouseCoordsDialog(QWidget* AOwner, const MouseCoordsTarget& ASendTo,
                                       const QRect& AButtonRect, const TSettingsIO_Quillane& ASettings,
                                       Windows& AWindows, Input& AInput, Prompter& APrompter)
    : QDialog(AOwner),
      FSendTo(ASendTo),
      FWindows(AWindows),
      FInput(AInput),
      FPrompter(APrompter),
      FStayOnTop(ASettings.StayOnTopMouseCoords()) {
    setObjectName(QStringLiteral("MouseCoordsDialog"));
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

    StayOnTopBox = new QCheckBox(QStringLiteral(" Stay On Top "));
    StayOnTopBox->setObjectName(QStringLiteral("StayOnTop"));
    StayOnTopBox->setChecked(FStayOnTop);
    connect(StayOnTopBox, &QCheckBox::toggled, this, [this](bool on) {
        FStayOnTop = on;
        SetStayOnTop(this, on);
    });

    auto* ok = new QPushButton(QStringLiteral(" Ok "));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral(" Cancel "));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StayOnTopBox);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(coordinates);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (ASettings.ShowQuillHints()) {
        SetControlHint(XEdit, u"MousePositionX");
        SetControlHint(YEdit, u"MousePositionY");
        SetControlHint(StayOnTopBox, u"StayOnTop");
    }

    Timer = new QTimer(this);
    Timer->setInterval(kPollInterval);
    connect(Timer, &QTimer::timeout, this, &TMouseCoordsDialog::pollPointer);

    SetStayOnTop(this, FStayOnTop);
    adjustSize();
    // Centred over the owner, just above the button that opened the dialog.
    if (AOwner) {
        const QRect owner = AOwner->frameGeometry();
        const int buttonTop = AOwner->mapToGlobal(AButtonRect.topLeft()).y();
        move(owner.left() + (owner.width() - width()) / 2, buttonTop - height() - 8);
    }
}

void TMouseCoordsDialog::setCoordinates(const QString& AX, const QString& AY) {
    XEdit->setText(AX);
    YEdit->setText(AY);
}

QString TMouseCoordsDialog::xText() const {
    return XEdit->text();
}
QString TMouseCoordsDialog::yText() const {
    return YEdit->text();
}

void TMouseCoordsDialog::pollPointer() {
    if (FInTimer) return;
    FInTimer = true;
    if (FInput.isKeyDown(kVkControl)) {
        // Looked up anew each time: the target may have been closed and opened again.
        const WindowId window = FindSendToWindow(FWindows, FSendTo.sendToText, FSendTo.instanceNo, false);
        if (window != kNoWindow) {
            const Point client = FWindows.screenToClient(window, FInput.cursorPos());
            XEdit->setText(QString::number(client.x));
            YEdit->setText(QString::number(client.y));
        }
    }
    FInTimer = false;
}

bool TMouseCoordsDialog::canClose() {
    for (QLineEdit* edit : {XEdit, YEdit}) {
        if (!TryStrToInt(edit->text().toStdString())) {
            const std::string message = FormatMessage("%s is not a number.", {edit->text().toStdString()});
            ShowMessageAndFocus(FPrompter, this, QString::fromStdString(message), MessageKind::Warning, edit);
            return false;
        }
    }
    if (!FWindows.isWindow(FSendTo.window)) {
        ShowMessageAndFocus(FPrompter, this, QStringLiteral("Send To not found."), MessageKind::Warning,
                            nullptr);
        return false;
    }
    return true;
}

void TMouseCoordsDialog::done(int AResult) {
    if (AResult == QDialog::Accepted && !canClose()) return;
    QDialog::done(AResult);
}

void TMouseCoordsDialog::showEvent(QShowEvent* AEvent) {
    QDialog::showEvent(AEvent);
    Timer->start();
}

void TMouseCoordsDialog::hideEvent(QHideEvent* AEvent) {
    Timer->stop();
    QDialog::hideEvent(AEvent);
}

}  // namespace quill::gui
