// The Status Hot Keys dialog and its groups dialog over the fake desktop: editing, adding and
// deleting hot keys with their registration for the dialog, the roll-back of a refused
// combination, a press of a registered combination, the three Group lists, and what Ok and
// Cancel leave in the configuration.

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "dialog_test_support.h"
#include "gui/dialogs/hot_keys/hot_key_groups_kind.h"
#include "gui/dialogs/hot_keys/hot_keys_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_view.h"
#include "hotkeys/hot_key_text.h"
#include "platform/fake/fake_desktop.h"
#include "when_modal.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr int kF4 = 0x73;
constexpr int kF5 = 0x74;
constexpr int kF6 = 0x75;

THotKeyDataList expectedList(std::initializer_list<std::function<void(THotKeyData&)>> makers) {
    THotKeyDataList list;
    for (const auto& make : makers) {
        list.push_back(
            std::make_unique<THotKeyData>(&list, "", false, false, false, "", "", "", "", "", "", false));
        make(*list.back());
    }
    return list;
}

struct Fixture {
    Fixture() {
        for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"}) {
            configuration.Profile(configuration.AddProfile(-1)).SetDescription(name);
        }
        configuration.SetModified(false);
    }
    HotKeysDialogDeps deps() { return {settings, configuration, registered, prompter, desktop}; }
    std::string id(int index) const { return configuration.Profile(index).ID(); }

    FakeDesktop desktop;
    TSettingsIO_Quillane settings;
    TSettingsIO_User configuration;
    HotKeyRegistered registered{desktop, desktop};
    ScriptedPrompter prompter;
    QWidget main;
};

// The editor the grid shows once the cell is current.
template <typename T>
T* editCell(THotKeysDialog& dialog, int row, int field) {
    dialog.grid()->selectCell(row, field);
    settle();
    return qobject_cast<T*>(dialog.grid()->inPlaceEditor());
}

// The combination the fake system holds for the dialog under id; (-1, -1) for none.
std::pair<int, int> held(const Fixture& f, const THotKeysDialog& dialog, int id) {
    HotKeySink* sink = const_cast<THotKeysDialog*>(&dialog);
    return f.desktop.hotKeyRegistration(sink, id).value_or(std::make_pair(-1, -1));
}

QColor bullet(const THotKeysDialog& dialog, int row) {
    return dialog.model().headerData(row, Qt::Vertical, Qt::ForegroundRole).value<QColor>();
}

}  // namespace

class HotKeysDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void noHotKeysOpensOneUntitledUnregisteredRow() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        settle();
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Status Hot Keys"));
        QCOMPARE(dialog.model().itemCount(), 1);
        QCOMPARE(dialog.model().index(0, hkDescription).data().toString(),
                 QStringLiteral("1 - Untitled Hot Key"));
        QCOMPARE(bullet(dialog, 0), kStatusOffColour);
        QVERIFY(!f.registered.IsRegistered(1));
        QVERIFY(dialog.DeleteButton->isEnabled());
    }

    void aNewRowIsShownWhole() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        verifyNewRowsShownWhole(dialog.grid(), 29, [&] { dialog.AddHotKey(); });
    }

    void theScrollBarsThumbStandsOutFromItsTrack() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        // Rows enough for a short thumb.
        for (int i = 0; i < 30; ++i) dialog.AddButton->click();
        settle();
        auto* bar = dialog.findChild<QScrollBar*>(QStringLiteral("HotKeysScrollBar"));
        const QImage image = bar->grab().toImage();
        // Along the middle, between the arrow buttons: the thumb's grey against the track's.
        const int x = image.width() / 2;
        int darkest = 255, lightest = 0;
        for (int y = image.width(); y < image.height() - image.width(); ++y) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
        }
        QVERIFY2(lightest - darkest > 100, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
    }

    void editsRegisterForTheDialogAndOkTextIsTheCodecs() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();

        auto* description = editCell<QLineEdit>(dialog, 0, hkDescription);
        QVERIFY(description);
        QTest::keyClicks(description, "Switch");
        auto* ctrl = editCell<QCheckBox>(dialog, 0, hkCtrl);
        QVERIFY(ctrl);
        QTest::mouseClick(ctrl, Qt::LeftButton);
        QCOMPARE(held(f, dialog, 1), std::make_pair(int(kHotCtrl), 0));
        auto* key = editCell<QComboBox>(dialog, 0, hkKey);
        QVERIFY(key);
        key->setCurrentText(QStringLiteral("F5"));
        settle();
        QCOMPARE(held(f, dialog, 1), std::make_pair(int(kHotCtrl), kF5));
        QCOMPARE(bullet(dialog, 0), kGridTextColour);

        // Insert in an editor adds a row, unregistered until it has a key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        settle();
        QCOMPARE(dialog.model().itemCount(), 2);
        QCOMPARE(dialog.grid()->currentIndex().row(), 1);
        QVERIFY(!f.registered.IsRegistered(2));
        auto* alt = editCell<QCheckBox>(dialog, 1, hkAlt);
        QTest::keyClick(alt, Qt::Key_Space);
        QCOMPARE(held(f, dialog, 2), std::make_pair(int(kHotAlt), 0));
        QCOMPARE(dialog.model().index(1, hkDescription).data().toString(),
                 QStringLiteral("2 - Untitled Hot Key"));

        dialog.OkButton->click();
        const THotKeyDataList expected = expectedList({[](THotKeyData& h) {
                                                           h.description_ = "Switch";
                                                           h.isCtrl_ = true;
                                                           h.hotKey_ = "F5";
                                                       },
                                                       [](THotKeyData& h) { h.isAlt_ = true; }});
        QCOMPARE(dialog.EncodeHotKeyData(), EncodeHotKeyData(expected));
        // Closing lets every combination go and remembers the place.
        QVERIFY(!f.registered.IsRegistered(1));
        QCOMPARE(held(f, dialog, 1), std::make_pair(-1, -1));
        QCOMPARE(held(f, dialog, 2), std::make_pair(-1, -1));
        QVERIFY(f.settings.StatusHotKeyDialogWidth() >= 410);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void deletingAsksAndMovesTheLaterHotKeysUpAnId() {
        Fixture f;
        f.configuration.SetSecondaryHotKeys(EncodeHotKeyData(expectedList({
            [](THotKeyData& h) {
                h.isCtrl_ = true;
                h.hotKey_ = "F4";
            },
            [](THotKeyData& h) {
                h.isCtrl_ = true;
                h.hotKey_ = "F5";
            },
            [](THotKeyData& h) {
                h.isCtrl_ = true;
                h.hotKey_ = "F6";
                h.description_ = "Third";
            },
        })));
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        QCOMPARE(held(f, dialog, 3), std::make_pair(int(kHotCtrl), kF6));
        dialog.grid()->selectCell(1, hkDescription);
        settle();

        f.prompter.answer = MessageButton::No;
        dialog.DeleteButton->click();
        QCOMPARE(dialog.model().itemCount(), 3);
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Delete Hotkey. Are You Sure ?"));
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Confirmation);

        f.prompter.answer = MessageButton::Yes;
        QTest::keyClick(dialog.grid()->inPlaceEditor(), Qt::Key_Delete, Qt::ControlModifier);
        settle();
        QCOMPARE(dialog.model().itemCount(), 2);
        QCOMPARE(dialog.model().item(1).description_, std::string("Third"));
        QCOMPARE(held(f, dialog, 2), std::make_pair(int(kHotCtrl), kF6));
        QCOMPARE(held(f, dialog, 3), std::make_pair(-1, -1));
        QVERIFY(!f.registered.IsRegistered(3));
        QCOMPARE(bullet(dialog, 1), kGridTextColour);

        // The last one goes too: the grid keeps its blank row, Delete has nothing to delete.
        dialog.DeleteHotKey();
        dialog.DeleteHotKey();
        QCOMPARE(dialog.model().itemCount(), 0);
        QCOMPARE(dialog.model().rowCount(), 1);
        QVERIFY(!dialog.DeleteButton->isEnabled());
        QCOMPARE(dialog.EncodeHotKeyData(), std::string());
    }

    void refusedCombinationIsReportedAndRolledBack_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key") << true;
        QTest::newRow("modifier") << false;
    }
    void refusedCombinationIsReportedAndRolledBack() {
        QFETCH(bool, byKey);
        Fixture f;
        f.desktop.refuseHotKey(kHotCtrl, kF5, "held by another program");
        // Ctrl+F4 to become Ctrl+F5 by its key, or F5 to become Ctrl+F5 by its Ctrl box.
        f.configuration.SetSecondaryHotKeys(EncodeHotKeyData(expectedList({[byKey](THotKeyData& h) {
            h.isCtrl_ = byKey;
            h.hotKey_ = byKey ? "F4" : "F5";
        }})));
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        const auto old = std::make_pair(byKey ? int(kHotCtrl) : 0, byKey ? kF4 : kF5);
        QCOMPARE(held(f, dialog, 1), old);

        if (byKey) {
            auto* key = editCell<QComboBox>(dialog, 0, hkKey);
            key->setCurrentText(QStringLiteral("F5"));
            settle();
            QCOMPARE(key->currentText(), QStringLiteral("F4"));
        } else {
            auto* ctrl = editCell<QCheckBox>(dialog, 0, hkCtrl);
            QTest::mouseClick(ctrl, Qt::LeftButton);
            QVERIFY(!ctrl->isChecked());
        }
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("\"F5\" - held by another program"));
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Warning);
        QCOMPARE(dialog.model().item(0).hotKey_, std::string(byKey ? "F4" : "F5"));
        QCOMPARE(dialog.model().item(0).isCtrl_, byKey);
        // The old combination is held again.
        QCOMPARE(held(f, dialog, 1), old);
        QVERIFY(f.registered.IsRegistered(1));
    }

    void refusedRowKeepsItsValuesWithARedBullet() {
        Fixture f;
        f.desktop.refuseHotKey(kHotCtrl, kF5, "held by another program");
        const std::string text = EncodeHotKeyData(expectedList({[](THotKeyData& h) {
            h.isCtrl_ = true;
            h.hotKey_ = "F5";
        }}));
        f.configuration.SetSecondaryHotKeys(text);
        THotKeysDialog dialog(f.deps(), &f.main);
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(bullet(dialog, 0), kStatusOffColour);
        QCOMPARE(dialog.EncodeHotKeyData(), text);
    }

    void pressingARegisteredCombinationOpensItsKeyCell() {
        Fixture f;
        f.configuration.SetSecondaryHotKeys(EncodeHotKeyData(expectedList({
            [](THotKeyData& h) {
                h.isCtrl_ = true;
                h.hotKey_ = "F4";
            },
            [](THotKeyData& h) {
                h.isCtrl_ = true;
                h.hotKey_ = "F6";
            },
        })));
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        QCOMPARE(dialog.grid()->currentIndex(), dialog.model().index(0, hkDescription));
        f.desktop.press(kHotCtrl, kF6);
        f.desktop.dispatchPending();
        settle();
        QCOMPARE(dialog.grid()->currentIndex(), dialog.model().index(1, hkKey));
        auto* key = qobject_cast<QComboBox*>(dialog.grid()->inPlaceEditor());
        QVERIFY(key);
        QCOMPARE(key->currentText(), QStringLiteral("F6"));
        QCOMPARE(dialog.model().itemCount(), 2);
    }

    void groupListsAreAssignedOrderedAndMovedBack() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        whenModal<THotKeysGroupsDialog>([&f](THotKeysGroupsDialog* groups) {
            // An untitled hot key: two double quotes.
            QCOMPARE(groups->windowTitle(), QStringLiteral("\"\" Groups"));
            HotKeyGroupsKind* off = groups->turnOff();
            QCOMPARE(off->groupsList()->count(), 4);
            QVERIFY(!off->moveButton(1)->isEnabled());
            QVERIFY(!off->moveButton(3)->isEnabled());
            // Alpha and Gamma selected together arrive in reverse order.
            off->groupsList()->item(0)->setSelected(true);
            off->groupsList()->item(2)->setSelected(true);
            QVERIFY(off->moveButton(1)->isEnabled());
            off->moveButton(1)->click();
            QCOMPARE(off->groupIds(), JoinGroupIds({f.id(2), f.id(0)}));
            QCOMPARE(off->groupsList()->count(), 2);
            // Up on the first two swaps them.
            off->kindList()->selectAll();
            groups->findChild<QToolButton*>(QStringLiteral("TurnOffUpButton"))->click();
            QCOMPARE(off->groupIds(), JoinGroupIds({f.id(0), f.id(2)}));
            // All back: the left list is in configuration order again.
            off->moveButton(3)->click();
            QCOMPARE(off->groupIds(), std::string());
            QCOMPARE(off->groupsList()->item(2)->text(), QStringLiteral("Gamma"));
            QCOMPARE(off->groupsList()->selectedItems().size(), 2);
            // Moved back and forth again: reverse order once more.
            off->moveButton(1)->click();

            // All of them to Execute, then Alpha back.
            HotKeyGroupsKind* execute = groups->execute();
            execute->moveButton(0)->click();
            QCOMPARE(execute->kindList()->selectedItems().size(), 4);
            for (int row = 1; row < 4; ++row) execute->kindList()->item(row)->setSelected(false);
            execute->moveButton(2)->click();
            QVERIFY(!execute->moveButton(2)->isEnabled());
            HotKeyGroupsKind* on = groups->turnOn();
            on->groupsList()->item(3)->setSelected(true);
            on->moveButton(1)->click();
            QVERIFY(!groups->TogglePlaySoundEdit->isEnabled());
            groups->ToggleCheckBox->click();
            QVERIFY(groups->TogglePlaySoundEdit->isEnabled());
            groups->PlaySoundEdit->setText(QStringLiteral("/sounds/on.wav"));
            groups->TogglePlaySoundEdit->setText(QStringLiteral("/sounds/back.wav"));
            groups->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        dialog.OpenGroups(0);
        const THotKeyData& item = dialog.model().item(0);
        QCOMPARE(item.groupsOff_, JoinGroupIds({f.id(2), f.id(0)}));
        QCOMPARE(item.groupsExec_, JoinGroupIds({f.id(1), f.id(2), f.id(3)}));
        QCOMPARE(item.groupsOn_, f.id(3));
        QVERIFY(item.toggle_);
        QCOMPARE(item.playSound_, std::string("/sounds/on.wav"));
        QCOMPARE(item.togglePlaySound_, std::string("/sounds/back.wav"));
        QVERIFY(f.settings.HotKeyDialogWidth() >= 400);

        // Cancel leaves the hot key as it was.
        whenModal<THotKeysGroupsDialog>([](THotKeysGroupsDialog* groups) {
            QCOMPARE(groups->turnOff()->kindList()->count(), 2);
            groups->turnOff()->moveButton(3)->click();
            groups->reject();
        });
        dialog.OpenGroups(0);
        QCOMPARE(dialog.model().item(0).groupsOff_, JoinGroupIds({f.id(2), f.id(0)}));
    }

    void deletedGroupLeavesTheListsButStaysStoredUntilOk() {
        Fixture f;
        const std::string alpha = f.id(0);
        const std::string stored = JoinGroupIds({f.id(1), alpha, f.id(3)});
        f.configuration.SetSecondaryHotKeys(
            EncodeHotKeyData(expectedList({[&stored](THotKeyData& h) { h.groupsOff_ = stored; }})));
        f.configuration.DeleteProfile(alpha, 0);
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        QCOMPARE(dialog.model().item(0).groupsOff_, stored);
        whenModal<THotKeysGroupsDialog>([](THotKeysGroupsDialog* groups) {
            QListWidget* off = groups->turnOff()->kindList();
            QCOMPARE(off->count(), 2);
            QCOMPARE(off->item(0)->text(), QStringLiteral("Beta"));
            QCOMPARE(off->item(1)->text(), QStringLiteral("Delta"));
            QCOMPARE(groups->turnOff()->groupsList()->count(), 1);
            groups->accept();
        });
        dialog.OpenGroups(0);
        QCOMPARE(dialog.model().item(0).groupsOff_,
                 JoinGroupIds({f.configuration.Profile(0).ID(), f.configuration.Profile(2).ID()}));
    }

    void okStoresTheTextAndCancelNothing_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ok") << true;
        QTest::newRow("Cancel") << false;
    }
    void okStoresTheTextAndCancelNothing() {
        QFETCH(bool, ok);
        Fixture f;
        const std::string before = EncodeHotKeyData(expectedList({[](THotKeyData& h) {
            h.description_ = "Old";
            h.hotKey_ = "F4";
        }}));
        f.configuration.SetSecondaryHotKeys(before);
        std::string shown;
        whenModal<THotKeysDialog>([ok, &shown](THotKeysDialog* dialog) {
            dialog->AddHotKey();
            dialog->model().setValue(1, hkDescription, QStringLiteral("New"));
            shown = dialog->EncodeHotKeyData();
            (ok ? dialog->OkButton : dialog->CancelButton)->click();
        });
        GroupsHotKeysClick(f.deps(), &f.main);
        QCOMPARE(f.configuration.SecondaryHotKeys(), ok ? shown : before);
        QCOMPARE(f.configuration.Modified(), ok);
        QVERIFY(!f.registered.IsRegistered(1));
    }

    void unreadableTextIsReportedAndKept() {
        Fixture f;
        const std::string damaged =
            "x\x06"
            "0\x06"
            "0\x06"
            "F5";
        f.configuration.SetSecondaryHotKeys(damaged);
        GroupsHotKeysClick(f.deps(), &f.main);
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Error);
        QCOMPARE(f.configuration.SecondaryHotKeys(), damaged);
        QVERIFY(!f.configuration.Modified());
        QVERIFY(f.desktop.hotKeyLog().empty());
    }

    // The key combo takes one typed character, a character typed with Shift included; a second
    // is refused without a word. Escape in the description undoes nothing and closes nothing.
    void keyComboTakesOneTypedCharacterAndEscapeInTheDescriptionIsConsumed() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        auto* key = editCell<QComboBox>(dialog, 0, hkKey);
        QVERIFY(key);
        QTest::keyClicks(key->lineEdit(), QStringLiteral("98"));
        settle();
        QCOMPARE(key->currentText(), QStringLiteral("9"));
        QCOMPARE(dialog.model().item(0).hotKey_, std::string("9"));
        QCOMPARE(held(f, dialog, 1), std::make_pair(0, int('9')));
        key->lineEdit()->selectAll();
        QTest::keyClick(key->lineEdit(), 'Q', Qt::ShiftModifier);
        settle();
        QCOMPARE(dialog.model().item(0).hotKey_, std::string("Q"));
        QCOMPARE(held(f, dialog, 1), std::make_pair(0, int('Q')));
        // A name from the list is longer than one character, and typing does not lengthen it.
        key->setCurrentText(QStringLiteral("Backspace"));
        settle();
        QCOMPARE(dialog.model().item(0).hotKey_, std::string("Backspace"));
        key->lineEdit()->end(false);
        QTest::keyClicks(key->lineEdit(), QStringLiteral("9"));
        settle();
        QCOMPARE(key->currentText(), QStringLiteral("Backspace"));
        QCOMPARE(dialog.model().item(0).hotKey_, std::string("Backspace"));
        QVERIFY(f.prompter.messages.isEmpty());

        auto* description = editCell<QLineEdit>(dialog, 0, hkDescription);
        QVERIFY(description);
        QTest::keyClicks(description, QStringLiteral("Switch"));
        QTest::keyClick(description, Qt::Key_Escape);
        settle();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.grid()->inPlaceEditor(), description);
        QCOMPARE(description->text(), QStringLiteral("Switch"));
        QCOMPARE(dialog.model().item(0).description_, std::string("Switch"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void separatorsCannotBeTyped() {
        Fixture f;
        THotKeysDialog dialog(f.deps(), &f.main);
        dialog.show();
        settle();
        auto* description = editCell<QLineEdit>(dialog, 0, hkDescription);
        description->insert(QStringLiteral("a\u0006b"));
        QCOMPARE(dialog.model().item(0).description_, std::string());
    }
};

QTEST_MAIN(HotKeysDialogTest)
#include "hot_keys_dialog_test.moc"
