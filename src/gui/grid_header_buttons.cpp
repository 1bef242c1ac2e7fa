#include "gui/grid_header_buttons.h"

#include <QToolButton>

#include "gui/control_hints.h"

namespace quill::gui {

QToolButton* MakeHeaderButton(QWidget* ABox, const char* AName, const QString& AGlyph, QStringView AHintKey) {
    auto* button = new QToolButton(ABox);
    button->setObjectName(QString::fromLatin1(AName));
    button->setFixedSize(kHeaderButtonSize, kHeaderButtonSize);
    button->setText(AGlyph);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (!AHintKey.isEmpty()) SetControlHint(button, AHintKey);
    return button;
}

void PlaceHeaderButtons(QWidget* ABox, QToolButton* AAdd, QToolButton* ADelete, QToolButton* ADuplicate,
                        QToolButton* AHotKeys, QToolButton* ACollapse) {
    const int right = ABox->width();
    if (AAdd) AAdd->move(52, 0);
    if (ADelete) ADelete->move(72, 0);
    if (ADuplicate) ADuplicate->move(92, 0);
    if (AHotKeys) AHotKeys->move(right - 95, 0);
    if (ACollapse) ACollapse->move(right - ACollapse->width() - 5, 0);
    for (QToolButton* button : {AAdd, ADelete, ADuplicate, AHotKeys, ACollapse}) {
        if (button) button->raise();
    }
}

void SetArrowGlyph(QToolButton* AButton, bool AUp) {
    AButton->setArrowType(AUp ? Qt::UpArrow : Qt::DownArrow);
}

}  // namespace quill::gui
