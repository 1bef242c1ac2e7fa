// The boxes around the grids: the "When Started" options, the caption-line buttons and their
// enabling, and collapsing either box (never both) in the splitter.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "grids_harness.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/grid_deps.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_panel.h"
#include "gui/grids/groups_when_started.h"
#include "gui/shell/main_window_splitter.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(focus(), Qt::Key_Backspace);
    QTest::keyClicks(focus(), text);
}

}  // namespace

class GridPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void whenStartedBoxesAreStoredOnEveryClick_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("option");
        QTest::newRow("randomize") << QStringLiteral("GroupsRandomizeCheckBox")
                                   << QStringLiteral(" Randomize Groups Order ") << 0;
        QTest::newRow("delay") << QStringLiteral("GroupsDelayCheckBox")
                               << QStringLiteral(" Delay Between Groups :") << 1;
        QTest::newRow("random") << QStringLiteral("GroupsDelayRandomCheckBox") << QStringLiteral(" Random ")
                                << 2;
        QTest::newRow("attach") << QStringLiteral("AttachThreadCheckBox")
                                << QStringLiteral(" Attach to \"Send To\" ") << 3;
    }
    void whenStartedBoxesAreStoredOnEveryClick() {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(int, option);
        GridsHarness h(1, 1);
        h.configuration.SetDelayBetweenGroups(true);
        h.groups->ShowConfiguration();
        h.configuration.SetModified(false);
        auto read = [&h, option] {
            switch (option) {
                case 0:
                    return h.configuration.RandomizeGroups();
                case 1:
                    return h.configuration.DelayBetweenGroups();
                case 2:
                    return h.configuration.DelayBetweenGroupsRandom();
                default:
                    return h.configuration.ThreadAttach();
            }
        };
        auto* check = h.groups->findChild<QCheckBox*>(box);
        QVERIFY(check);
        QCOMPARE(check->text(), caption);
        const bool before = read();
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
        QCOMPARE(read(), !before);
        QVERIFY(h.configuration.Modified());
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
        QCOMPARE(read(), before);
    }

    void theDelayEditAndRandomBoxFollowTheDelayBox() {
        GridsHarness h(1, 1);
        WhenStartedBox* box = h.groups->whenStarted();
        QVERIFY(!box->GroupsDelayEdit->isEnabled());
        QVERIFY(!box->GroupsDelayLabel->isEnabled());
        QVERIFY(!box->GroupsDelayRandomCheckBox->isEnabled());
        QTest::mouseClick(box->GroupsDelayCheckBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        QVERIFY(box->GroupsDelayEdit->isEnabled());
        QVERIFY(box->GroupsDelayLabel->isEnabled());
        QVERIFY(box->GroupsDelayRandomCheckBox->isEnabled());
    }

    void theGroupDelayTakesDigitsOnlyAndEmptyStoresZero() {
        GridsHarness h(1, 1);
        h.configuration.SetDelayBetweenGroups(true);
        h.groups->ShowConfiguration();
        QLineEdit* edit = h.groups->whenStarted()->GroupsDelayEdit;
        QCOMPARE(edit->text(), QStringLiteral("100"));
        QCOMPARE(edit->alignment() & Qt::AlignRight, Qt::AlignRight);
        h.configuration.SetModified(false);
        typeInto(edit, QStringLiteral("2x5-0"));
        QCOMPARE(h.configuration.GroupDelay(), 250);
        QVERIFY(h.configuration.Modified());
        QTest::keyClicks(focus(), QStringLiteral("123456"));
        QCOMPARE(edit->text(), QStringLiteral("250123"));
        typeInto(edit, QString());
        QCOMPARE(h.configuration.GroupDelay(), 0);
    }

    void theLoopDelayStopsSendingButLeavesTheConfigurationUnmodified() {
        GridsHarness h(1, 1);
        QLineEdit* edit = h.groups->whenStarted()->InternalDelayEdit;
        QCOMPARE(edit->text(), QStringLiteral("100"));
        h.startSending({1});
        typeInto(edit, QStringLiteral("40"));
        QCOMPARE(h.settings.InternalDelay(), 40);
        QCOMPARE(h.stopsWhileSending, 1);
        QVERIFY(!h.configuration.Modified());
        typeInto(edit, QString());
        QCOMPARE(h.settings.InternalDelay(), 0);
    }

    void showingAConfigurationFillsTheControlsWithoutModifyingIt() {
        GridsHarness h(1, 1);
        h.configuration.SetRandomizeGroups(true);
        h.configuration.SetDelayBetweenGroups(true);
        h.configuration.SetGroupDelay(75);
        h.configuration.SetDelayBetweenGroupsRandom(true);
        h.configuration.SetThreadAttach(true);
        h.settings.SetInternalDelay(33);
        h.configuration.SetModified(false);
        h.groups->ShowConfiguration();
        WhenStartedBox* box = h.groups->whenStarted();
        QVERIFY(box->GroupsRandomizeCheckBox->isChecked());
        QVERIFY(box->GroupsDelayCheckBox->isChecked());
        QCOMPARE(box->GroupsDelayEdit->text(), QStringLiteral("75"));
        QVERIFY(box->GroupsDelayEdit->isEnabled());
        QVERIFY(box->GroupsDelayRandomCheckBox->isChecked());
        QVERIFY(box->AttachThreadCheckBox->isChecked());
        QCOMPARE(box->InternalDelayEdit->text(), QStringLiteral("33"));
        QVERIFY(!h.configuration.Modified());
    }

    void theCaptionButtonsSitOnTheCaptionLine() {
        GridsHarness h(1, 1);
        QCOMPARE(h.groups->GroupsAdd->geometry(), QRect(52, 0, 18, 18));
        QCOMPARE(h.groups->GroupsDelete->pos(), QPoint(72, 0));
        QCOMPARE(h.groups->GroupsDuplicate->pos(), QPoint(92, 0));
        QCOMPARE(h.groups->GroupsHotKeys->pos(), QPoint(h.groups->width() - 95, 0));
        QCOMPARE(h.groups->GroupsVisible->pos(), QPoint(h.groups->width() - 23, 0));
        QCOMPARE(h.actions->SendAdd->pos(), QPoint(52, 0));
        QCOMPARE(h.actions->SendsVisible->pos(), QPoint(h.actions->width() - 23, 0));
        QCOMPARE(h.groups->GroupsVisible->arrowType(), Qt::UpArrow);
        QCOMPARE(h.actions->SendsVisible->arrowType(), Qt::DownArrow);
    }

    void collapsingTheGroupsBoxKeepsItsCaptionAndRemembersItsHeight() {
        GridsHarness h(2, 1);
        ClickCell(h.groups->groupsGrid(), 0, 0);
        const int open = h.groups->height();
        QTest::mouseClick(h.groups->GroupsVisible, Qt::LeftButton);
        SettleGrids();
        QVERIFY(!Editor(h.groups->groupsGrid()));
        QCOMPARE(h.groups->height(), kCollapsedPanelHeight);
        QVERIFY(!h.groups->groupsGrid()->isVisible());
        QVERIFY(!h.groups->whenStarted()->isVisible());
        QVERIFY(!h.groups->GroupsAdd->isVisible());
        QVERIFY(h.groups->GroupsVisible->isVisible());
        QCOMPARE(h.groups->GroupsVisible->arrowType(), Qt::DownArrow);
        QVERIFY(h.settings.ProfilesGroupClosed());
        QCOMPARE(h.settings.ProfilesGroupHeight(), open);
        QVERIFY(!h.splitter->handle(1)->isEnabled());
        QTest::mouseClick(h.groups->GroupsVisible, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.groups->height(), open);
        QVERIFY(h.groups->groupsGrid()->isVisible());
        QVERIFY(!h.settings.ProfilesGroupClosed());
        QVERIFY(h.splitter->handle(1)->isEnabled());
    }

    void collapsingTheActionsBoxGivesItsHeightToTheGroups() {
        GridsHarness h(2, 1);
        const int total = h.groups->height() + h.actions->height();
        QTest::mouseClick(h.actions->SendsVisible, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.actions->height(), kCollapsedPanelHeight);
        QCOMPARE(h.groups->height(), total - kCollapsedPanelHeight);
        QVERIFY(!h.actions->sendGrid()->isVisible());
        QCOMPARE(h.actions->SendsVisible->arrowType(), Qt::UpArrow);
        QVERIFY(h.settings.SendsGroupClosed());
        QTest::mouseClick(h.actions->SendsVisible, Qt::LeftButton);
        SettleGrids();
        QVERIFY(h.actions->sendGrid()->isVisible());
        QVERIFY(h.actions->height() >= 149);
        QCOMPARE(h.groups->height(), h.settings.ProfilesGroupHeight());
    }

    void bothBoxesAreNeverCollapsedAtOnce_data() {
        QTest::addColumn<bool>("groupsFirst");
        QTest::newRow("Groups, then Actions") << true;
        QTest::newRow("Actions, then Groups") << false;
    }
    void bothBoxesAreNeverCollapsedAtOnce() {
        QFETCH(bool, groupsFirst);
        GridsHarness h(1, 1);
        QToolButton* first = groupsFirst ? h.groups->GroupsVisible : h.actions->SendsVisible;
        QToolButton* second = groupsFirst ? h.actions->SendsVisible : h.groups->GroupsVisible;
        QTest::mouseClick(first, Qt::LeftButton);
        QTest::mouseClick(second, Qt::LeftButton);
        SettleGrids();
        QCOMPARE(h.layout->groupsOpen(), groupsFirst);
        QCOMPARE(h.layout->actionsOpen(), !groupsFirst);
        QCOMPARE(h.settings.ProfilesGroupClosed(), !groupsFirst);
        QCOMPARE(h.settings.SendsGroupClosed(), groupsFirst);
    }

    void storedSettingsCollapseTheBoxesAtStart() {
        GridsHarness h(1, 1);
        h.settings.SetProfilesGroupClosed(true);
        h.settings.SetProfilesGroupHeight(230);
        h.layout->ApplySettings();
        SettleGrids();
        QCOMPARE(h.groups->height(), kCollapsedPanelHeight);
        QCOMPARE(h.settings.ProfilesGroupHeight(), 230);
    }

    void movingTheSplitterStoresTheGroupsHeightAndEndsEditing() {
        GridsHarness h(1, 1);
        ClickCell(h.groups->groupsGrid(), 0, 0);
        QWidget* handle = h.splitter->handle(1);
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
        QTest::mouseMove(handle, grip + QPoint(0, 20));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 20));
        SettleGrids();
        QCOMPARE(h.settings.ProfilesGroupHeight(), h.groups->height());
        QVERIFY(!Editor(h.groups->groupsGrid()));
    }

    void withoutAConfigurationNothingCanBeEdited() {
        GridsHarness h(1, 1);
        h.groups->SetConfigurationEnabled(false);
        for (QWidget* control :
             {static_cast<QWidget*>(h.groups->GroupsAdd), static_cast<QWidget*>(h.groups->GroupsDelete),
              static_cast<QWidget*>(h.groups->GroupsDuplicate), static_cast<QWidget*>(h.groups->groupsGrid()),
              static_cast<QWidget*>(h.actions->SendAdd), static_cast<QWidget*>(h.actions->SendDelete),
              static_cast<QWidget*>(h.actions->sendGrid())}) {
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        }
        h.groups->SetConfigurationEnabled(true);
        QVERIFY(h.groups->GroupsDelete->isEnabled());
        QVERIFY(h.actions->SendDuplicate->isEnabled());
    }

    void theBoxesGoInEitherOrderWhileEditing_data() {
        QTest::addColumn<bool>("groupsFirst");
        QTest::newRow("Groups first") << true;
        QTest::newRow("Actions first") << false;
    }
    void theBoxesGoInEitherOrderWhileEditing() {
        QFETCH(bool, groupsFirst);
        FakeDesktop desktop;
        TSettingsIO_Quillane settings;
        TSettingsIO_User configuration;
        FakeGridEngine engine;
        ScriptedPrompter prompter;
        const int index = configuration.AddProfile(-1);
        configuration.AddKeySend(configuration.Profile(index).ID(), -1);
        const GridDeps deps{configuration, settings, engine, prompter, desktop.platform(), {}, {}, {}};
        QWidget window;
        auto* groups = new GroupsPanel(deps, &window);
        auto* actions = new ActionsPanel(deps, *groups, &window);
        groups->move(0, 0);
        actions->move(0, 300);
        window.resize(700, 600);
        window.show();
        groups->SelectGroup(0);
        SettleGrids();
        ClickCell(actions->sendGrid(), 0, 3);
        QVERIFY(Editor(actions->sendGrid()));
        if (groupsFirst) {
            delete groups;
            delete actions;
        } else {
            delete actions;
            ClickCell(groups->groupsGrid(), 0, 2);
            QVERIFY(Editor(groups->groupsGrid()));
            delete groups;
        }
        SettleGrids();
    }

    void theStatusHotKeysButtonFollowsGroupsAndTheEngine() {
        int opened = 0;
        GridDialogOpeners openers;
        openers.statusHotKeys = [&opened] { ++opened; };
        GridsHarness h(0, 0, openers);
        QVERIFY(!h.groups->GroupsHotKeys->isEnabled());
        QTest::mouseClick(h.groups->GroupsAdd, Qt::LeftButton);
        SettleGrids();
        QVERIFY(h.groups->GroupsHotKeys->isEnabled());
        h.groups->setHotKeyEditorEnabled(false);
        QVERIFY(!h.groups->GroupsHotKeys->isEnabled());
        h.groups->setHotKeyEditorEnabled(true);
        QTest::mouseClick(h.groups->GroupsHotKeys, Qt::LeftButton);
        QCOMPARE(opened, 1);
    }
};

QTEST_MAIN(GridPanels)
#include "grid_panels_test.moc"
