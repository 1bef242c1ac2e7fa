#include "gui/grids/actions_perform_editor.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QToolButton>

#include "common/key_names.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editors.h"

namespace quill::gui {

PerformEditor::PerformEditor(QWidget* parent)
    : QWidget(parent),
      combo_(new DropDownCombo(this)),
      lineEdit_(new InPlaceLineEdit),
      mouseCoordsButton_(new QToolButton(this)),
      playSoundButton_(new QToolButton(this)) {
    combo_->setObjectName(QStringLiteral("InPlaceSend"));
    combo_->setEditable(true);
    combo_->setLineEdit(lineEdit_);
    combo_->setCompleter(nullptr);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(kPerformVisibleItems);
    SetEditorColours(combo_, kGridCellColour);
    mouseCoordsButton_->setObjectName(QStringLiteral("InPlaceMouseCoords"));
    mouseCoordsButton_->setText(kMouseCoordsGlyph);
    mouseCoordsButton_->setIcon(QIcon(kMouseCoordsIcon));
    playSoundButton_->setObjectName(QStringLiteral("InPlacePlaySound"));
    playSoundButton_->setText(kPlaySoundGlyph);
    playSoundButton_->setIcon(QIcon(kPlaySoundIcon));
    mouseCoordsButton_->hide();
    playSoundButton_->hide();
    setFocusProxy(combo_);
    connect(lineEdit_, &InPlaceLineEdit::userChanged, this, &PerformEditor::keysChanged);
    connect(combo_, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!loading_) emit keysChanged(text);
    });
}

void PerformEditor::load(const QString& keysText) {
    loading_ = true;
    lineEdit_->load(keysText);
    loading_ = false;
}

void PerformEditor::setEntries(const QStringList& entries) {
    loading_ = true;
    const QString text = lineEdit_->text();
    {
        const QSignalBlocker block(combo_);
        combo_->clear();
        combo_->addItems(entries);
        combo_->setCurrentIndex(-1);
    }
    if (lineEdit_->text() != text) lineEdit_->load(text);
    loading_ = false;
}

void PerformEditor::showButtons(const QString& keysText) {
    const int button = PerformButtonFor(keysText);
    mouseCoordsButton_->setVisible(button == 1);
    playSoundButton_->setVisible(button == 2);
    place();
}

void PerformEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void PerformEditor::place() {
    const bool button = !mouseCoordsButton_->isHidden() || !playSoundButton_->isHidden();
    // A shown button takes its width from the combo's right end.
    const int combo = button ? std::max(width() - kCellButtonWidth, 0) : width();
    combo_->setGeometry(0, 0, combo, height());
    const QRect right(combo, 0, kCellButtonWidth, height());
    mouseCoordsButton_->setGeometry(right);
    playSoundButton_->setGeometry(right);
}

int PerformButtonFor(const QString& keysText) {
    const std::string keys = keysText.toStdString();
    const int row = IndexOfKeyName(std::string_view(keys));
    if (row < 0) return 0;
    const std::uint32_t code = KeyNameTable[static_cast<std::size_t>(row)].code;
    if (code == 1 || code == 2 || code == 4) return 1;
    return code == kCodePlaySound ? 2 : 0;
}

}  // namespace quill::gui
