// The Groups grid edited as a user edits it: which cell opens which editor, what each editor
// stores, the keys and the wheel between cells, and what the cells show while sending.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include "conditions/trigger_pixel_record.h"
#include "grids_harness.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_model.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_activate_on_editor.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_panel.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

FieldValue stored(GridsHarness& harness, TSettingsIO_User_Field field, int row) {
    return harness.configuration.GetFieldValue(field, row, {});
}

QString shown(GridsHarness& harness, int row, int column) {
    return harness.groups->model().index(row, column).data().toString();
}

CellTick tick(GridsHarness& harness, int row, int column) {
    return static_cast<CellTick>(harness.groups->model().index(row, column).data(TickRole).toInt());
}

// Picks an Action On kind from the editor's list with the keyboard, as a user does.
void chooseKind(ActivateOnEditor* editor, int kind) {
    QComboBox* combo = editor->combo();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    const int steps = kind - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    SettleGrids();
}

void wheel(QWidget* widget, int delta) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    SettleGrids();
}

QColor pixelAt(GridView* view, int row, int column, int dy) {
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QImage image = view->viewport()->grab().toImage();
    const int y = dy >= 0 ? cell.top() + dy : cell.bottom() + dy;
    return image.pixelColor(cell.left() + 4, y);
}

}  // namespace

class GroupsGridEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        WarningGuard::install();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void anEmptyConfigurationShowsOneBlankRowThatCannotBeEdited() {
        GridsHarness h;
        GridView* grid = h.groups->groupsGrid();
        QCOMPARE(grid->model()->rowCount(), 1);
        ClickCell(grid, 0, 0);
        QVERIFY(!Editor(grid));
        QCOMPARE(shown(h, 0, 0), QString());
        QVERIFY(!h.groups->GroupsDelete->isEnabled());
        QVERIFY(!h.groups->GroupsDuplicate->isEnabled());
        QVERIFY(!h.groups->GroupsHotKeys->isEnabled());
        QVERIFY(h.groups->GroupsAdd->isEnabled());
        QCOMPARE(h.actions->sendGrid()->model()->rowCount(), 1);
        QVERIFY(!h.actions->SendDelete->isEnabled());
        QVERIFY(!h.configuration.Modified());
    }

    void aTypedNameIsStoredAndEscUndoesItThenEndsEditing() {
        GridsHarness h(2, 1);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 1, 0);
        auto* edit = EditorAs<InPlaceLineEdit>(grid);
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("InPlaceEdit"));
        QCOMPARE(edit->text(), QStringLiteral("G2"));
        QTest::keyClicks(focus(), QStringLiteral("Heal"));
        QCOMPARE(stored(h, ufProfileDescription, 1).toString(), std::string("Heal"));
        QCOMPARE(shown(h, 1, 0), QStringLiteral("Heal"));
        QVERIFY(h.configuration.Modified());
        QTest::keyClick(focus(), Qt::Key_Escape);
        QCOMPARE(stored(h, ufProfileDescription, 1).toString(), std::string("G2"));
        QCOMPARE(edit->text(), QStringLiteral("G2"));
        QTest::keyClick(focus(), Qt::Key_Escape);
        SettleGrids();
        QVERIFY(!Editor(grid));
        QCOMPARE(stored(h, ufProfileDescription, 1).toString(), std::string("G2"));
    }

    void aBlankNameShowsTheUntitledTextOfItsPosition() {
        GridsHarness h(3, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 2, 0);
        QTest::keyClick(focus(), Qt::Key_Backspace);
        QTest::keyClicks(focus(), QStringLiteral("   "));
        QCOMPARE(stored(h, ufProfileDescription, 2).toString(), std::string("   "));
        QCOMPARE(shown(h, 2, 0), QStringLiteral("3 - Untitled Group"));
        h.groups->model().moveItem(2, 0);
        QCOMPARE(shown(h, 0, 0), QStringLiteral("1 - Untitled Group"));
        QCOMPARE(shown(h, 2, 0), QStringLiteral("G2"));
    }

    void checkBoxColumnsToggleByMouseAndBySpace_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("initial");
        QTest::addColumn<int>("activeChanges");
        QTest::newRow("Interrupt") << 1 << int(ufProfileInterrupt) << false << 0;
        QTest::newRow("Instant") << 3 << int(ufProfileInstant) << true << 0;
        QTest::newRow("Active") << 5 << int(ufProfileActive) << true << 2;
    }
    void checkBoxColumnsToggleByMouseAndBySpace() {
        QFETCH(int, column);
        QFETCH(int, field);
        QFETCH(bool, initial);
        QFETCH(int, activeChanges);
        GridsHarness h(2, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 1, column);
        auto* box = EditorAs<QCheckBox>(grid);
        QVERIFY(box);
        QCOMPARE(box->size(), QSize(18, 14));
        QCOMPARE(box->isChecked(), initial);
        const auto f = static_cast<TSettingsIO_User_Field>(field);
        const int changesBefore = h.activeChanges;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCOMPARE(stored(h, f, 1).toBoolean(), !initial);
        QCOMPARE(tick(h, 1, column), initial ? CellTick::None : CellTick::Plain);
        QTest::keyClick(focus(), Qt::Key_Space);
        QCOMPARE(stored(h, f, 1).toBoolean(), initial);
        QCOMPARE(stored(h, f, 0).toBoolean(), initial);
        QCOMPARE(h.activeChanges - changesBefore, activeChanges);
    }

    void eachActionOnKindShowsItsAccessory() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 2);
        auto* editor = EditorAs<ActivateOnEditor>(grid);
        QVERIFY(editor);
        QCOMPARE(editor->combo()->currentIndex(), int(aoPelColor));
        QVERIFY(editor->pixelButton()->isVisibleTo(editor));
        QVERIFY(!editor->numberEdit()->isVisibleTo(editor));
        QVERIFY(editor->combo()->width() < editor->width() / 2);

        chooseKind(editor, aoInterval);
        QCOMPARE(stored(h, ufProfileActivateOn, 0).toInteger(), int(aoInterval));
        QVERIFY(editor->numberEdit()->isVisibleTo(editor));
        QVERIFY(!editor->pixelButton()->isVisibleTo(editor));
        QCOMPARE(editor->numberEdit()->text(), QStringLiteral("1000"));
        QCOMPARE(focus(), editor->numberEdit());
        QCOMPARE(shown(h, 0, 2), QStringLiteral("Interval - 1,000"));

        chooseKind(editor, aoAreaScan);
        QVERIFY(editor->areaScanButton()->isVisibleTo(editor));
        QVERIFY(!editor->numberEdit()->isVisibleTo(editor));
        QCOMPARE(shown(h, 0, 2), QStringLiteral("Area Scan"));

        chooseKind(editor, aoAlways);
        QVERIFY(!editor->areaScanButton()->isVisibleTo(editor));
        QCOMPARE(shown(h, 0, 2), QStringLiteral("Always"));

        chooseKind(editor, aoPelColor);
        QVERIFY(editor->pixelButton()->isVisibleTo(editor));
        QVERIFY(h.groups->model().index(0, 2).data(SwatchRole).isValid());
        QCOMPARE(shown(h, 0, 2), QString());
    }

    void theActionOnNumberTakesDigitsOnlyAndEmptyStoresZero_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("other");
        QTest::addColumn<QString>("caption");
        QTest::newRow("interval") << int(aoInterval) << int(ufProfileFrequency) << int(ufProfileIdle)
                                  << QStringLiteral("Interval - 2,505");
        QTest::newRow("idle") << int(aoIdle) << int(ufProfileIdle) << int(ufProfileFrequency)
                              << QStringLiteral("Idle - 2,505");
    }
    void theActionOnNumberTakesDigitsOnlyAndEmptyStoresZero() {
        QFETCH(int, kind);
        QFETCH(int, field);
        QFETCH(int, other);
        QFETCH(QString, caption);
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 2);
        auto* editor = EditorAs<ActivateOnEditor>(grid);
        chooseKind(editor, kind);
        const int untouched = stored(h, static_cast<TSettingsIO_User_Field>(other), 0).toInteger();
        editor->numberEdit()->selectAll();
        QTest::keyClick(focus(), Qt::Key_Backspace);
        QCOMPARE(stored(h, static_cast<TSettingsIO_User_Field>(field), 0).toInteger(), 0);
        QTest::keyClicks(focus(), QStringLiteral("25x0-5"));
        QCOMPARE(editor->numberEdit()->text(), QStringLiteral("2505"));
        QCOMPARE(stored(h, static_cast<TSettingsIO_User_Field>(field), 0).toInteger(), 2505);
        QCOMPARE(stored(h, static_cast<TSettingsIO_User_Field>(other), 0).toInteger(), untouched);
        QCOMPARE(shown(h, 0, 2), caption);
        QTest::keyClicks(focus(), QStringLiteral("12345"));
        QCOMPARE(editor->numberEdit()->text().size(), 8);
    }

    void theActionOnNumberOpensSelectedSoTypingReplacesIt() {
        GridsHarness h(2, 0);
        h.configuration.Profile(0).SetIdle(1000);
        h.configuration.Profile(1).SetActivateOn(aoInterval);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 2);
        auto* editor = EditorAs<ActivateOnEditor>(grid);
        // Opened by moving to a Group whose number shows, and by choosing a kind with a number.
        QTest::keyClick(focus(), Qt::Key_Down);
        SettleGrids();
        editor = EditorAs<ActivateOnEditor>(grid);
        QCOMPARE(focus(), editor->numberEdit());
        QTest::keyClicks(focus(), QStringLiteral("2500"));
        QCOMPARE(stored(h, ufProfileFrequency, 1).toInteger(), 2500);
        QTest::keyClick(focus(), Qt::Key_Up);
        SettleGrids();
        editor = EditorAs<ActivateOnEditor>(grid);
        chooseKind(editor, aoIdle);
        QTest::keyClicks(focus(), QStringLiteral("75"));
        QCOMPARE(stored(h, ufProfileIdle, 0).toInteger(), 75);
    }

    void theActionOnListIgnoresTypingAndTabFromTheNumberGoesBackToIt() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 2);
        auto* editor = EditorAs<ActivateOnEditor>(grid);
        editor->combo()->setFocus();
        QTest::keyClicks(focus(), QStringLiteral("Al"));
        QCOMPARE(stored(h, ufProfileActivateOn, 0).toInteger(), int(aoPelColor));
        chooseKind(editor, aoInterval);
        QCOMPARE(focus(), editor->numberEdit());
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), editor->combo());
        QCOMPARE(grid->currentIndex().column(), 2);
        QTest::keyClick(focus(), Qt::Key_Tab);
        SettleGrids();
        QCOMPARE(grid->currentIndex().column(), 3);
    }

    void theStatusPanelTogglesOnAPress() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 4);
        auto* panel = EditorAs<StatusOffOnPanel>(grid);
        QVERIFY(panel);
        QCOMPARE(panel->text(), QStringLiteral("On"));
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(stored(h, ufProfileStatusOffOn, 0).toInteger(), 0);
        QCOMPARE(panel->text(), QStringLiteral("Off"));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(0xCA, 0, 0));
        QCOMPARE(shown(h, 0, 4), QStringLiteral("Off"));
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(stored(h, ufProfileStatusOffOn, 0).toInteger(), 1);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(0x82, 0xC0, 0x27));
    }

    void keysMoveTheEditorWithoutWrapping_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("end");
        // QPoint(column, row)
        QTest::newRow("Tab") << QPoint(0, 0) << int(Qt::Key_Tab) << QPoint(1, 0);
        QTest::newRow("Shift+Tab") << QPoint(1, 0) << int(Qt::Key_Backtab) << QPoint(0, 0);
        QTest::newRow("Shift+Tab in the first column")
            << QPoint(0, 1) << int(Qt::Key_Backtab) << QPoint(0, 1);
        QTest::newRow("Enter") << QPoint(0, 0) << int(Qt::Key_Return) << QPoint(1, 0);
        QTest::newRow("Enter in the last column") << QPoint(5, 0) << int(Qt::Key_Return) << QPoint(5, 0);
        QTest::newRow("Tab in the last column") << QPoint(5, 1) << int(Qt::Key_Tab) << QPoint(5, 1);
        QTest::newRow("Enter on the status panel") << QPoint(4, 0) << int(Qt::Key_Return) << QPoint(4, 0);
        QTest::newRow("Down") << QPoint(0, 0) << int(Qt::Key_Down) << QPoint(0, 1);
        QTest::newRow("Down in the last row") << QPoint(2, 2) << int(Qt::Key_Down) << QPoint(2, 2);
        QTest::newRow("Up") << QPoint(4, 1) << int(Qt::Key_Up) << QPoint(4, 0);
        QTest::newRow("Left on a check box") << QPoint(1, 0) << int(Qt::Key_Left) << QPoint(0, 0);
        QTest::newRow("Right on a check box") << QPoint(3, 2) << int(Qt::Key_Right) << QPoint(4, 2);
        QTest::newRow("Right in a text") << QPoint(0, 2) << int(Qt::Key_Right) << QPoint(0, 2);
    }
    void keysMoveTheEditorWithoutWrapping() {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(QPoint, end);
        GridsHarness h(3, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, start.y(), start.x());
        QVERIFY(Editor(grid));
        QTest::keyClick(focus(), static_cast<Qt::Key>(key));
        SettleGrids();
        QCOMPARE(grid->currentIndex(), grid->model()->index(end.y(), end.x()));
        QCOMPARE(grid->inPlaceEditorIndex(), grid->currentIndex());
        QCOMPARE(h.groups->findChild<QScrollBar*>(QStringLiteral("GroupsScrollBar"))->value(), end.y() + 1);
        QVERIFY(!h.configuration.Modified());
    }

    void theWheelMovesTheEditorByRowOnlyWhileItHasTheFocus() {
        GridsHarness h(3, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 1);
        wheel(Editor(grid), -120);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
        wheel(grid->viewport(), -120);
        QCOMPARE(grid->currentIndex(), grid->model()->index(2, 1));
        wheel(grid->viewport(), 120);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
        QTest::keyClick(focus(), Qt::Key_Escape);
        SettleGrids();
        QVERIFY(!Editor(grid));
        wheel(grid->viewport(), -120);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
    }

    void theScrollBarFollowsAndMovesTheCurrentRow() {
        GridsHarness h(4, 0);
        GridView* grid = h.groups->groupsGrid();
        auto* bar = h.groups->findChild<QScrollBar*>(QStringLiteral("GroupsScrollBar"));
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 4);
        ClickCell(grid, 2, 3);
        QCOMPARE(bar->value(), 3);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        SettleGrids();
        QCOMPARE(grid->currentIndex(), grid->model()->index(3, 3));
        QCOMPARE(grid->inPlaceEditorIndex(), grid->currentIndex());
    }

    void whileSendingTheGridShowsValidityAndRunTimeStatus() {
        GridsHarness h(2, 0);
        h.configuration.SetFieldValue(ufProfileActive, 1, {}, false);
        h.configuration.SetModified(false);
        h.engine.valid = false;
        h.startSending({0, 7});
        QCOMPARE(tick(h, 0, 5), CellTick::Invalid);
        QCOMPARE(tick(h, 1, 5), CellTick::None);
        QCOMPARE(tick(h, 0, 3), CellTick::Plain);
        QCOMPARE(shown(h, 0, 4), QStringLiteral("Off"));
        QCOMPARE(shown(h, 1, 4), QStringLiteral("?"));
        h.engine.valid = true;
        h.groups->RepaintGrids();
        QCOMPARE(tick(h, 0, 5), CellTick::Valid);
        h.engine.status = {1, 0};
        h.groups->RefreshStatusCell(0);
        QCOMPARE(shown(h, 0, 4), QStringLiteral("On"));
    }

    void anEditWhileSendingStopsTheEngineAndKeepsTheEditor() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 0);
        h.engine.valid = false;
        h.startSending({0});
        QCOMPARE(tick(h, 0, 5), CellTick::Invalid);
        QTest::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(h.stopsWhileSending, 0);
        QTest::keyClicks(focus(), QStringLiteral("z"));
        QCOMPARE(h.stopsWhileSending, 1);
        QVERIFY(!h.engine.sending);
        QCOMPARE(stored(h, ufProfileDescription, 0).toString(), std::string("z"));
        QCOMPARE(grid->inPlaceEditorIndex(), grid->model()->index(0, 0));
        QCOMPARE(tick(h, 0, 5), CellTick::Plain);
        QCOMPARE(shown(h, 0, 4), QStringLiteral("On"));
    }

    void anEditorOfTheStatusFollowsTheRunTimeStatus() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 4);
        h.startSending({0});
        auto* panel = EditorAs<StatusOffOnPanel>(grid);
        QCOMPARE(panel->text(), QStringLiteral("Off"));
        h.engine.status = {1};
        h.groups->RefreshStatusCell(0);
        QCOMPARE(panel->text(), QStringLiteral("On"));
    }

    void triggerPixelsArePaintedAsOneBandEach() {
        GridsHarness h(2, 0);
        const TColor red = 0x0000FF;
        const TColor blue = 0xFF0000;
        h.configuration.Profile(0).SetColorExpression(
            EncodeColorData({TColorData(false, false, false, 1, 1, red, 0, 0, 0, Rect{}),
                             TColorData(true, false, false, 2, 2, blue, 0, 0, 0, Rect{})}));
        h.configuration.SetFieldValue(ufProfilePelColor, 1, {}, 0x00FF00);
        h.groups->RepaintGrids();
        GridView* grid = h.groups->groupsGrid();
        QCOMPARE(pixelAt(grid, 0, 2, 2), QColor(255, 0, 0));
        QCOMPARE(pixelAt(grid, 0, 2, -3), QColor(0, 0, 255));
        QCOMPARE(pixelAt(grid, 1, 2, 2), QColor(0, 255, 0));
        QCOMPARE(pixelAt(grid, 1, 4, 2), QColor(0x82, 0xC0, 0x27));
        h.configuration.SetFieldValue(ufProfileStatusOffOn, 1, {}, 0);
        h.groups->RepaintGrids();
        QCOMPARE(pixelAt(grid, 1, 4, 2), QColor(0xCA, 0, 0));
        QCOMPARE(pixelAt(grid, 1, 0, 2), QColor(0x33, 0x33, 0x33));
    }

    void aDamagedTriggerPixelTextPaintsTheSinglePixelColour() {
        GridsHarness h(1, 0);
        h.configuration.Profile(0).SetColorExpression("x\x04y");
        h.configuration.SetFieldValue(ufProfilePelColor, 0, {}, 0x00FF00);
        h.configuration.SetFieldValue(ufProfilePelColorNOT, 0, {}, true);
        h.groups->RepaintGrids();
        const CellSwatch swatch = h.groups->model().index(0, 2).data(SwatchRole).value<CellSwatch>();
        QVERIFY(swatch.bands.empty());
        QVERIFY(swatch.notText);
        QCOMPARE(pixelAt(h.groups->groupsGrid(), 0, 2, 2), QColor(0, 255, 0));
    }

    void dialogButtonsThatHaveNoEditorYetAreDisabledAndSaySo() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 0, 2);
        auto* editor = EditorAs<ActivateOnEditor>(grid);
        QVERIFY(!editor->pixelButton()->isEnabled());
        QVERIFY(editor->pixelButton()->toolTip().contains(QStringLiteral("not available yet")));
        chooseKind(editor, aoAreaScan);
        QVERIFY(!editor->areaScanButton()->isEnabled());
        QVERIFY(editor->areaScanButton()->toolTip().contains(QStringLiteral("not available yet")));
        QVERIFY(!h.groups->GroupsHotKeys->isEnabled());
        QVERIFY(h.groups->GroupsHotKeys->toolTip().contains(QStringLiteral("not available yet")));
    }

    void givenAnEditorTheTriggerPixelButtonFindsTheTargetFirst() {
        QList<int> opened;
        QRect shownButton;
        GridDialogOpeners openers;
        openers.triggerPixels = [&opened, &shownButton](int row, const QRect& button) {
            opened.append(row);
            shownButton = button;
        };
        GridsHarness h(2, 0, openers);
        GridView* grid = h.groups->groupsGrid();
        ClickCell(grid, 1, 2);
        auto* editor = EditorAs<ActivateOnEditor>(grid);
        QVERIFY(editor->pixelButton()->isEnabled());
        QTest::mouseClick(editor->pixelButton(), Qt::LeftButton);
        QVERIFY(opened.isEmpty());
        QCOMPARE(h.prompter.messages.size(), 1);
        QCOMPARE(h.prompter.messages[0].text, QStringLiteral("Send To not specified."));
        h.desktop.addWindow(0x100, "Target", Rect{10, 10, 310, 210});
        h.configuration.SetSendToName("Target");
        QTest::mouseClick(editor->pixelButton(), Qt::LeftButton);
        QCOMPARE(opened, QList<int>{1});
        QCOMPARE(h.restoreCalls, 2);
        QCOMPARE(shownButton, QRect(editor->pixelButton()->mapTo(grid->window(), QPoint(0, 0)),
                                    editor->pixelButton()->size()));
    }

    void titlesCarryTheirColumnsHints() {
        GridsHarness h(1, 0);
        const QAbstractItemModel& model = h.groups->model();
        const QStringList titles = {QStringLiteral("Name"),      QStringLiteral("Interrupt"),
                                    QStringLiteral("Action On"), QStringLiteral("Instant"),
                                    QStringLiteral("Status"),    QStringLiteral("Active")};
        for (int column = 0; column < titles.size(); ++column) {
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), titles[column]);
            QVERIFY(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole)
                        .toString()
                        .contains(QLatin1String("<b>")));
        }
        QVERIFY(h.groups->groupsGrid()->toolTip().contains(QStringLiteral("Groups")));
        QCOMPARE(model.headerData(0, Qt::Vertical, Qt::ToolTipRole), QVariant());
    }

    void pointingAtATitleShowsItsHintAndAtARowNone() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        const QPoint overRow = CellCentre(grid, 0, 3);
        QHelpEvent overCell(QEvent::ToolTip, overRow, grid->viewport()->mapToGlobal(overRow));
        QApplication::sendEvent(grid->viewport(), &overCell);
        QVERIFY(!QToolTip::isVisible());
        QWidget* titles = grid->horizontalHeader()->viewport();
        const QPoint overActionOn(grid->horizontalHeader()->sectionViewportPosition(2) + 10, 10);
        QHelpEvent overTitle(QEvent::ToolTip, overActionOn, titles->mapToGlobal(overActionOn));
        QApplication::sendEvent(titles, &overTitle);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("Action On")));
    }

    void theTitleRowsCornerShowsNoHint() {
        GridsHarness h(1, 0);
        GridView* grid = h.groups->groupsGrid();
        auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner);
        const QPoint at(corner->width() / 2, corner->height() / 2);
        QHelpEvent overCorner(QEvent::ToolTip, at, corner->mapToGlobal(at));
        QApplication::sendEvent(corner, &overCorner);
        QVERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(GroupsGridEditing)
#include "groups_grid_editing_test.moc"
