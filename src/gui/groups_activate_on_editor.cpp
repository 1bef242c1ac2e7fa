#include "gui/groups_activate_on_editor.h"

#include <QStyle>
#include <QToolButton>

#include "config/settings_user_types.h"
#include "gui/grid_cell_painter.h"
#include "gui/grid_editors.h"

namespace quill::gui {

ActivateOnEditor::ActivateOnEditor(QWidget* AParent)
    : QWidget(AParent),
      FCombo(new DropDownCombo(this)),
      FNumberEdit(new InPlaceLineEdit(this)),
      FPixelButton(new QToolButton(this)),
      FAreaScanButton(new QToolButton(this)) {
    FCombo->setObjectName(QStringLiteral("InPlaceActivateOn"));
    for (std::string_view name : ActivateOnNames) {
        FCombo->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    SetEditorColours(FCombo, kGridCellColour);
    FNumberEdit->setObjectName(QStringLiteral("InPlaceActivateOnEdit"));
    FNumberEdit->setMaxLength(kActivateOnNumberLength);
    FNumberEdit->setValidator(new DigitsValidator(FNumberEdit));
    FNumberEdit->setAlignment(Qt::AlignRight);
    FPixelButton->setObjectName(QStringLiteral("InPlacePixelCoords"));
    FPixelButton->setText(kTriggerPixelsGlyph);
    FAreaScanButton->setObjectName(QStringLiteral("InPlaceAreaScan"));
    FAreaScanButton->setText(kAreaScanGlyph);
    for (QWidget* accessory : {static_cast<QWidget*>(FNumberEdit), static_cast<QWidget*>(FPixelButton),
                               static_cast<QWidget*>(FAreaScanButton)}) {
        accessory->hide();
    }
    setFocusProxy(FCombo);
    connect(FCombo, &QComboBox::activated, this, &ActivateOnEditor::kindChosen);
}

void ActivateOnEditor::showExtras(int AKind, const QString& ANumber) {
    hideExtras();
    switch (AKind) {
        case aoInterval:
        case aoIdle:
            FNumberEdit->load(ANumber);
            FNumberEdit->show();
            // The editor's focus goes to the number while it is shown.
            setFocusProxy(FNumberEdit);
            FNumberEdit->setFocus();
            break;
        case aoPelColor:
            FPixelButton->show();
            break;
        case aoAreaScan:
            FAreaScanButton->show();
            break;
        default:
            break;
    }
    placeExtras();
}

void ActivateOnEditor::hideExtras() {
    const bool numberHadFocus = FNumberEdit->hasFocus();
    FNumberEdit->hide();
    FPixelButton->hide();
    FAreaScanButton->hide();
    setFocusProxy(FCombo);
    if (numberHadFocus) FCombo->setFocus();
}

bool ActivateOnEditor::areaScanButtonShown() const {
    return FAreaScanButton->isVisibleTo(this);
}

void ActivateOnEditor::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    placeExtras();
}

void ActivateOnEditor::placeExtras() {
    const int combo = comboWidth();
    FCombo->setGeometry(0, 0, combo, height());
    FNumberEdit->setGeometry(combo, 0, std::max(width() - combo, 0), height());
    const QRect button(width() - kCellButtonWidth, 0, kCellButtonWidth, height());
    FPixelButton->setGeometry(button);
    FAreaScanButton->setGeometry(button);
}

int ActivateOnEditor::comboWidth() const {
    // Only the drop-down button of the combo shows.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4;
}

}  // namespace quill::gui
