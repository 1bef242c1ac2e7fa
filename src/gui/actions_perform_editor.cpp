#include "gui/actions_perform_editor.h"

#include <QSignalBlocker>
#include <QToolButton>

#include "common/key_names.h"
#include "gui/grid_cell_painter.h"
#include "gui/grid_editors.h"

namespace quill::gui {

PerformEditor::PerformEditor(QWidget* AParent)
    : QWidget(AParent),
      FCombo(new DropDownCombo(this)),
      FLineEdit(new InPlaceLineEdit),
      FMouseCoordsButton(new QToolButton(this)),
      FPlaySoundButton(new QToolButton(this)) {
    FCombo->setObjectName(QStringLiteral("InPlaceSend"));
    FCombo->setEditable(true);
    FCombo->setLineEdit(FLineEdit);
    FCombo->setCompleter(nullptr);
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    FCombo->setMaxVisibleItems(kPerformVisibleItems);
    SetEditorColours(FCombo, kGridCellColour);
    FMouseCoordsButton->setObjectName(QStringLiteral("InPlaceMouseCoords"));
    FMouseCoordsButton->setText(kMouseCoordsGlyph);
    FPlaySoundButton->setObjectName(QStringLiteral("InPlacePlaySound"));
    FPlaySoundButton->setText(kPlaySoundGlyph);
    FMouseCoordsButton->hide();
    FPlaySoundButton->hide();
    setFocusProxy(FCombo);
    connect(FLineEdit, &InPlaceLineEdit::userChanged, this, &PerformEditor::keysChanged);
    connect(FCombo, &QComboBox::textActivated, this, [this](const QString& AText) {
        if (!FLoading) emit keysChanged(AText);
    });
}

void PerformEditor::load(const QString& AKeys) {
    FLoading = true;
    FLineEdit->load(AKeys);
    FLoading = false;
}

void PerformEditor::setEntries(const QStringList& AEntries) {
    FLoading = true;
    const QString text = FLineEdit->text();
    {
        const QSignalBlocker block(FCombo);
        FCombo->clear();
        FCombo->addItems(AEntries);
        FCombo->setCurrentIndex(-1);
    }
    if (FLineEdit->text() != text) FLineEdit->load(text);
    FLoading = false;
}

void PerformEditor::showButtons(const QString& AKeys) {
    const int button = PerformButtonFor(AKeys);
    FMouseCoordsButton->setVisible(button == 1);
    FPlaySoundButton->setVisible(button == 2);
    place();
}

void PerformEditor::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    place();
}

void PerformEditor::place() {
    const bool button = !FMouseCoordsButton->isHidden() || !FPlaySoundButton->isHidden();
    // A shown button takes its width from the combo's right end.
    const int combo = button ? std::max(width() - kCellButtonWidth, 0) : width();
    FCombo->setGeometry(0, 0, combo, height());
    const QRect right(combo, 0, kCellButtonWidth, height());
    FMouseCoordsButton->setGeometry(right);
    FPlaySoundButton->setGeometry(right);
}

int PerformButtonFor(const QString& AKeys) {
    const std::string keys = AKeys.toStdString();
    const int row = IndexOfKeyName(std::string_view(keys));
    if (row < 0) return 0;
    const std::uint32_t code = KeyNameTable[static_cast<std::size_t>(row)].code;
    if (code == 1 || code == 2 || code == 4) return 1;
    return code == kCodePlaySound ? 2 : 0;
}

}  // namespace quill::gui
