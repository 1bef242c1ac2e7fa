#include "gui/widgets/named_controls.h"

#include <QCheckBox>
#include <QPushButton>

namespace quill::gui {

QCheckBox* NamedCheckBox(const char* name, const QString& caption, bool checked) {
    auto* box = Named(new QCheckBox(caption), name);
    box->setChecked(checked);
    return box;
}

QPushButton* NamedPushButton(const char* name, const QString& caption) {
    auto* button = Named(new QPushButton(caption), name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace quill::gui
