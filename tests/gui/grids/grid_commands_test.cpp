// The Group and Action commands as the user gives them (buttons, Insert, Ctrl+Delete, dragging
// a row by its indicator cell) and what they leave in the configuration.

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>

#include "conditions/trigger_pixel_record.h"
#include "grids_harness.h"
#include "gui/grids/actions_commands.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/group_commands.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_panel.h"
#include "gui/widgets/prompter.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

std::string name(GridsHarness& harness, int index) {
    return harness.configuration.GetFieldValue(ufProfileDescription, index, {}).toString();
}

QStringList groupNames(GridsHarness& harness) {
    QStringList names;
    for (int i = 0; i < static_cast<int>(harness.configuration.Profiles().size()); ++i) {
        names.append(QString::fromStdString(name(harness, i)));
    }
    return names;
}

QStringList actionKeys(GridsHarness& harness, const std::string& id) {
    QStringList keys;
    for (int i = 0; i < harness.configuration.KeySendCount(id); ++i) {
        keys.append(
            QString::fromStdString(harness.configuration.GetFieldValue(ufSendSend, i, id).toString()));
    }
    return keys;
}

// Drags row fromRow by its indicator cell and drops it on row toRow.
void dragRow(GridView* grid, int fromRow, int toRow) {
    QHeaderView* header = grid->verticalHeader();
    QWidget* area = header->viewport();
    const int x = header->width() / 2;
    const QPoint from(x, header->sectionViewportPosition(fromRow) + header->sectionSize(fromRow) / 2);
    // Past the middle of the target row, as the header wants it for a drop on that row.
    const int past = toRow > fromRow ? 3 : -3;
    const QPoint to(x, header->sectionViewportPosition(toRow) + header->sectionSize(toRow) / 2 + past);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    const int step = to.y() > from.y() ? 4 : -4;
    for (QPoint at = from; std::abs(at.y() - to.y()) > 4; at.ry() += step) QTest::mouseMove(area, at);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
    SettleGrids();
}

const int kYesNo = static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No);

}  // namespace

class GridCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void addingAGroupAppendsItWithOneActionAndSelectsIt() {
        GridsHarness h(2, 1);
        ClickCell(h.groups->groupsGrid(), 0, 0);
        const int stopsBefore = h.stopCalls;
        QTest::mouseClick(h.groups->GroupsAdd, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.configuration.Profiles().size(), std::size_t(3));
        const std::string id = h.configuration.Profile(2).ID();
        QCOMPARE(h.groups->profileID(), id);
        QCOMPARE(h.groups->currentGroup(), 2);
        QCOMPARE(h.configuration.KeySendCount(id), 1);
        const TSettingsIO_UserProfile& group = h.configuration.Profile(2);
        QCOMPARE(group.ActivateOn(), aoPelColor);
        QVERIFY(group.Active() && group.Instant());
        QCOMPARE(group.StatusOffOn(), 1);
        QCOMPARE(h.actions->currentAction(), 0);
        QVERIFY(h.configuration.Modified());
        QVERIFY(h.stopCalls > stopsBefore);
        QCOMPARE(h.groups->model().index(2, 0).data().toString(), QStringLiteral("3 - Untitled Group"));
        QVERIFY(h.groups->GroupsDelete->isEnabled());
    }

    void insertInTheGridInsertsAGroupAtTheCurrentRow() {
        GridsHarness h(2, 1);
        ClickCell(h.groups->groupsGrid(), 1, 0);
        QTest::keyClick(focus(), Qt::Key_Insert);
        SettleGrids();
        QCOMPARE(groupNames(h), (QStringList{QStringLiteral("G1"), QString(), QStringLiteral("G2")}));
        QCOMPARE(h.groups->currentGroup(), 1);
        QCOMPARE(h.configuration.KeySendCount(h.configuration.Profile(1).ID()), 1);
    }

    void insertInAnEmptyGridAddsTheFirstGroup() {
        GridsHarness h;
        h.groups->groupsGrid()->setFocus();
        QTest::keyClick(focus(), Qt::Key_Insert);
        SettleGrids();
        QCOMPARE(h.configuration.Profiles().size(), std::size_t(1));
        QCOMPARE(h.configuration.KeySends().size(), std::size_t(1));
        QCOMPARE(h.groups->currentGroup(), 0);
    }

    void importedGroupsAreShownWithTheLastSelectedAndNothingEdited() {
        GridsHarness h(1, 1);
        ClickCell(h.groups->groupsGrid(), 0, 0);
        h.groups->setImporting(true);
        for (int i = 0; i < 2; ++i) {
            h.groups->commands().Add(GroupAddOrigin::ForActions);
            h.actions->commands().Add(ActionAddOrigin::Button);
        }
        h.groups->setImporting(false);
        h.groups->ShowAddedGroups();
        SettleGrids();
        QCOMPARE(h.groups->currentGroup(), 2);
        QCOMPARE(h.groups->profileID(), h.configuration.Profile(2).ID());
        QCOMPARE(h.actions->model().rowCount(), 1);
        QVERIFY(!Editor(h.groups->groupsGrid()));
        QVERIFY(!Editor(h.actions->sendGrid()));
        QCOMPARE(h.configuration.KeySends().size(), std::size_t(3));
    }

    void deletingAGroupAsksAndNoKeepsIt() {
        GridsHarness h(2, 2);
        ClickCell(h.groups->groupsGrid(), 1, 0);
        h.configuration.SetModified(false);
        QTest::mouseClick(h.groups->GroupsDelete, Qt::LeftButton);
        QCOMPARE(h.prompter.messages.size(), 1);
        const AskedMessage& asked = h.prompter.messages[0];
        QCOMPARE(asked.text,
                 QStringLiteral(
                     "Delete \"G2\" Group. This will also delete the associated Actions.\rAre You Sure ?"));
        QCOMPARE(asked.kind, MessageKind::Confirmation);
        QCOMPARE(asked.buttons, kYesNo);
        QCOMPARE(asked.defaultButton, MessageButton::No);
        QCOMPARE(h.configuration.Profiles().size(), std::size_t(2));
        QCOMPARE(h.configuration.KeySends().size(), std::size_t(4));
        QVERIFY(!h.configuration.Modified());
    }

    void deletingAGroupWithYesRemovesItsActionsWhereverTheyLie() {
        GridsHarness h(3, 2);
        // An Action of the second Group stands among the first Group's.
        h.configuration.MoveKeySend(3, 1);
        h.configuration.SetFieldValue(ufProfileDescription, 1, {}, "");
        ClickCell(h.groups->groupsGrid(), 1, 2);
        h.prompter.answer = MessageButton::Yes;
        QTest::keyClick(focus(), Qt::Key_Delete, Qt::ControlModifier);
        SettleGrids();
        QCOMPARE(
            h.prompter.messages.last().text,
            QStringLiteral("Delete Group. This will also delete the associated Actions.\rAre You Sure ?"));
        QCOMPARE(groupNames(h), (QStringList{QStringLiteral("G1"), QStringLiteral("G3")}));
        QCOMPARE(KeysInListOrder(h.configuration),
                 (QStringList{QStringLiteral("K1.1"), QStringLiteral("K1.2"), QStringLiteral("K3.1"),
                              QStringLiteral("K3.2")}));
        QCOMPARE(h.groups->profileID(), h.configuration.Profile(1).ID());
        QCOMPARE(h.actions->model().index(0, 3).data().toString(), QStringLiteral("K3.1"));
        QVERIFY(h.configuration.Modified());
    }

    void deletingTheLastGroupLeavesBothGridsEmpty() {
        GridsHarness h(1, 1);
        h.prompter.answer = MessageButton::Yes;
        QTest::mouseClick(h.groups->GroupsDelete, Qt::LeftButton);
        SettleGrids();
        QVERIFY(h.configuration.Profiles().empty());
        QVERIFY(h.configuration.KeySends().empty());
        QVERIFY(h.groups->profileID().empty());
        QCOMPARE(h.actions->model().rowCount(), 1);
        QVERIFY(!h.groups->GroupsDelete->isEnabled());
        QVERIFY(!h.groups->GroupsDuplicate->isEnabled());
        QVERIFY(!Editor(h.groups->groupsGrid()));
    }

    void duplicatingAGroupCopiesItAndItsActions() {
        GridsHarness h(2, 2);
        const std::string source = h.configuration.Profile(0).ID();
        TSettingsIO_UserProfile& group = h.configuration.Profile(0);
        group.SetColorExpression(
            EncodeColorData({TColorData(false, false, true, 4, 5, 0x123456, -3, 4, 1, Rect{})}));
        group.SetAreaScanData("area");
        group.SetActivateOn(aoIdle);
        group.SetIdle(750);
        group.SetStatusOffOn(0);
        h.configuration.KeySend(1).SetSendMethod(0);
        h.configuration.KeySend(1).SetRaw(false);
        h.configuration.KeySend(1).SetComment("second");
        h.groups->ShowConfiguration();
        SettleGrids();
        QTest::mouseClick(h.groups->GroupsDuplicate, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.configuration.Profiles().size(), std::size_t(3));
        const TSettingsIO_UserProfile& copy = h.configuration.Profile(2);
        QVERIFY(copy.ID() != source);
        QCOMPARE(copy.Description(), std::string("G1"));
        QCOMPARE(copy.ColorExpression(), group.ColorExpression());
        QCOMPARE(copy.AreaScanData(), std::string("area"));
        QCOMPARE(copy.ActivateOn(), aoIdle);
        QCOMPARE(copy.Idle(), 750);
        QCOMPARE(copy.StatusOffOn(), 0);
        QCOMPARE(actionKeys(h, copy.ID()), (QStringList{QStringLiteral("K1.1"), QStringLiteral("K1.2")}));
        const TSettingsIO_UserKeySend& copied =
            h.configuration.KeySend(h.configuration.IndexOfSendOccurence(copy.ID(), 1));
        QCOMPARE(copied.SendMethod(), 0);
        QVERIFY(!copied.Raw());
        QCOMPARE(copied.Comment(), std::string("second"));
        QCOMPARE(h.groups->profileID(), copy.ID());
        QCOMPARE(h.actions->currentAction(), 1);
        QCOMPARE(actionKeys(h, source), (QStringList{QStringLiteral("K1.1"), QStringLiteral("K1.2")}));
    }

    void addingAnActionWithNoGroupMakesAGroupWithExactlyOneAction() {
        GridsHarness h;
        QTest::mouseClick(h.actions->SendAdd, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.configuration.Profiles().size(), std::size_t(1));
        QCOMPARE(h.configuration.KeySends().size(), std::size_t(1));
        QCOMPARE(h.groups->profileID(), h.configuration.Profile(0).ID());
        QCOMPARE(h.actions->currentAction(), 0);
        const TSettingsIO_UserKeySend& action = h.configuration.KeySend(0);
        QVERIFY(action.Active() && action.Raw());
        QCOMPARE(action.Duration(), 100);
        QCOMPARE(action.SendMethod(), 3);
        QCOMPARE(action.XCoordScreen(), -1);
    }

    void addingAnActionAppendsAndInsertPutsItBeforeTheCurrentOne() {
        GridsHarness h(2, 2);
        const std::string id = h.configuration.Profile(0).ID();
        QTest::mouseClick(h.actions->SendAdd, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(actionKeys(h, id), (QStringList{QStringLiteral("K1.1"), QStringLiteral("K1.2"), QString()}));
        QCOMPARE(h.actions->currentAction(), 2);
        ClickCell(h.actions->sendGrid(), 1, 9);
        QTest::keyClick(focus(), Qt::Key_Insert);
        SettleGrids();
        QCOMPARE(actionKeys(h, id),
                 (QStringList{QStringLiteral("K1.1"), QString(), QStringLiteral("K1.2"), QString()}));
        QCOMPARE(h.actions->currentAction(), 1);
        QCOMPARE(actionKeys(h, h.configuration.Profile(1).ID()),
                 (QStringList{QStringLiteral("K2.1"), QStringLiteral("K2.2")}));
    }

    void deletingAnActionAsksWithItsComment_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("No") << int(MessageButton::No)
                            << QStringList{QStringLiteral("K1.1"), QStringLiteral("K1.2")};
        QTest::newRow("Yes") << int(MessageButton::Yes) << QStringList{QStringLiteral("K1.1")};
    }
    void deletingAnActionAsksWithItsComment() {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        GridsHarness h(1, 2);
        const std::string id = h.configuration.Profile(0).ID();
        h.configuration.SetFieldValue(ufSendComment, 1, id, "Heal");
        ClickCell(h.actions->sendGrid(), 1, 0);
        h.prompter.answer = static_cast<MessageButton>(answer);
        QTest::mouseClick(h.actions->SendDelete, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.prompter.messages.size(), 1);
        QCOMPARE(h.prompter.messages[0].text, QStringLiteral("Delete \"Heal\" Action. Are You Sure ?"));
        QCOMPARE(h.prompter.messages[0].buttons, kYesNo);
        QCOMPARE(h.prompter.messages[0].defaultButton, MessageButton::No);
        QCOMPARE(actionKeys(h, id), left);
    }

    void duplicatingAnActionAppendsACopyAndSelectsIt() {
        GridsHarness h(1, 2);
        const std::string id = h.configuration.Profile(0).ID();
        h.configuration.SetFieldValue(ufSendShift, 0, id, true);
        h.configuration.SetFieldValue(ufSendDelay, 0, id, 250);
        h.configuration.SetFieldValue(ufXCoordClient, 0, id, 12.5);
        ClickCell(h.actions->sendGrid(), 0, 5);
        QTest::mouseClick(h.actions->SendDuplicate, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(actionKeys(h, id),
                 (QStringList{QStringLiteral("K1.1"), QStringLiteral("K1.2"), QStringLiteral("K1.1")}));
        QVERIFY(h.configuration.GetFieldValue(ufSendShift, 2, id).toBoolean());
        QCOMPARE(h.configuration.GetFieldValue(ufSendDelay, 2, id).toInteger(), 250);
        QCOMPARE(h.configuration.GetFieldValue(ufXCoordClient, 2, id).toReal(), 12.5);
        QCOMPARE(h.actions->currentAction(), 2);
    }

    void draggingAGroupRowMovesTheGroupAndKeepsTheEditorOnIt() {
        GridsHarness h(4, 1);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 0);
        const int stopsBefore = h.stopCalls;
        dragRow(grid, 0, 2);
        QCOMPARE(groupNames(h), (QStringList{QStringLiteral("G2"), QStringLiteral("G3"), QStringLiteral("G1"),
                                             QStringLiteral("G4")}));
        QCOMPARE(grid->inPlaceEditorIndex(), grid->model()->index(2, 0));
        QCOMPARE(grid->currentIndex().row(), 2);
        QVERIFY(h.configuration.Modified());
        QCOMPARE(h.stopCalls, stopsBefore + 1);
        dragRow(grid, 3, 0);
        QCOMPARE(groupNames(h), (QStringList{QStringLiteral("G4"), QStringLiteral("G2"), QStringLiteral("G3"),
                                             QStringLiteral("G1")}));
        QCOMPARE(grid->verticalHeader()->visualIndex(0), 0);
    }

    void draggingAnActionRowMovesItAmongItsGroupsOccurrences() {
        GridsHarness h(2, 3);
        // The two Groups' Actions interleave in the one list.
        h.configuration.MoveKeySend(3, 1);
        h.configuration.MoveKeySend(5, 4);
        QCOMPARE(KeysInListOrder(h.configuration),
                 (QStringList{QStringLiteral("K1.1"), QStringLiteral("K2.1"), QStringLiteral("K1.2"),
                              QStringLiteral("K1.3"), QStringLiteral("K2.3"), QStringLiteral("K2.2")}));
        h.groups->ShowConfiguration();
        SettleGrids();
        const std::string id = h.configuration.Profile(0).ID();
        dragRow(h.actions->sendGrid(), 0, 2);
        QCOMPARE(actionKeys(h, id),
                 (QStringList{QStringLiteral("K1.2"), QStringLiteral("K1.3"), QStringLiteral("K1.1")}));
        dragRow(h.actions->sendGrid(), 2, 1);
        QCOMPARE(actionKeys(h, id),
                 (QStringList{QStringLiteral("K1.2"), QStringLiteral("K1.1"), QStringLiteral("K1.3")}));
        QCOMPARE(actionKeys(h, h.configuration.Profile(1).ID()),
                 (QStringList{QStringLiteral("K2.1"), QStringLiteral("K2.3"), QStringLiteral("K2.2")}));
        QVERIFY(h.configuration.Modified());
    }

    void everyCommandEndsTheEditingInEitherGrid() {
        GridsHarness h(2, 2);
        ClickCell(h.actions->sendGrid(), 1, 9);
        QVERIFY(Editor(h.actions->sendGrid()));
        ClickCell(h.groups->groupsGrid(), 0, 1);
        QVERIFY(!Editor(h.actions->sendGrid()));
        QVERIFY(Editor(h.groups->groupsGrid()));
        const int stopsBefore = h.stopCalls;
        QTest::mouseClick(h.actions->SendDuplicate, Qt::LeftButton);
        QCOMPARE(h.stopCalls, stopsBefore + 1);
        QVERIFY(!Editor(h.groups->groupsGrid()));
    }
};

QTEST_MAIN(GridCommands)
#include "grid_commands_test.moc"
