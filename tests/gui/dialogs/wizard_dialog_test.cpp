// The Group/Action Wizard over a fake desktop: where the area and the pixel start, the pixel
// keeping its place in a moving area, pointing with Alt and Ctrl, the entries and their
// selection, the live detection with both workers running, closing during a key wait, and
// the Groups and Actions the main window makes of the entries.

#include <atomic>
#include <chrono>
#include <thread>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "../shell/shell_test_support.h"
#include "conditions/trigger_pixel_record.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/dialogs/wizard/wizard_dialog.h"
#include "gui/dialogs/wizard/wizard_entry.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "gui/shell/send_to_combo.h"
#include "trigger_pixels_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

constexpr int kVk1 = 0x31;
constexpr int kVkF5 = 116;
// Generous: the workers poll every 50 ms, also under ThreadSanitizer on a busy machine.
constexpr int kWorkerTimeout = 30000;

struct WizardFixture {
    WizardFixture() : target(desktop.platform(), "Game", 1) {
        desktop.addWindow(kGame, "Game", kGameClient);
        desktop.setCharKey(U'1', kVk1);
        main.setGeometry(200, 100, 600, 500);
    }
    std::unique_ptr<TDizaWizardDialog> wizard() {
        return std::make_unique<TDizaWizardDialog>(&main, target, settings, prompter);
    }
    void storeArea(const Rect& area, Point hotSpot) {
        settings.SetWizardRectLeft(area.left);
        settings.SetWizardRectTop(area.top);
        settings.SetWizardRectWidth(area.width());
        settings.SetWizardRectHeight(area.height());
        settings.SetWizardX(hotSpot.x);
        settings.SetWizardY(hotSpot.y);
    }

    FakeDesktop desktop;
    ScriptedPrompter prompter;
    TSettingsIO_Quillane settings;
    QWidget main;
    SendToTarget target;
};

// Sets the area, waits for the preview worker to show the colour at the pixel, and adds.
TDizaWizardDialogFrame* addEntry(TDizaWizardDialog& wizard, const Rect& area, Rgb colour) {
    wizard.PosSizeLeft->setValue(area.left);
    wizard.PosSizeTop->setValue(area.top);
    wizard.PosSizeWidth->setValue(area.width());
    wizard.PosSizeHeight->setValue(area.height());
    [&] { QTRY_COMPARE_WITH_TIMEOUT(wizard.triggerColour(), colour, kWorkerTimeout); }();
    wizard.AddButtonClick();
    return wizard.entries().back();
}

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

class WizardDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void firstUseAndStoredAreaAndLayout() {
        WizardFixture f;
        auto first = f.wizard();
        QCOMPARE(toQRect(first->area()), QRect(0, 0, 64, 64));
        QCOMPARE(first->hotSpot(), (Point{24, 6}));
        QCOMPARE(first->windowTitle(), QStringLiteral(" Group/Action Wizard"));
        QCOMPARE(first->width(), 394);
        QCOMPARE(first->minimumHeight(), 658);
        // Nothing to act on yet.
        for (QWidget* control :
             {static_cast<QWidget*>(first->OkButton), static_cast<QWidget*>(first->UpdateButton),
              static_cast<QWidget*>(first->DeleteButton)})
            QVERIFY(!control->isEnabled());
        QVERIFY(first->AddButton->isEnabled());
        first.reset();

