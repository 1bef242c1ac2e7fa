// The status hot keys button of the main window: the dialog it opens stores the edited hot
// keys in the configuration, the Perform list names them, and a hot key made there acts on
// its Groups while sending.

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "engine/senders.h"
#include "gui/dialogs/hot_keys/hot_key_groups_kind.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/actions_perform_editor.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "hotkeys/hot_key_text.h"
#include "shell_test_support.h"
#include "when_modal.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr WindowId kTarget = 0x20;
constexpr int kVkF8 = 0x77;
constexpr int kPerformColumn = 3;

QStringList performEntries(MainWindow& window) {
    GridView* grid = window.ui().SendsGroup->sendGrid();
    grid->selectCell(0, kPerformColumn);
    settle();
    // Still the current cell, its editor closed by the command: a click opens it again.
    if (!grid->inPlaceEditor()) grid->beginInPlaceEdit();
    auto* editor = qobject_cast<PerformEditor*>(grid->inPlaceEditor());
    if (!editor) return {};
    editor->combo()->showPopup();
    editor->combo()->hidePopup();
    QStringList entries;
    for (int i = 0; i < editor->combo()->count(); ++i) entries.append(editor->combo()->itemText(i));
    return entries;
}

}  // namespace

class ShellHotKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void okStoresTheHotKeysAndThePerformListNamesThem() {
        Program program;
        MainWindow& window = program.start();
        settle();
        GroupsPanel& groups = *window.ui().GroupsGroup;
        QVERIFY(groups.GroupsHotKeys->isEnabled());
        QCOMPARE(performEntries(window).value(0), QStringLiteral("Group:1 - Untitled Group"));
        window.configuration().SetModified(false);

        std::string shown;
        whenModal<THotKeysDialog>([&shown](THotKeysDialog* dialog) {
            QCOMPARE(dialog->model().itemCount(), 1);
            dialog->model().setValue(0, hkDescription, QStringLiteral("Switch"));
            dialog->AddHotKey();
            shown = dialog->EncodeHotKeyData();
            dialog->OkButton->click();
        });
        QTest::mouseClick(groups.GroupsHotKeys, Qt::LeftButton);
        settle();
        QCOMPARE(window.configuration().SecondaryHotKeys(), shown);
        QVERIFY(window.configuration().Modified());
        const QStringList entries = performEntries(window);
        QCOMPARE(entries.mid(0, 3), (QStringList{QStringLiteral("Hot Key:Switch"),
                                                 QStringLiteral("Hot Key:2 - Untitled Hot Key"),
                                                 QStringLiteral("Group:1 - Untitled Group")}));

        // Cancel changes nothing.
        window.configuration().SetModified(false);
        whenModal<THotKeysDialog>([](THotKeysDialog* dialog) {
            dialog->DeleteHotKey();
            dialog->CancelButton->click();
        });
        QTest::mouseClick(groups.GroupsHotKeys, Qt::LeftButton);
        settle();
        QCOMPARE(window.configuration().SecondaryHotKeys(), shown);
        QVERIFY(!window.configuration().Modified());
    }

    void hotKeyMadeInTheDialogTurnsItsGroupOffWhileSending() {
        Program program;
        program.desktop.addWindow(kTarget, "Target", Rect{100, 100, 500, 400});
        const std::string file = program.path("run.quillane");
        WriteRunnableConfiguration(file, "Target");
        MainWindow& window = program.start({"-file=" + file});
        settle();

        whenModal<THotKeysDialog>([](THotKeysDialog* dialog) {
            GridView* grid = dialog->grid();
            grid->selectCell(0, hkCtrl);
            settle();
            QTest::mouseClick(qobject_cast<QCheckBox*>(grid->inPlaceEditor()), Qt::LeftButton);
            grid->selectCell(0, hkKey);
            settle();
            qobject_cast<QComboBox*>(grid->inPlaceEditor())->setCurrentText(QStringLiteral("F8"));
            whenModal<THotKeysGroupsDialog>([](THotKeysGroupsDialog* groups) {
                groups->turnOff()->moveButton(0)->click();
                groups->accept();
            });
            dialog->OpenGroups(0);
            dialog->OkButton->click();
        });
        QTest::mouseClick(window.ui().GroupsGroup->GroupsHotKeys, Qt::LeftButton);
        settle();
        QVERIFY(program.prompter.messages.isEmpty());

        TSenders& engine = program.shell->engine();
        QTest::mouseClick(window.ui().ActiveButton, Qt::LeftButton);
        QTRY_VERIFY(engine.Sending());
        QCOMPARE(engine.SendingStatus(0), 1);
        program.desktop.press(kHotCtrl, kVkF8);
        program.desktop.dispatchPending();
        QCOMPARE(engine.SendingStatus(0), 0);
        window.StopSending(false);
    }
};

QTEST_MAIN(ShellHotKeysTest)
#include "shell_hot_keys_test.moc"
