#include "gui/widgets/gui_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void initQuillaneResources() {
    Q_INIT_RESOURCE(quillane);
}

namespace quill::gui {

void EnsureGuiResources() {
    static const bool registered = [] {
        initQuillaneResources();
        return true;
    }();
    (void)registered;
}

QIcon ProgramIcon() {
    EnsureGuiResources();
    return QIcon(QStringLiteral(":/icons/quillane.png"));
}

}  // namespace quill::gui