        f.storeArea(Rect{10, 20, 40, 60}, Point{15, 25});
        auto stored = f.wizard();
        QCOMPARE(toQRect(stored->area()), QRect(10, 20, 30, 40));
        QCOMPARE(stored->hotSpot(), (Point{15, 25}));
    }

    void thePixelKeepsItsPlaceWhenTheAreaChanges_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("offset");
        // 38 % and 9 %: 3.8 becomes 4, 9.5 goes to the even 10, 0.72 becomes 1, 5.76 becomes 6.
        QTest::newRow("width 10") << 10 << 8 << QPoint(4, 1);
        QTest::newRow("width 25") << 25 << 64 << QPoint(10, 6);
        QTest::newRow("full") << 64 << 64 << QPoint(24, 6);
    }
    void thePixelKeepsItsPlaceWhenTheAreaChanges() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, offset);
        WizardFixture f;
        auto wizard = f.wizard();
        wizard->PosSizeLeft->setValue(100);
        wizard->PosSizeTop->setValue(50);
        wizard->PosSizeWidth->setValue(width);
        wizard->PosSizeHeight->setValue(height);
        QCOMPARE(wizard->hotSpot(), (Point{100 + offset.x(), 50 + offset.y()}));
    }

    void altPlacesTheAreaAndCtrlPointsInTheTargetOrThePreview() {
        WizardFixture f;
        auto wizard = f.wizard();
        wizard->show();
        QTRY_VERIFY_WITH_TIMEOUT(!wizard->preview()->drawnRect().isEmpty(), kWorkerTimeout);
        f.desktop.setKeyDown(kVkAlt, true);
        f.desktop.placeCursor(Point{kGameClient.left + 70, kGameClient.top + 80});
        wizard->PosTimerTimer();
        f.desktop.setKeyDown(kVkAlt, false);
        QCOMPARE(toQRect(wizard->area()), QRect(70, 80, 64, 64));
        QCOMPARE(wizard->hotSpot(), (Point{94, 86}));

        f.desktop.setKeyDown(kVkCtrl, true);
        f.desktop.placeCursor(Point{kGameClient.left + 80, kGameClient.top + 96});
        wizard->TriggerPixelTimerTimer();
        QCOMPARE(wizard->hotSpot(), (Point{80, 96}));
        const QPoint inPreview = wizard->preview()->drawnRect().topLeft() + QPoint(3, 4);
        f.desktop.placeCursor(Point{inPreview.x(), inPreview.y()});
        wizard->TriggerPixelTimerTimer();
        QCOMPARE(wizard->hotSpot(), (Point{73, 84}));
        f.desktop.setKeyDown(kVkCtrl, false);
        // The pointed pixel keeps its new place as the area moves.
        wizard->PosSizeLeft->setValue(170);
        QCOMPARE(wizard->hotSpot(), (Point{173, 84}));
    }

    void entriesAreAddedUpdatedSelectedAndDeleted() {
        WizardFixture f;
        const Rect areas[] = {{10, 10, 42, 42}, {50, 10, 82, 42}, {90, 10, 122, 42}};
        const Rgb colours[] = {0x00112233, 0x00445566, 0x00778899};
        for (int i = 0; i < 3; ++i)
            f.desktop.setWindowPixel(kGame, Point{areas[i].left + 12, areas[i].top + 3}, colours[i]);
        auto wizard = f.wizard();
        wizard->show();
        for (int i = 0; i < 3; ++i) {
            TDizaWizardDialogFrame* entry = addEntry(*wizard, areas[i], colours[i]);
            QCOMPARE(wizard->ButtonSelected(), entry);
            QCOMPARE(entry->rect(), areas[i]);
            QCOMPARE(entry->hotSpot(), (Point{areas[i].left + 12, areas[i].top + 3}));
            QCOMPARE(entry->colour(), colours[i]);
        }
        QCOMPARE(wizard->entries().size(), std::size_t{3});
        QVERIFY(wizard->OkButton->isEnabled());
        QVERIFY(wizard->DeleteButton->isEnabled());
        const auto entries = wizard->entries();
        QCOMPARE(static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                [](auto* entry) { return entry->selected(); })),
                 1);

        // A click on an entry selects it; selecting loads the entry's area and pixel.
        QTest::mouseClick(entries[1], Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(wizard->ButtonSelected(), entries[1]);
        QVERIFY(entries[1]->selected() && !entries[2]->selected());
        entries[0]->SetSelectedState(true, true);
        QCOMPARE(wizard->ButtonSelected(), entries[0]);
        QVERIFY(!entries[2]->selected());
        QCOMPARE(wizard->area(), areas[0]);
        QCOMPARE(wizard->hotSpot(), (Point{22, 13}));

        // Update stores the current area, pixel and colour in the selected entry only.
        f.desktop.setWindowPixel(kGame, Point{200 + 12, 100 + 3}, 0x00ABCDEF);
        addEntry(*wizard, Rect{200, 100, 232, 132}, 0x00ABCDEF);
        entries[1]->SetSelectedState(true, false);
        wizard->PosSizeLeft->setValue(200);
        wizard->PosSizeTop->setValue(100);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(wizard->triggerColour(), Rgb{0x00ABCDEF}, kWorkerTimeout); }();
        wizard->UpdateButtonClick();
        QCOMPARE(entries[1]->rect(), (Rect{200, 100, 232, 132}));
        QCOMPARE(entries[1]->colour(), Rgb{0x00ABCDEF});
        QCOMPARE(entries[0]->rect(), areas[0]);

        // Delete asks; No keeps the entry.
        QCOMPARE(wizard->entries().size(), std::size_t{4});
        f.prompter.answer = MessageButton::No;
        wizard->ButtonSelected()->SetSelectedState(true, false);
        wizard->DeleteButtonClick();
        QCOMPARE(wizard->entries().size(), std::size_t{4});
        QCOMPARE(f.prompter.messages.last().text, QStringLiteral("Delete Group/Action. Are you sure ?"));
        QCOMPARE(f.prompter.messages.last().kind, MessageKind::Confirmation);
        f.prompter.answer = MessageButton::Yes;
        // The last of four goes: the new last is selected.
        wizard->entries().back()->SetSelectedState(true, false);
        wizard->DeleteButtonClick();
        QCOMPARE(wizard->entries().size(), std::size_t{3});
        QCOMPARE(wizard->ButtonSelected(), entries[2]);
        // The first goes: the new first is selected.
        entries[0]->SetSelectedState(true, false);
        wizard->DeleteButtonClick();
        QCOMPARE(wizard->entries(), (std::vector<TDizaWizardDialogFrame*>{entries[1], entries[2]}));
        QCOMPARE(wizard->ButtonSelected(), entries[1]);
        QVERIFY(entries[1]->selected());
        for (int i = 0; i < 2; ++i) wizard->DeleteButtonClick();
        QVERIFY(wizard->entries().empty());
        QCOMPARE(wizard->ButtonSelected(), nullptr);
        QVERIFY(!wizard->OkButton->isEnabled());
        wizard->DeleteButtonClick();  // nothing selected: nothing asked
        QCOMPARE(f.prompter.messages.size(), 5);
    }

    void theSelectedEntryShowsItsColourAndItsDetection() {
        WizardFixture f;
        const Rgb ready = 0x00204060;
        f.desktop.setWindowPixel(kGame, Point{12, 3}, ready);
        auto wizard = f.wizard();
        wizard->show();
        TDizaWizardDialogFrame* entry = addEntry(*wizard, Rect{0, 0, 32, 32}, ready);
        QVERIFY(entry->selected());
        QTRY_VERIFY_WITH_TIMEOUT(entry->detected(), kWorkerTimeout);
        auto* swatch = entry->findChild<QLabel*>(QStringLiteral("ColorLabel"));
        auto* frame = entry->findChild<QFrame*>(QStringLiteral("ColorPanel"));
        const auto centre = [](QWidget* widget) {
            return widget->grab().toImage().pixelColor(widget->width() / 2, widget->height() / 2);
        };
        QCOMPARE(centre(swatch), QColor(0x60, 0x40, 0x20));
        QCOMPARE(frame->grab().toImage().pixelColor(0, 0), kWizardDetectedColour);

        // Updated in place, it shows the new colour.
        f.desktop.setWindowPixel(kGame, Point{12, 3}, 0x00102030);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(wizard->triggerColour(), Rgb{0x00102030}, kWorkerTimeout); }();
        wizard->UpdateButtonClick();
        QCOMPARE(centre(swatch), QColor(0x30, 0x20, 0x10));
    }

    void theKeyListShowsItsNamesWholeAndCoordinatesHaveNoUpperLimit() {
        WizardFixture f;
        auto wizard = f.wizard();
        wizard->show();
        wizard->AddButtonClick();
        QComboBox* keys = wizard->entries().front()->KeyEdit;
        keys->showPopup();
        QAbstractItemView* list = keys->view();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(keys->findText(QStringLiteral("Numeric keypad 0")) >= 0);
        QVERIFY2(
            list->viewport()->width() > list->sizeHintForColumn(0),
            qPrintable(
                QStringLiteral("%1 <= %2").arg(list->viewport()->width()).arg(list->sizeHintForColumn(0))));
        keys->hidePopup();
        for (QSpinBox* edit : {wizard->PosSizeLeft, wizard->PosSizeTop, wizard->ColorSettingsXEdit,
                               wizard->ColorSettingsYEdit}) {
            edit->setValue(123456);
            QCOMPARE(edit->value(), 123456);
        }
    }

    void aGoneTargetLeavesAnEmptyPreviewWithANote() {
        WizardFixture f;
        f.desktop.setWindowPixel(kGame, Point{12, 3}, 0x00204060);
        auto wizard = f.wizard();
        wizard->show();
        TargetPreview* preview = wizard->preview();
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), kWorkerTimeout);
        f.desktop.removeWindow(kGame);
        QTRY_VERIFY_WITH_TIMEOUT(preview->image().isNull(), kWorkerTimeout);
        QCOMPARE(preview->note(), QStringLiteral("Send To window not found"));
        // No crosshair over nothing: not one pixel in its inverting colour.
        const QImage shown = preview->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY(shown.pixelColor(x, y) != QColor(0xFF, 0x00, 0xFF));
    }

    void entriesCastTimeTakesDigitsOnlyAndKeysLeaveOutTheMouse() {
        WizardFixture f;
        auto wizard = f.wizard();
        wizard->AddButtonClick();
        TDizaWizardDialogFrame* entry = wizard->entries().front();
        QTest::keyClicks(entry->CastTimeEdit, QStringLiteral("1a2-"));
        QCOMPARE(entry->CastTimeEdit->text(), QStringLiteral("10012"));
        QCOMPARE(entry->KeyEdit->itemText(0), QStringLiteral("Play Sound"));
        QCOMPARE(entry->KeyEdit->findText(QStringLiteral("Left mouse button")), -1);
        QCOMPARE(entry->KeyEdit->findText(QStringLiteral("No key")), -1);
        QVERIFY(entry->KeyEdit->findText(QStringLiteral("F12")) >= 0);
    }

    void detectedEntriesTurnGreenAndPressTheirKey() {
        WizardFixture f;
        const Rgb ready = 0x00204060;
        f.desktop.setWindowPixel(kGame, Point{12, 3}, ready);
        f.desktop.setWindowPixel(kGame, Point{52, 3}, ready);
        auto wizard = f.wizard();
        wizard->show();
        TDizaWizardDialogFrame* withKey = addEntry(*wizard, Rect{0, 0, 32, 32}, ready);
        withKey->KeyEdit->setEditText(QStringLiteral("1"));
        withKey->ShiftCheckBox->setChecked(true);
        TDizaWizardDialogFrame* named = addEntry(*wizard, Rect{40, 0, 72, 32}, ready);
        named->KeyEdit->setEditText(QStringLiteral("F5"));
        QTRY_VERIFY_WITH_TIMEOUT(withKey->detected() && named->detected(), kWorkerTimeout);
        auto pressed = [&](int virtualKey) {
            for (const FakeInputEvent& event : f.desktop.inputEvents()) {
                if (event.kind == FakeInputEvent::Kind::PostKey && event.code == virtualKey && event.down &&
                    event.target == kGame)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pressed(kVk1) && pressed(kVkF5), kWorkerTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(pressed(kVkShift), kWorkerTimeout);

        // Another colour: the frame goes and so do the presses; an entry without a key only
        // shows green.
        f.desktop.setWindowPixel(kGame, Point{12, 3}, 0x00000001);
        named->KeyEdit->setEditText(QString());
        QTRY_VERIFY_WITH_TIMEOUT(!withKey->detected(), kWorkerTimeout);
        // Several rounds of both workers (each reads pixels) after the changes were published,
        // then several more with nothing pressed.
        const auto rounds = [&f] {
            const int start = f.desktop.pixelReadCount();
            QTRY_VERIFY_WITH_TIMEOUT(f.desktop.pixelReadCount() - start > 12, kWorkerTimeout);
        };
        rounds();
        f.desktop.clearInputEvents();
        rounds();
        QVERIFY(named->detected());
        QVERIFY(f.desktop.inputEvents().empty());
    }

    void aLongCastTimeHoldsOnlyItsOwnEntry() {
        WizardFixture f;
        const Rgb ready = 0x00204060;
        f.desktop.setWindowPixel(kGame, Point{12, 3}, ready);
        f.desktop.setWindowPixel(kGame, Point{52, 3}, ready);
        // Each 10 ms step of a wait takes real time: a twenty-minute wait would outlast the test.
        f.desktop.setSleepHook(
            [](std::uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        auto wizard = f.wizard();
        wizard->show();
        TDizaWizardDialogFrame* slow = addEntry(*wizard, Rect{0, 0, 32, 32}, ready);
        slow->CastTimeEdit->setText(QStringLiteral("1200000"));
        slow->KeyEdit->setEditText(QStringLiteral("1"));
        const auto presses = [&](int virtualKey) {
            int count = 0;
            for (const FakeInputEvent& event : f.desktop.inputEvents()) {
                if (event.kind == FakeInputEvent::Kind::PostKey && event.code == virtualKey && event.down)
                    ++count;
            }
            return count;
        };
        // The clock moves on while the test waits, as it would on its own.
        const auto later = [&](int virtualKey) {
            f.desktop.advance(100);
            return presses(virtualKey);
        };
        QTRY_VERIFY_WITH_TIMEOUT(presses(kVk1) == 1, kWorkerTimeout);

        TDizaWizardDialogFrame* fast = addEntry(*wizard, Rect{40, 0, 72, 32}, ready);
        fast->KeyEdit->setEditText(QStringLiteral("F5"));
        QTRY_VERIFY_WITH_TIMEOUT(later(kVkF5) >= 2, kWorkerTimeout);
        QCOMPARE(presses(kVk1), 1);

        // A change ends the waiting entry's wait: it is looked at, and pressed, again.
        slow->CastTimeEdit->setText(QStringLiteral("1200001"));
        QTRY_VERIFY_WITH_TIMEOUT(later(kVk1) == 2, kWorkerTimeout);
        wizard->reject();
        f.desktop.setSleepHook(nullptr);
    }

    void closingDuringAKeyWaitEndsBothWorkers_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Ok") << true;
        QTest::newRow("Cancel") << false;
    }
    void closingDuringAKeyWaitEndsBothWorkers() {
        QFETCH(bool, accept);
        WizardFixture f;
        f.desktop.setWindowPixel(kGame, Point{12, 3}, 0x00204060);
        std::atomic<bool> waiting = false;
        // Each 10 ms step of the wait takes real time, so an unaborted wait would hang here.
        f.desktop.setSleepHook([&waiting](std::uint32_t) {
            waiting = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        auto wizard = f.wizard();
        wizard->show();
        TDizaWizardDialogFrame* entry = addEntry(*wizard, Rect{0, 0, 32, 32}, 0x00204060);
        entry->CastTimeEdit->setText(QStringLiteral("999999999"));
        entry->KeyEdit->setEditText(QStringLiteral("1"));
        waiting = false;
        QTRY_VERIFY_WITH_TIMEOUT(waiting.load(), kWorkerTimeout);
        if (accept)
            wizard->OkButton->click();
        else
            wizard->reject();
        QVERIFY(wizard->workersStopped());
        f.desktop.setSleepHook(nullptr);
        // The key went up again.
        const auto events = f.desktop.inputEvents();
        QVERIFY(!events.empty());
        QCOMPARE(events.back().down, false);
    }
};

// The main window's side: opening checks, generation and what is stored.
class WizardCommandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void withoutSendToTheWizardDoesNotOpen() {
        Program program;
        MainWindow& window = program.start();
        QVERIFY(window.ui().WizardButton->isEnabled());
        window.configuration().SetSendToName("");
        // A wizard that opens anyway is closed and noted; the timer ends with this test, so it
        // cannot act on a later test's wizard.
        bool opened = false;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&opened] {
            if (auto* wizard = qobject_cast<TDizaWizardDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                wizard->reject();
            }
        });
        guard.start(10);
        window.ui().WizardButton->click();
        QVERIFY(!opened);
        QCOMPARE(program.prompter.texts().last(), QStringLiteral("Send To not specified."));
        // A minimised window that does not come back.
        program.desktop.addWindow(kGame, "Game", kGameClient);
        program.desktop.setMinimised(kGame, true);
        program.desktop.setRestoreFails(kGame, true);
        window.configuration().SetSendToName("Game");
        window.ui().WizardButton->click();
        QCOMPARE(program.prompter.texts().last(), QStringLiteral("\"Game\" not responding."));
        QVERIFY(!opened);
    }

    void okGeneratesOneGroupAndActionPerEntry() {
        Program program;
        program.desktop.addWindow(kGame, "Game", kGameClient);
        program.desktop.setWindowPixel(kGame, Point{12, 3}, 0x00112233);
        program.desktop.setWindowPixel(kGame, Point{52, 3}, 0x00445566);
        program.desktop.setWindowPixel(kGame, Point{92, 3}, 0x00778899);
        const std::string file = program.path("run.quillane");
        WriteRunnableConfiguration(file, "Game");
        MainWindow& window = program.start({"-file=" + file});
        TSettingsIO_User& configuration = window.configuration();
        QCOMPARE(configuration.Profiles().size(), std::size_t{1});
        TSettingsIO_Quillane& settings = program.shell->settings();
        settings.SetStayOnTopButtonWizard(true);

        whenModal<TDizaWizardDialog>([](TDizaWizardDialog& wizard) {
            struct Row {
                Rect area;
                Rgb colour;
                const char* name;
                const char* key;
                bool shift, ctrl, alt;
                const char* cast;
            };
            const Row rows[] = {{{0, 0, 32, 32}, 0x00112233, "Fireball", "1", true, false, false, "1500"},
                                {{40, 0, 72, 32}, 0x00445566, "Heal", "F5", false, true, true, ""},
                                {{80, 0, 112, 32}, 0x00778899, "", "", false, false, false, "0"}};
            for (const Row& row : rows) {
                TDizaWizardDialogFrame* entry = addEntry(wizard, row.area, row.colour);
                entry->NameEdit->setText(QString::fromUtf8(row.name));
                entry->KeyEdit->setEditText(QString::fromUtf8(row.key));
                entry->ShiftCheckBox->setChecked(row.shift);
                entry->CtrlCheckBox->setChecked(row.ctrl);
                entry->AltCheckBox->setChecked(row.alt);
                entry->CastTimeEdit->setText(QString::fromUtf8(row.cast));
            }
            wizard.StayOnTop->setChecked(false);
            wizard.OkButton->click();
        });
        window.ui().WizardButton->click();

        QCOMPARE(program.prompter.texts().last(), QStringLiteral("3 Groups generated successfully."));
        QCOMPARE(program.prompter.messages.last().kind, MessageKind::Information);
        QCOMPARE(configuration.Profiles().size(), std::size_t{4});
        QVERIFY(configuration.Modified());
        struct Expected {
            const char* name;
            Rect area;
            Point spot;
            TColor colour;
            const char* keys;
            bool shift, ctrl, alt;
            int delay;
        };
        const Expected expected[] = {
            {"Fireball", {0, 0, 32, 32}, {12, 3}, 0x00112233, "1", true, false, false, 1500},
            {"Heal", {40, 0, 72, 32}, {52, 3}, 0x00445566, "F5", false, true, true, 100},
            {"", {80, 0, 112, 32}, {92, 3}, 0x00778899, "", false, false, false, 0}};
        for (int i = 0; i < 3; ++i) {
            const Expected& want = expected[i];
            const TSettingsIO_UserProfile& group = configuration.Profile(i + 1);
            QCOMPARE(group.ActivateOn(), aoPelColor);
            QCOMPARE(group.Description(), std::string(want.name));
            QVERIFY(!group.Instant());
            QVERIFY(group.Active());
            QCOMPARE(group.Frequency(), 1000);
            QCOMPARE(group.ColorExpression(),
                     FormatTriggerPixel(TColorData(false, false, false, want.spot.x, want.spot.y, want.colour,
                                                   0, 0, 0, want.area)));
            QCOMPARE(configuration.KeySendCount(group.ID()), 1);
            const TSettingsIO_UserKeySend& action =
                configuration.KeySend(configuration.IndexOfSendOccurence(group.ID(), 0));
            QCOMPARE(action.Keys(), std::string(want.keys));
            QCOMPARE(action.Shift(), want.shift);
            QCOMPARE(action.Ctrl(), want.ctrl);
            QCOMPARE(action.Alt(), want.alt);
            QCOMPARE(action.Delay(), want.delay);
            QCOMPARE(action.Duration(), 100);
            QCOMPARE(action.SendMethod(), 3);
        }
        // The last area and pixel, the place and the Stay On Top box are remembered.
        QCOMPARE(settings.WizardRectLeft(), 80);
        QCOMPARE(settings.WizardRectWidth(), 32);
        QCOMPARE(settings.WizardX(), 92);
        QCOMPARE(settings.WizardY(), 3);
        QCOMPARE(settings.ButtonWizardWidth(), 394);
        QVERIFY(!settings.StayOnTopButtonWizard());
    }

    void cancelGeneratesNothingAndKeepsTheStoredArea() {
        Program program;
        program.desktop.addWindow(kGame, "Game", kGameClient);
        const std::string file = program.path("run.quillane");
        WriteRunnableConfiguration(file, "Game");
        MainWindow& window = program.start({"-file=" + file});
        auto& settings = program.shell->settings();
        settings.SetWizardRectLeft(5);
        settings.SetWizardRectTop(6);
        settings.SetWizardRectWidth(20);
        settings.SetWizardRectHeight(30);
        settings.SetWizardX(9);
        settings.SetWizardY(10);
        const std::size_t asked = static_cast<std::size_t>(program.prompter.messages.size());
        whenModal<TDizaWizardDialog>([](TDizaWizardDialog& wizard) {
            QCOMPARE(wizard.hotSpot(), (Point{9, 10}));
            wizard.AddButtonClick();
            wizard.PosSizeLeft->setValue(100);
            wizard.reject();
        });
        window.ui().WizardButton->click();
        QCOMPARE(window.configuration().Profiles().size(), std::size_t{1});
        QCOMPARE(static_cast<std::size_t>(program.prompter.messages.size()), asked);
        QCOMPARE(settings.WizardRectLeft(), 5);
        QCOMPARE(settings.WizardX(), 9);
        QCOMPARE(settings.ButtonWizardWidth(), 394);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        WizardDialogTest dialog;
        status |= QTest::qExec(&dialog, argc, argv);
    }
    {
        WizardCommandTest command;
        status |= QTest::qExec(&command, argc, argv);
    }
    return status;
}

#include "wizard_dialog_test.moc"
