#include "gui/grids/groups_activate_on_editor.h"

#include <QIcon>
#include <QStyle>
#include <QToolButton>

#include "config/settings_user_types.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editors.h"

namespace quill::gui {

ActivateOnEditor::ActivateOnEditor(QWidget* parent)
    : QWidget(parent),
      combo_(new DropDownCombo(this)),
      numberEdit_(new InPlaceLineEdit(this)),
      pixelButton_(new QToolButton(this)),
      areaScanButton_(new QToolButton(this)) {
    combo_->setObjectName(QStringLiteral("InPlaceActivateOn"));
    for (std::string_view name : ActivateOnNames) {
        combo_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    SetEditorColours(combo_, kGridCellColour);
    numberEdit_->setObjectName(QStringLiteral("InPlaceActivateOnEdit"));
    numberEdit_->setMaxLength(kActivateOnNumberLength);
    numberEdit_->setValidator(new DigitsValidator(numberEdit_));
    numberEdit_->setAlignment(Qt::AlignRight);
    pixelButton_->setObjectName(QStringLiteral("InPlacePixelCoords"));
    pixelButton_->setText(kTriggerPixelsGlyph);
    pixelButton_->setIcon(QIcon(kTriggerPixelsIcon));
    areaScanButton_->setObjectName(QStringLiteral("InPlaceAreaScan"));
    areaScanButton_->setText(kAreaScanGlyph);
    areaScanButton_->setIcon(QIcon(kAreaScanIcon));
    for (QWidget* accessory : {static_cast<QWidget*>(numberEdit_), static_cast<QWidget*>(pixelButton_),
                               static_cast<QWidget*>(areaScanButton_)}) {
        accessory->hide();
    }
    setFocusProxy(combo_);
    connect(combo_, &QComboBox::activated, this, &ActivateOnEditor::kindChosen);
}

void ActivateOnEditor::showExtras(int kind, const QString& number) {
    hideExtras();
    switch (kind) {
        case aoInterval:
        case aoIdle:
            numberEdit_->load(number);
            numberEdit_->show();
            // The editor's focus goes to the number while it is shown.
            setFocusProxy(numberEdit_);
            numberEdit_->setFocus();
            // Typing replaces the number, as in every other cell editor.
            numberEdit_->selectAll();
            break;
        case aoPelColor:
            pixelButton_->show();
            break;
        case aoAreaScan:
            areaScanButton_->show();
            break;
        default:
            break;
    }
    placeExtras();
}

void ActivateOnEditor::hideExtras() {
    const bool numberHadFocus = numberEdit_->hasFocus();
    numberEdit_->hide();
    pixelButton_->hide();
    areaScanButton_->hide();
    setFocusProxy(combo_);
    if (numberHadFocus) combo_->setFocus();
}

bool ActivateOnEditor::areaScanButtonShown() const {
    return areaScanButton_->isVisibleTo(this);
}

void ActivateOnEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeExtras();
}

void ActivateOnEditor::placeExtras() {
    const int combo = comboWidth();
    combo_->setGeometry(0, 0, combo, height());
    numberEdit_->setGeometry(combo, 0, std::max(width() - combo, 0), height());
    const QRect button(width() - kCellButtonWidth, 0, kCellButtonWidth, height());
    pixelButton_->setGeometry(button);
    areaScanButton_->setGeometry(button);
}

int ActivateOnEditor::comboWidth() const {
    // Only the drop-down button of the combo shows.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4;
}

}  // namespace quill::gui
