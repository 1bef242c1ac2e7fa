#include "gui/grids/grid_header_buttons.h"

#include <QToolButton>

#include "gui/widgets/control_hints.h"

namespace quill::gui {

QToolButton* MakeHeaderButton(QWidget* box, const char* name, const QString& glyph, QStringView hintKey) {
    auto* button = new QToolButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(kHeaderButtonSize, kHeaderButtonSize);
    button->setText(glyph);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (!hintKey.isEmpty()) SetControlHint(button, hintKey);
    return button;
}

void PlaceHeaderButtons(QWidget* box, QToolButton* add, QToolButton* deleteButton, QToolButton* duplicate,
                        QToolButton* hotKeys, QToolButton* collapse) {
    const int right = box->width();
    if (add) add->move(52, 0);
    if (deleteButton) deleteButton->move(72, 0);
    if (duplicate) duplicate->move(92, 0);
    if (hotKeys) hotKeys->move(right - 95, 0);
    if (collapse) collapse->move(right - collapse->width() - 5, 0);
    for (QToolButton* button : {add, deleteButton, duplicate, hotKeys, collapse}) {
        if (button) button->raise();
    }
}

void SetArrowGlyph(QToolButton* button, bool up) {
    button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
}

}  // namespace quill::gui
