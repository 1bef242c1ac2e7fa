// The two models under Qt's model checker through a user's session, the column widths, the
// Groups grid over a large configuration, and the Send To lookups behind the Active ticks.

#include <functional>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "conditions/trigger_pixel_record.h"
#include "grids_harness.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_columns.h"
#include "gui/grids/grid_engine_state.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_model.h"
#include "gui/grids/groups_panel.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

// Every cell of every row in every role the grid paints from.
void readAll(const QAbstractItemModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (int role : {int(Qt::DisplayRole), int(TickRole), int(SwatchRole), int(Qt::BackgroundRole)}) {
                (void)index.data(role);
            }
        }
    }
}

}  // namespace

class GridModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void bothModelsStayConsistentThroughAUsersSession() {
        GridsHarness h(3, 2);
        QAbstractItemModelTester groups(&h.groups->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester actions(&h.actions->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        ClickCell(h.groups->groupsGrid(), 1, 0);
        QTest::keyClicks(focus(), QStringLiteral("Renamed"));
        QTest::keyClick(focus(), Qt::Key_Insert);
        SettleGrids();
        QTest::mouseClick(h.groups->GroupsDuplicate, Qt::LeftButton);
        SettleGrids();
        h.groups->model().moveItem(0, 3);
        h.actions->model().moveItem(0, 0);
        QTest::mouseClick(h.actions->SendAdd, Qt::LeftButton);
        SettleGrids();
        h.actions->model().moveItem(1, 0);
        h.prompter.answer = MessageButton::Yes;
        while (!h.configuration.Profiles().empty()) {
            QTest::mouseClick(h.groups->GroupsDelete, Qt::LeftButton);
            SettleGrids();
        }
        QCOMPARE(h.groups->model().rowCount(), 1);
        QCOMPARE(h.actions->model().rowCount(), 1);
        QTest::mouseClick(h.actions->SendAdd, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.configuration.KeySends().size(), std::size_t(1));
        readAll(h.groups->model());
        readAll(h.actions->model());
    }

    void theBlankRowOfAnEmptyGridTakesNoEdit() {
        GridsHarness h;
        GroupsModel& model = h.groups->model();
        const QModelIndex blank = model.index(0, 0);
        QCOMPARE(model.flags(blank), Qt::ItemIsEnabled);
        QVERIFY(!model.setData(blank, QStringLiteral("x")));
        QVERIFY(!model.moveRows({}, 0, 1, {}, 1));
        QVERIFY(h.configuration.Profiles().empty());
    }

    void aValueTheFieldCannotTakeStoresNothing() {
        GridsHarness h(1, 1);
        ActionsModel& model = h.actions->model();
        h.configuration.SetModified(false);
        QVERIFY(!model.setData(model.index(0, 5), QStringLiteral("not a number")));
        QCOMPARE(h.configuration.GetFieldValue(ufSendPreDelay, 0, h.groups->profileID()).toInteger(), 0);
        QVERIFY(model.setData(model.index(0, 5), 40));
        QCOMPARE(h.configuration.GetFieldValue(ufSendPreDelay, 0, h.groups->profileID()).toInteger(), 40);
    }

    void columnsShareTheWidthTheFixedOnesLeave_data() {
        QTest::addColumn<bool>("groups");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("Groups") << true << 500 << QList<int>{162, 51, 162, 45, 41, 39};
        QTest::newRow("Groups, a pixel over") << true << 501 << QList<int>{162, 51, 162, 45, 41, 40};
        QTest::newRow("Actions") << false << 600 << QList<int>{29, 29, 29, 134, 45, 55, 49, 59, 37, 134};
        QTest::newRow("Actions, remainder")
            << false << 603 << QList<int>{29, 29, 29, 135, 45, 55, 49, 59, 37, 136};
        QTest::newRow("Groups, too narrow") << true << 100 << QList<int>{1, 51, 1, 45, 41, 39};
    }
    void columnsShareTheWidthTheFixedOnesLeave() {
        QFETCH(bool, groups);
        QFETCH(int, width);
        QFETCH(QList<int>, widths);
        const std::vector<int> result =
            groups ? GridColumnWidths(width, GroupsColSizes) : GridColumnWidths(width, SendsColSizes);
        QCOMPARE(QList<int>(result.begin(), result.end()), widths);
    }

    void theGridOverFiveHundredGroups() {
        GridsHarness h;
        std::vector<TColorData> pixels;
        for (int i = 0; i < 4; ++i)
            pixels.emplace_back(i > 0, false, false, i, i, 0x102030u * (i + 1), -10, 10, 0, Rect{});
        const std::string expression = EncodeColorData(pixels);
        for (int g = 0; g < 500; ++g) {
            const int index = h.configuration.AddProfile(-1);
            h.configuration.Profile(index).SetColorExpression(expression);
            h.configuration.AddKeySend(h.configuration.Profile(index).ID(), -1);
            h.configuration.AddKeySend(h.configuration.Profile(index).ID(), -1);
        }
        {
            GroupsModel model(h.configuration, h.engine, h.desktop);
            readAll(model);
        }
        h.groups->ShowConfiguration();
        SettleGrids();
        GridView* grid = h.groups->groupsGrid();
        grid->viewport()->repaint();
        grid->scrollToBottom();
        grid->viewport()->repaint();
        QCOMPARE(h.groups->model().rowCount(), 500);
    }

    void theTriggerPixelSwatchFollowsEachFieldItIsMadeFrom() {
        GridsHarness h(1, 0);
        const QModelIndex cell = h.groups->model().index(0, 2);
        const auto swatch = [&] { return cell.data(SwatchRole).value<CellSwatch>(); };
        const std::string one =
            EncodeColorData({TColorData(false, false, true, 1, 2, 0x0000FF, 0, 0, 0, Rect{})});
        const std::string two =
            EncodeColorData({TColorData(false, false, false, 1, 2, 0x0000FF, 0, 0, 0, Rect{}),
                             TColorData(true, false, false, 3, 4, 0x00FF00, 0, 0, 0, Rect{})});
        struct Step {
            std::function<void()> change;
            int bands;
            Rgb fill;
            bool notText;
        };
        const Step steps[] = {
            {[] {}, 0, 0x000000, false},
            {[&] { h.configuration.SetFieldValue(ufProfilePelColor, 0, {}, 0x00FF00); }, 0, 0x00FF00, false},
            {[&] { h.configuration.SetFieldValue(ufProfilePelColorNOT, 0, {}, true); }, 0, 0x00FF00, true},
            {[&] { h.configuration.Profile(0).SetColorExpression(one); }, 1, 0, true},
            {[&] { h.configuration.Profile(0).SetColorExpression(two); }, 2, 0, false},
            {[&] { h.configuration.Profile(0).SetColorExpression(""); }, 0, 0x00FF00, true},
        };
        for (const Step& step : steps) {
            step.change();
            const CellSwatch shown = swatch();
            QCOMPARE(static_cast<int>(shown.bands.size()), step.bands);
            QCOMPARE(shown.fill, step.fill);
            QCOMPARE(shown.notText, step.notText);
        }
    }

    void theSendToWindowIsLookedUpOncePerPassOfTheEventLoop() {
        TSettingsIO_User configuration;
        int lookups = 0;
        bool found = false;
        configuration.SetSendToProbe([&] {
            ++lookups;
            return found;
        });
        auto validity = std::make_unique<ValidityPerPass>(configuration);
        for (int row = 0; row < 20; ++row) QVERIFY(!validity->IsValidProfile(row));
        QCOMPARE(lookups, 1);
        // The window appears: the next pass shows it.
        found = true;
        SettleGrids();
        QVERIFY(validity->IsValidProfile(3));
        QCOMPARE(lookups, 2);
        // Gone with its forgetting still queued: the loop must not touch it.
        validity.reset();
        SettleGrids();
        configuration.SetSendToProbe(nullptr);
    }
};

QTEST_MAIN(GridModels)
#include "grid_models_test.moc"
