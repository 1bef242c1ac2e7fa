// The Actions grid edited as a user edits it: it follows the selected Group, and each column's
// editor stores what the user types or chooses, the Perform editor with its list and buttons.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "grids_harness.h"
#include "gui/dialogs/mouse_coords_dialog.h"
#include "gui/grids/actions_model.h"
#include "gui/grids/actions_panel.h"
#include "gui/grids/actions_perform_editor.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_model.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_activate_on_editor.h"
#include "gui/grids/groups_panel.h"
#include "hotkeys/hot_key_text.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

FieldValue stored(GridsHarness& harness, TSettingsIO_User_Field field, int row) {
    return harness.configuration.GetFieldValue(field, row, harness.groups->profileID());
}

QString shown(GridsHarness& harness, int row, int column) {
    return harness.actions->model().index(row, column).data().toString();
}

CellTick tick(GridsHarness& harness, int row, int column) {
    return static_cast<CellTick>(harness.actions->model().index(row, column).data(TickRole).toInt());
}

// Drops the list down and picks the entry with the keyboard.
void choose(QComboBox* combo, const QString& entry) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    const int row = combo->findText(entry, Qt::MatchExactly);
    QVERIFY2(row >= 0, qPrintable(entry));
    QAbstractItemView* list = combo->view();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    SettleGrids();
}

PerformEditor* openPerform(GridsHarness& harness, int row) {
    ClickCell(harness.actions->sendGrid(), row, 3);
    return EditorAs<PerformEditor>(harness.actions->sendGrid());
}

}  // namespace

class ActionsGridEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        WarningGuard::install();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void theGridShowsTheActionsOfTheSelectedGroup() {
        GridsHarness h(3, 2);
        h.configuration.DeleteKeySend(h.configuration.Profile(2).ID(), -1);
        h.groups->ShowConfiguration();
        SettleGrids();
        GridView* grid = h.actions->sendGrid();
        QCOMPARE(shown(h, 1, 3), QStringLiteral("K1.2"));
        ClickCell(h.groups->groupsGrid(), 1, 0);
        QCOMPARE(h.groups->profileID(), h.configuration.Profile(1).ID());
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(shown(h, 0, 3), QStringLiteral("K2.1"));
        QVERIFY(h.actions->SendDelete->isEnabled());
        ClickCell(h.groups->groupsGrid(), 2, 0);
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(shown(h, 0, 3), QString());
        QVERIFY(!h.actions->SendDelete->isEnabled());
        QVERIFY(!h.actions->SendDuplicate->isEnabled());
        ClickCell(grid, 0, 3);
        QVERIFY(!Editor(grid));
    }

    void modifierAndActiveBoxesToggleByMouseAndBySpace_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("initial");
        QTest::newRow("Shift") << 0 << int(ufSendShift) << false;
        QTest::newRow("Ctrl") << 1 << int(ufSendCtrl) << false;
        QTest::newRow("Alt") << 2 << int(ufSendAlt) << false;
        QTest::newRow("Active") << 8 << int(ufSendActive) << true;
    }
    void modifierAndActiveBoxesToggleByMouseAndBySpace() {
        QFETCH(int, column);
        QFETCH(int, field);
        QFETCH(bool, initial);
        GridsHarness h(1, 2);
        GridView* grid = h.actions->sendGrid();
        ClickCell(grid, 1, column);
        auto* box = EditorAs<QCheckBox>(grid);
        QVERIFY(box);
        QCOMPARE(box->isChecked(), initial);
        const auto f = static_cast<TSettingsIO_User_Field>(field);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCOMPARE(stored(h, f, 1).toBoolean(), !initial);
        QCOMPARE(tick(h, 1, column), initial ? CellTick::None : CellTick::Plain);
        QTest::keyClick(focus(), Qt::Key_Space);
        QCOMPARE(stored(h, f, 1).toBoolean(), initial);
        QCOMPARE(stored(h, f, 0).toBoolean(), initial);
    }

    void performTakesTypedTextButDropsWhatIsTypedWithShift() {
        GridsHarness h(1, 1);
        PerformEditor* editor = openPerform(h, 0);
        QVERIFY(editor);
        QCOMPARE(editor->combo()->currentText(), QStringLiteral("K1.1"));
        QTest::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus(), QStringLiteral("ab"));
        QTest::keyClicks(focus(), QStringLiteral("CD"), Qt::ShiftModifier);
        QTest::keyClicks(focus(), QStringLiteral("e"));
        QCOMPARE(stored(h, ufSendSend, 0).toString(), std::string("abe"));
        QCOMPARE(shown(h, 0, 3), QStringLiteral("abe"));
        QTest::keyClick(focus(), Qt::Key_Escape);
        QCOMPARE(stored(h, ufSendSend, 0).toString(), std::string("K1.1"));
        QTest::keyClick(focus(), Qt::Key_Escape);
        SettleGrids();
        QVERIFY(!Editor(h.actions->sendGrid()));
    }

    void thePerformListHoldsHotKeysThenGroupsThenKeyNames() {
        GridsHarness h(2, 1);
        THotKeyDataList hotKeys;
        hotKeys.push_back(std::make_unique<THotKeyData>(&hotKeys, "Pause", false, true, false, "F5", "", "",
                                                        "", "", "", false));
        h.configuration.SetSecondaryHotKeys(EncodeHotKeyData(hotKeys));
        h.configuration.SetFieldValue(ufProfileDescription, 1, {}, "");
        PerformEditor* editor = openPerform(h, 0);
        QTest::keyClick(editor->combo(), Qt::Key_F4);
        QComboBox* combo = editor->combo();
        QCOMPARE(combo->itemText(0), QStringLiteral("Hot Key:Pause"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Group:G1"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Group:2 - Untitled Group"));
        QCOMPARE(combo->itemText(3), QStringLiteral("No key"));
        QCOMPARE(combo->itemText(4), QStringLiteral("Reset loop"));
        QCOMPARE(combo->itemText(5), QStringLiteral("Play Sound"));
        QCOMPARE(combo->count(), 3 + 50);
        QCOMPARE(combo->maxVisibleItems(), 20);
        QCOMPARE(combo->currentText(), QStringLiteral("K1.1"));
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        SettleGrids();
        QCOMPARE(stored(h, ufSendSend, 0).toString(), std::string("K1.1"));
    }

    void mouseButtonsAndPlaySoundShowTheirButtonsAtOnce() {
        GridsHarness h(1, 1);
        PerformEditor* editor = openPerform(h, 0);
        const int fullWidth = editor->combo()->width();
        QVERIFY(!editor->mouseCoordsButton()->isVisibleTo(editor));
        choose(editor->combo(), QStringLiteral("Left mouse button"));
        QCOMPARE(stored(h, ufSendSend, 0).toString(), std::string("Left mouse button"));
        QVERIFY(editor->mouseCoordsButton()->isVisibleTo(editor));
        QCOMPARE(editor->combo()->width(), fullWidth - 20);
        choose(editor->combo(), QStringLiteral("F1"));
        QVERIFY(!editor->mouseCoordsButton()->isVisibleTo(editor));
        QCOMPARE(editor->combo()->width(), fullWidth);
        choose(editor->combo(), QStringLiteral("Play Sound"));
        QVERIFY(editor->playSoundButton()->isVisibleTo(editor));
        QVERIFY(!editor->mouseCoordsButton()->isVisibleTo(editor));
        QTest::keyClick(focus(), Qt::Key_End);
        QTest::keyClicks(focus(), QStringLiteral("s"));
        QVERIFY(!editor->playSoundButton()->isVisibleTo(editor));
    }

    void cellButtonsDrawTheirIconsWhateverTheFonts() {
        if (!QImageReader::supportedImageFormats().contains("svg")) QSKIP("No SVG image plugin");
        const auto drawn = [](const QToolButton* button) {
            const QImage image = button->icon().pixmap(16, 16).toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0) return true;
            return false;
        };
        GridsHarness h(1, 1);
        PerformEditor* perform = openPerform(h, 0);
        QVERIFY(drawn(perform->mouseCoordsButton()));
        QVERIFY(drawn(perform->playSoundButton()));
        ClickCell(h.groups->groupsGrid(), 0, 2);
        auto* activateOn = qobject_cast<ActivateOnEditor*>(Editor(h.groups->groupsGrid()));
        QVERIFY(activateOn);
        QVERIFY(drawn(activateOn->pixelButton()));
        QVERIFY(drawn(activateOn->areaScanButton()));
    }

    void theSoundButtonStoresTheChosenFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chime.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF....WAVE");
        file.close();
        GridsHarness h(1, 1);
        h.configuration.SetFieldValue(ufSendSend, 0, h.groups->profileID(), "Play Sound");
        h.prompter.files = {path};
        PerformEditor* editor = openPerform(h, 0);
        QVERIFY(editor->playSoundButton()->isVisibleTo(editor));
        QTest::mouseClick(editor->playSoundButton(), Qt::LeftButton);
        QCOMPARE(h.prompter.fileDialogs.size(), 1);
        QCOMPARE(h.prompter.fileDialogs[0][0], QStringLiteral(" Open Wave File"));
        QCOMPARE(h.prompter.fileDialogs[0][2], QStringLiteral("Wave Files (*.wav)"));
        QCOMPARE(stored(h, ufSendPlaySound, 0).toString(), path.toStdString());
        QCOMPARE(h.configuration.KeySend(0).PlaySoundCache()->size(), std::size_t(12));
        h.prompter.files.clear();
        QTest::mouseClick(editor->playSoundButton(), Qt::LeftButton);
        QCOMPARE(stored(h, ufSendPlaySound, 0).toString(), path.toStdString());
    }

    void theMousePositionButtonStoresScreenAndClientPositions() {
        GridsHarness h(1, 1);
        h.desktop.addWindow(0x200, "Target", Rect{100, 100, 400, 300});
        h.configuration.SetSendToName("Target");
        h.configuration.SetFieldValue(ufSendSend, 0, h.groups->profileID(), "Left mouse button");
        PerformEditor* editor = openPerform(h, 0);
        QString presetX;
        QTimer::singleShot(0, this, [&presetX] {
            auto* dialog = qobject_cast<TMouseCoordsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            presetX = dialog->xText();
            dialog->setCoordinates(QStringLiteral("150"), QStringLiteral("50"));
            dialog->accept();
        });
        QTest::mouseClick(editor->mouseCoordsButton(), Qt::LeftButton);
        SettleGrids();
        QCOMPARE(presetX, QStringLiteral("-1"));
        QCOMPARE(stored(h, ufXCoordScreen, 0).toInteger(), 150);
        QCOMPARE(stored(h, ufYCoordScreen, 0).toInteger(), 50);
        QCOMPARE(stored(h, ufXCoordClient, 0).toReal(), 50.0);
        QCOMPARE(stored(h, ufYCoordClient, 0).toReal(), 25.0);
        QCOMPARE(h.restoreCalls, 2);
    }

    void withoutATargetTheMousePositionButtonStoresNothing() {
        GridsHarness h(1, 1);
        h.configuration.SetFieldValue(ufSendSend, 0, h.groups->profileID(), "Right mouse button");
        h.configuration.SetModified(false);
        PerformEditor* editor = openPerform(h, 0);
        QTest::mouseClick(editor->mouseCoordsButton(), Qt::LeftButton);
        QCOMPARE(h.prompter.messages.size(), 1);
        QCOMPARE(h.prompter.messages[0].text, QStringLiteral("Send To not specified."));
        QVERIFY(!h.configuration.Modified());
        QCOMPARE(stored(h, ufXCoordScreen, 0).toInteger(), -1);
    }

    void theMethodListShowsAndStoresTheMethod() {
        GridsHarness h(1, 2);
        h.configuration.KeySend(1).SetSendMethod(0);
        h.configuration.KeySend(1).SetRaw(true);
        GridView* grid = h.actions->sendGrid();
        QCOMPARE(shown(h, 1, 4), QStringLiteral("2"));
        ClickCell(grid, 1, 4);
        auto* combo = EditorAs<QComboBox>(grid);
        QVERIFY(combo);
        QCOMPARE(combo->objectName(), QStringLiteral("InPlaceSendMethod"));
        QCOMPARE(combo->currentText(), QStringLiteral("2"));
        choose(combo, QStringLiteral("1"));
        QCOMPARE(h.configuration.KeySend(1).SendMethod(), 1);
        QCOMPARE(shown(h, 1, 4), QStringLiteral("1"));
        QTest::keyClick(focus(), Qt::Key_Up);
        SettleGrids();
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 4));
        QCOMPARE(EditorAs<QComboBox>(grid)->currentText(), QStringLiteral("3"));
    }

    void delaysTakeDigitsOnlyAndShowDigitGroups_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("field");
        QTest::newRow("Pre Delay") << 5 << int(ufSendPreDelay);
        QTest::newRow("Duration") << 6 << int(ufSendDuration);
        QTest::newRow("Post Delay") << 7 << int(ufSendDelay);
    }
    void delaysTakeDigitsOnlyAndShowDigitGroups() {
        QFETCH(int, column);
        QFETCH(int, field);
        const auto f = static_cast<TSettingsIO_User_Field>(field);
        GridsHarness h(1, 1);
        GridView* grid = h.actions->sendGrid();
        ClickCell(grid, 0, column);
        auto* edit = EditorAs<InPlaceLineEdit>(grid);
        QVERIFY(edit);
        QTest::keyClicks(focus(), QStringLiteral("1a5-x00"));
        QCOMPARE(edit->text(), QStringLiteral("1500"));
        QCOMPARE(stored(h, f, 0).toInteger(), 1500);
        QCOMPARE(shown(h, 0, column), QStringLiteral("1,500"));
        QApplication::clipboard()->setText(QStringLiteral("12ab"));
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("1500"));
        for (int i = 0; i < 4; ++i) QTest::keyClick(focus(), Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(stored(h, f, 0).toInteger(), 0);
        QTest::keyClicks(focus(), QStringLiteral("99999999999"));
        QCOMPARE(edit->text(), QStringLiteral("999999999"));
        QCOMPARE(stored(h, f, 0).toInteger(), 999999999);
        QCOMPARE(shown(h, 0, column), QStringLiteral("999,999,999"));
    }

    void aCommentTakesAnyText() {
        GridsHarness h(1, 1);
        GridView* grid = h.actions->sendGrid();
        ClickCell(grid, 0, 9);
        QTest::keyClicks(focus(), QStringLiteral("Opener; 1, 2 & \"3\""));
        QCOMPARE(stored(h, ufSendComment, 0).toString(), std::string("Opener; 1, 2 & \"3\""));
        QTest::keyClick(focus(), Qt::Key_Return);
        SettleGrids();
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 9));
    }

    void whileSendingTheActiveColumnShowsValidityForAnActiveGroup() {
        GridsHarness h(2, 2);
        const std::string first = h.configuration.Profile(0).ID();
        h.configuration.SetFieldValue(ufSendSend, 1, first, "");
        h.configuration.SetFieldValue(ufProfileActive, 1, {}, false);
        h.configuration.SetModified(false);
        h.startSending({1, 1});
        QCOMPARE(tick(h, 0, 8), CellTick::Valid);
        QCOMPARE(tick(h, 1, 8), CellTick::Invalid);
        h.engine.valid = false;
        h.actions->RepaintGrid();
        QCOMPARE(tick(h, 0, 8), CellTick::Invalid);
        h.groups->SelectGroup(1);
        SettleGrids();
        QCOMPARE(tick(h, 0, 8), CellTick::Plain);
        QVERIFY(h.engine.sending);
    }
};

QTEST_MAIN(ActionsGridEditing)
#include "actions_grid_editing_test.moc"
