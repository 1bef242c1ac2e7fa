// The Trigger Pixel(s) dialog over a fake desktop: the first pixel of a Group without a list,
// recording with Ctrl, the in-place editors of every column, moving rows, the pixel limit,
// Copy and Paste between Groups, the checks on Ok and what the Group keeps afterwards.

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "conditions/colour_expression_text.h"
#include "gui/dialogs/trigger_pixels/colour_range_editor.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_command.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_view.h"
#include "gui/widgets/dialog_placement.h"
#include "trigger_pixels_test_support.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

namespace {

TColorData pixelAt(int x, int y, bool isAnd = true, bool isOr = false) {
    return TColorData(isAnd, isOr, false, x, y, 0x00102030, 0, 0, 0, Rect{});
}

void setPixels(TSettingsIO_UserProfile& group, std::vector<TColorData> pixels) {
    group.SetColorExpression(EncodeColorData(pixels));
}

template <typename T>
T* editorOf(TColorExprDialog& dialog, int row, int column) {
    dialog.grid()->selectCell(row, column);
    T* editor = nullptr;
    [&] { QTRY_VERIFY((editor = qobject_cast<T*>(dialog.grid()->inPlaceEditor())) != nullptr); }();
    return editor;
}

QToolButton* button(QWidget& dialog, const char* name) {
    return dialog.findChild<QToolButton*>(QLatin1String(name));
}

}  // namespace

class TriggerPixelsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void groupWithoutListOpensWithItsSinglePixel() {
        TriggerFixture f;
        f.group(0).SetPelColor(0x0000FF);
        f.group(0).SetPelXScreen(10);
        f.group(0).SetPelYScreen(20);
        f.group(0).SetPelColorNOT(true);
        auto dialog = f.dialog();
        QCOMPARE(dialog->pixels().size(), std::size_t{1});
        const TColorData& a = dialog->pixels().front();
        QCOMPARE(a.x, 10);
        QCOMPARE(a.y, 20);
        QCOMPARE(a.color, TColor{0x0000FF});
        QVERIFY(a.isNot);
        QVERIFY(!a.isAnd && !a.isOr);
        TriggerFixture::showAndSettle(*dialog);
        QCOMPARE(dialog->ManualExprEdit->text(), QStringLiteral("not A"));
        QVERIFY(!dialog->ManualExprEdit->isEnabled());
        QVERIFY(!button(*dialog, "ColorDelete")->isEnabled());
    }

    void heldCtrlRecordsThePointerAndItsColour_data() {
        QTest::addColumn<QPoint>("client");
        QTest::addColumn<uint>("colour");
        QTest::newRow("red") << QPoint(30, 20) << 0x0000FFu;
        QTest::newRow("teal") << QPoint(250, 199) << 0x808000u;
    }
    void heldCtrlRecordsThePointerAndItsColour() {
        QFETCH(QPoint, client);
        QFETCH(uint, colour);
        TriggerFixture f;
        f.desktop.setWindowPixel(kGame, Point{client.x(), client.y()}, colour);
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        // Beside the game: a point over the dialog is no point of the game.
        dialog->move(kGameClient.right + 10, kGameClient.top);
        f.desktop.placeCursor(Point{kGameClient.left + client.x(), kGameClient.top + client.y()});
        dialog->TimerTimer();
        QCOMPARE(dialog->pixels()[0].x, 0);  // Ctrl is not held yet
        f.desktop.setKeyDown(kVkCtrl, true);
        dialog->TimerTimer();
        f.desktop.setKeyDown(kVkCtrl, false);
        f.desktop.placeCursor(Point{0, 0});
        dialog->TimerTimer();  // released: the last position and colour stay
        QCOMPARE(dialog->pixels()[0].x, client.x());
        QCOMPARE(dialog->pixels()[0].y, client.y());
        QCOMPARE(dialog->pixels()[0].color, TColor{colour});
    }

    void shiftRRefreshesAndBeepsAndARefusalIsToldOnce() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(5, 6, false)});
        f.desktop.setWindowPixel(kGame, Point{5, 6}, 0x00ABCDEF);
        {
            auto dialog = f.dialog();
            TriggerFixture::showAndSettle(*dialog);
            QVERIFY(f.registered.IsRegistered(kRefreshHotKeyId));
            f.desktop.press(kHotShift, 'R');
            f.desktop.dispatchPending();
            QCOMPARE(dialog->pixels()[0].color, TColor{0x00ABCDEF});
            QCOMPARE(f.desktop.soundEvents().size(), std::size_t{1});
            QCOMPARE(f.desktop.soundEvents()[0].kind, FakeSoundEvent::Kind::Beep);
        }
        QVERIFY(!f.registered.IsRegistered(kRefreshHotKeyId));
        f.desktop.refuseHotKey(kHotShift, 'R', "taken");
        auto refused = f.dialog();
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].text.contains(QStringLiteral("taken")));
        TriggerFixture::showAndSettle(*refused);
        // Usable without it: Refresh still reads the colour.
        f.desktop.setWindowPixel(kGame, Point{5, 6}, 0x00010203);
        refused->RefreshColour();
        QCOMPARE(refused->pixels()[0].color, TColor{0x00010203});
    }

    void refreshWithTheTargetGoneRecordsNothing() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(5, 6, false)});
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        f.desktop.removeWindow(kGame);
        dialog->RefreshColour();
        QCOMPARE(dialog->pixels()[0].color, TColor{0x00102030});
        dialog->ColorAddClick();
        QCOMPARE(dialog->pixels()[1].color, TColor{0});
    }

    void everyColumnIsEdited() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 2, false), pixelAt(3, 4)});
        f.desktop.setWindowPixel(kGame, Point{42, 4}, 0x00445566);
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        const auto& pixels = dialog->pixels();

        // The first pixel has no link: its And and Or open no editor.
        dialog->grid()->selectCell(0, kTriggerColAnd);
        QTest::qWait(20);
        QVERIFY(dialog->grid()->inPlaceEditor() == nullptr);

        auto* x = editorOf<InPlaceLineEdit>(*dialog, 1, kTriggerColX);
        x->selectAll();
        QTest::keyClicks(x, QStringLiteral("4-2"));  // the minus is dropped
        QCOMPARE(pixels[1].x, 42);
        QCOMPARE(pixels[1].color, TColor{0x00445566});  // read at the new position
        auto* y = editorOf<InPlaceLineEdit>(*dialog, 1, kTriggerColY);
        y->selectAll();
        QTest::keyClick(y, Qt::Key_Backspace);
        QCOMPARE(pixels[1].y, 0);  // empty is 0

        auto* orBox = editorOf<QCheckBox>(*dialog, 1, kTriggerColOr);
        QTest::mouseClick(orBox, Qt::LeftButton);
        QVERIFY(pixels[1].isOr && !pixels[1].isAnd);
        QCOMPARE(dialog->ManualExprEdit->text(), QStringLiteral("A or B"));
        QTest::mouseClick(orBox, Qt::LeftButton);
        QVERIFY(!pixels[1].isOr && !pixels[1].isAnd);  // unticking Or leaves And unticked
        auto* andBox = editorOf<QCheckBox>(*dialog, 1, kTriggerColAnd);
        QTest::keyClick(andBox, Qt::Key_Space);
        QVERIFY(pixels[1].isAnd && !pixels[1].isOr);
        auto* notBox = editorOf<QCheckBox>(*dialog, 1, kTriggerColAnd + 2);
        QTest::mouseClick(notBox, Qt::LeftButton);
        QVERIFY(pixels[1].isNot);
        QCOMPARE(dialog->ManualExprEdit->text(), QStringLiteral("A and not B"));

        auto* range = editorOf<ColourRangeEditor>(*dialog, 1, kTriggerColColour);
        range->negativeEdit()->setValue(-20);
        range->positiveEdit()->setValue(35);
        range->radiusEdit()->setValue(9);
        range->radiusEdit()->setFocus();
        QWheelEvent down(QPointF(2, 2), range->radiusEdit()->mapToGlobal(QPointF(2, 2)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(range->radiusEdit(), &down);
        QCOMPARE(pixels[1].colorRangeNeg, -20);
        QCOMPARE(pixels[1].colorRangePos, 35);
        QCOMPARE(pixels[1].radius, 8);  // a wheel notch down over the focused spin box
        QCOMPARE(dialog->grid()->currentIndex().row(), 1);
    }

    void colourEditorOpensOnItsOffsetForTheArrowKeys() {
        TriggerFixture f;
        std::vector<TColorData> pixels{pixelAt(1, 2, false), pixelAt(3, 4)};
        pixels[1].colorRangeNeg = -20;
        setPixels(f.group(0), pixels);
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* range = editorOf<ColourRangeEditor>(*dialog, 1, kTriggerColColour);
        QTRY_VERIFY(range->negativeEdit()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(dialog->pixels()[1].colorRangeNeg, -19);
        QCOMPARE(dialog->grid()->currentIndex().row(), 1);
    }

    void layoutRightAlignsXAndYAndPutsTheButtonsOnTheCaptionLine() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 2, false), pixelAt(3, 4)});
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        for (int column : {kTriggerColX, kTriggerColY})
            QVERIFY(editorOf<InPlaceLineEdit>(*dialog, 1, column)->alignment() & Qt::AlignRight);

        auto* box = dialog->findChild<QWidget*>(QStringLiteral("ColorsGroupBox"));
        const QRect grid(dialog->grid()->mapTo(box, QPoint(0, 0)), dialog->grid()->size());
        QRect taken;
        for (const char* name : {"ColorAdd", "ColorDelete", "ColorCopy", "ColorPaste"}) {
            auto* button = dialog->findChild<QToolButton*>(QLatin1String(name));
            QVERIFY2(button->isVisible(), name);
            QCOMPARE(button->parentWidget(), box);
            QVERIFY2(button->geometry().bottom() < grid.top(), name);
            QVERIFY2(box->rect().contains(button->geometry()), name);
            QVERIFY2(!taken.intersects(button->geometry()), name);
            taken |= button->geometry();
        }
        // Clear of the caption.
        QVERIFY(dialog->findChild<QToolButton*>(QStringLiteral("ColorAdd"))->x() >
                box->fontMetrics().horizontalAdvance(QStringLiteral("Expression")));
    }

    void theRowsTweakAndRefreshGlyphsShowOnTheGrid() {
        TriggerFixture f;
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        for (const char* name : {"TweakButton", "RefreshButton"}) {
            auto* button = dialog->findChild<QToolButton*>(QLatin1String(name));
            QTRY_VERIFY(button->isVisible());
            // Light glyph pixels on the dark cell.
            const QImage image = button->grab().toImage();
            int light = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) light += qGray(image.pixel(x, y)) > 160;
            QVERIFY2(light > 3, name);
        }
    }

    void nearTheScreenBottomItMovesUpByItsWindowHeight() {
        TriggerFixture f;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The Group's button 20 pixels above the bottom of the screen.
        f.main.setGeometry(100, screen.bottom() - 200, 600, 200);
        const QRect button(10, 160, 20, 20);
        auto dialog = std::make_unique<TColorExprDialog>(&f.main, button, 0, f.deps());
        const int buttonTop = f.main.mapToGlobal(button.topLeft()).y();
        const QMargins frame = ExpectedFrameMargins(dialog.get());
        // Its frame ends above the button, so the Group's button stays in view.
        QVERIFY2(dialog->y() + frame.top() + dialog->height() + frame.bottom() < buttonTop,
                 qPrintable(QStringLiteral("window bottom %1, button top %2")
                                .arg(dialog->y() + frame.top() + dialog->height() + frame.bottom())
                                .arg(buttonTop)));
    }

    void rowDraggedToTheFirstRowTakesTheFirstLetterWithoutLink() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 1, false), pixelAt(2, 2, false, true), pixelAt(3, 3)});
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        emit dialog->grid()->rowMoveRequested(2, 0);
        const auto& pixels = dialog->pixels();
        QCOMPARE(pixels[0].x, 3);
        QVERIFY(!pixels[0].isAnd && !pixels[0].isOr);
        QCOMPARE(pixels[1].x, 1);
        QCOMPARE(dialog->grid()->model()->index(0, 0).data().toString(), QStringLiteral("A"));
        QCOMPARE(dialog->ManualExprEdit->text(), QStringLiteral("A ? B or C"));
        dialog->accept();
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text,
                 QStringLiteral("Missing \"And\" or \"Or\" in expression. Please select one."));
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Information);
        QCOMPARE(dialog->grid()->currentIndex().row(), 1);
        QCOMPARE(dialog->grid()->currentIndex().column(), kTriggerColAnd);
    }

    void aNewRowIsShownWhole() {
        TriggerFixture f;
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        verifyNewRowsShownWhole(dialog->grid(), 11, [&] { dialog->ColorAddClick(); });
    }

    void theTwentySeventhPixelIsRefused() {
        TriggerFixture f;
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        for (int i = 1; i < kMaxTriggerPixels; ++i) dialog->ColorAddClick();
        QCOMPARE(dialog->pixels().size(), std::size_t{26});
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(dialog->pixels().back().isAnd, true);
        dialog->ColorAddClick();
        QCOMPARE(dialog->pixels().size(), std::size_t{26});
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Max. colours reached."));
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Warning);
    }

    void deletionAsksAndMarksTheConfigurationModifiedAtOnce() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 1, false), pixelAt(2, 2, false, true), pixelAt(3, 3)});
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        f.prompter.answer = MessageButton::No;
        dialog->ColorDeleteClick();
        QCOMPARE(dialog->pixels().size(), std::size_t{3});
        QCOMPARE(f.prompter.messages[0].text, QStringLiteral("Delete Colour \"A\". Are You Sure ?"));
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Confirmation);
        QVERIFY(!f.configuration.Modified());
        f.prompter.answer = MessageButton::Yes;
        dialog->ColorDeleteClick();
        QCOMPARE(dialog->pixels().size(), std::size_t{2});
        QCOMPARE(dialog->pixels()[0].x, 2);
        QVERIFY(!dialog->pixels()[0].isOr);  // the new first pixel has no link
        QVERIFY(f.configuration.Modified());
        dialog->reject();
        QVERIFY(f.group(0).ColorExpression() ==
                EncodeColorData({pixelAt(1, 1, false), pixelAt(2, 2, false, true), pixelAt(3, 3)}));
    }

    void copyInOneGroupPastesInAnother() {
        TriggerFixture f;
        TColorData copied(false, true, true, 7, 8, 0x00112233, -12, 34, 3, Rect{1, 2, 30, 40});
        setPixels(f.group(0), {pixelAt(1, 1, false), copied});
        {
            auto first = f.dialog(0);
            TriggerFixture::showAndSettle(*first);
            QVERIFY(!button(*first, "ColorPaste")->isEnabled());
            first->grid()->selectCell(1, kTriggerColButtons);
            QTRY_COMPARE(first->grid()->currentIndex().row(), 1);
            QTest::mouseClick(button(*first, "ColorCopy"), Qt::LeftButton);
            QVERIFY(button(*first, "ColorPaste")->isEnabled());
            first->reject();
        }
        auto second = f.dialog(1);
        TriggerFixture::showAndSettle(*second);
        QVERIFY(button(*second, "ColorPaste")->isEnabled());
        QTest::mouseClick(button(*second, "ColorPaste"), Qt::LeftButton);
        QCOMPARE(second->pixels().size(), std::size_t{2});
        const TColorData& pasted = second->pixels()[1];
        QCOMPARE(FormatTriggerPixel(pasted), FormatTriggerPixel(copied));
    }

    void okRefusesAManualExpressionWithItsMessage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << "   "
                               << "Missing colour expression.";
        QTest::newRow("operator sign") << "A & B"
                                       << "Unrecognised identifier in expression.";
        QTest::newRow("word glued to a letter") << "ANDY and A"
                                                << "Unrecognised identifier in expression.";
        QTest::newRow("letter past the list") << "A and Q"
                                              << "Unrecognised ID \"Q\"";
        QTest::newRow("open bracket") << "(A and B"
                                      << "Bracket mismatch in expression (A & B at index 5.";
        QTest::newRow("two operands") << "A B"
                                      << "Syntax error in expression A B";
    }
    void okRefusesAManualExpressionWithItsMessage() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 1, false), pixelAt(2, 2), pixelAt(3, 3)});
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        dialog->ManualExprCheckBox->setChecked(true);
        QVERIFY(dialog->ManualExprEdit->isEnabled());
        dialog->ManualExprEdit->setText(text);
        dialog->accept();
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].text, message);
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Warning);
        QTRY_VERIFY(dialog->ManualExprEdit->hasFocus() || !dialog->isActiveWindow());
        dialog->ManualExprEdit->setText(QStringLiteral("(a and b) or not C"));
        dialog->accept();
        QVERIFY(!dialog->isVisible());
    }

    void okStoresThePixelsTheManualExpressionAndStayOnTop() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 1, false), pixelAt(2, 2, false, true)});
        f.group(0).SetColorExpressionManual("B or A");
        f.group(0).SetColorExpressionManualUse(true);
        f.settings.SetStayOnTopColorExpr(true);
        f.desktop.setWindowPixel(kGame, Point{0, 0}, 0);  // what an added pixel reads first
        whenModal<TColorExprDialog>([](TColorExprDialog& dialog) {
            QCOMPARE(dialog.ManualExprEdit->text(), QStringLiteral("B or A"));
            QVERIFY(dialog.ManualExprCheckBox->isChecked());
            QVERIFY(dialog.StayOnTop->isChecked());
            dialog.ManualExprCheckBox->setChecked(false);
            dialog.ColorAddClick();
            dialog.StayOnTop->click();
            dialog.accept();
        });
        QVERIFY(EditTriggerPixels(&f.main, QRect(10, 40, 20, 20), 0, f.deps()));
        const TColorData added(true, false, false, 0, 0, 0, 0, 0, 0, Rect{});
        QCOMPARE(f.group(0).ColorExpression(),
                 EncodeColorData({pixelAt(1, 1, false), pixelAt(2, 2, false, true), added}));
        // With the manual option off the derived expression is what is kept.
        QCOMPARE(f.group(0).ColorExpressionManual(), std::string("A or B and C"));
        QVERIFY(!f.group(0).ColorExpressionManualUse());
        QVERIFY(!f.settings.StayOnTopColorExpr());
        QVERIFY(f.configuration.Modified());
        QVERIFY(f.group(1).ColorExpression().empty());
    }

    void cancelStoresNothing() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 1, false)});
        const std::string before = f.group(0).ColorExpression();
        whenModal<TColorExprDialog>([](TColorExprDialog& dialog) {
            dialog.ColorAddClick();
            dialog.ManualExprCheckBox->setChecked(true);
            dialog.StayOnTop->click();
            dialog.reject();
        });
        QVERIFY(!EditTriggerPixels(&f.main, QRect(10, 40, 20, 20), 0, f.deps()));
        QCOMPARE(f.group(0).ColorExpression(), before);
        QVERIFY(f.group(0).ColorExpressionManual().empty());
        QVERIFY(!f.group(0).ColorExpressionManualUse());
        QVERIFY(f.settings.StayOnTopColorExpr());
        QVERIFY(!f.configuration.Modified());
    }

    void aDamagedListIsReportedAndKept() {
        TriggerFixture f;
        f.group(0).SetColorExpression("x\x04y");
        f.configuration.SetModified(false);
        QVERIFY(!EditTriggerPixels(&f.main, QRect(10, 40, 20, 20), 0, f.deps()));
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].kind, MessageKind::Error);
        QVERIFY(!f.prompter.messages[0].text.isEmpty());
        QCOMPARE(f.group(0).ColorExpression(), std::string("x\x04y"));
        QVERIFY(!f.configuration.Modified());
    }

    void testerHandsBackEverythingButTheRadiusAndLink() {
        TriggerFixture f;
        setPixels(f.group(0), {pixelAt(1, 1, false),
                               TColorData(false, true, false, 10, 20, 0x000000FF, -5, 5, 4, Rect{})});
        auto dialog = f.dialog();
        TriggerFixture::showAndSettle(*dialog);
        dialog->grid()->selectCell(1, kTriggerColButtons);
        QTRY_COMPARE(dialog->grid()->currentIndex().row(), 1);
        whenModal<TTweakDialog>([](TTweakDialog& tester) {
            const TColorData shown = tester.result();
            QCOMPARE((Point{shown.x, shown.y}), (Point{10, 20}));
            QCOMPARE(shown.wizardRect, (Rect{0, 0, 64, 64}));
            tester.findChild<QCheckBox*>(QStringLiteral("ColorSettingsNot"))->setChecked(true);
            tester.findChild<QSpinBox*>(QStringLiteral("PosSizeWidth"))->setValue(20);
            tester.findChild<QSpinBox*>(QStringLiteral("TriggerColorNeg"))->setValue(-40);
            tester.findChild<QSpinBox*>(QStringLiteral("TriggerColorPos"))->setValue(50);
            tester.findChild<QSpinBox*>(QStringLiteral("ColorSettingsXEdit"))->setValue(12);
            tester.accept();
        });
        f.desktop.setWindowPixel(kGame, Point{12, 20}, 0x00ABCDEF);
        dialog->TweakButtonClick();
        const TColorData& pixel = dialog->pixels()[1];
        QVERIFY(pixel.isNot);
        QCOMPARE(pixel.x, 12);
        QCOMPARE(pixel.y, 20);
        QCOMPARE(pixel.color, TColor{0x00ABCDEF});
        QCOMPARE(pixel.colorRangeNeg, -40);
        QCOMPARE(pixel.colorRangePos, 50);
        QCOMPARE(pixel.wizardRect, (Rect{0, 0, 20, 64}));
        QCOMPARE(pixel.radius, 4);
        QVERIFY(pixel.isOr && !pixel.isAnd);
        QCOMPARE(dialog->ManualExprEdit->text(), QStringLiteral("A or not B"));
        // The hot key is held again once the tester is closed.
        QVERIFY(f.registered.IsRegistered(kRefreshHotKeyId));
    }
};

QTEST_MAIN(TriggerPixelsDialogTest)
#include "trigger_pixels_dialog_test.moc"
