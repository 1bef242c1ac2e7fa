// Opens the Groups and Actions boxes over a configuration of four Groups with three Actions
// each, on an in-memory desktop, so that they can be tried by hand. "--grab FILE" saves a
// picture of the window instead.

#include <QApplication>
#include <QPixmap>

#include "grids_harness.h"
#include "gui/grid_view.h"
#include "gui/groups_panel.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quill::gui::test::GridsHarness window(4, 3);
    window.setWindowTitle(QStringLiteral("Groups and Actions"));
    const QStringList arguments = QApplication::arguments();
    const qsizetype grab = arguments.indexOf(QStringLiteral("--grab"));
    if (grab < 0 || grab + 1 >= arguments.size()) return application.exec();
    window.configuration.FieldValue(quill::ufProfileActivateOn, 1, {}, 0);
    window.configuration.FieldValue(quill::ufProfileStatusOffOn, 2, {}, 0);
    window.groups->groupsGrid()->selectCell(1, 2);
    quill::gui::test::Settle();
    return window.grab().save(arguments[grab + 1]) ? 0 : 1;
}
