// The Export and Import dialogs: the export text of the ticked Groups, the clipboard round
// trip into another configuration, the import's messages, and the remembered places.

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QtTest>

#include "common/crypto.h"
#include "config/export_text.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "dialog_test_support.h"
#include "gui/dialogs/export_dialog.h"
#include "gui/dialogs/import_dialog.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/locale_decimal.h"

using namespace quill;
using namespace quill::gui;
using namespace quill::gui::test;

Q_DECLARE_METATYPE(quill::gui::DialogPlace)

namespace {

class RecordingHost : public ImportHost {
public:
    void importedSettings() override { ++settingsShown; }
    void importedGroups(int firstIndex, int count) override { groups.append({firstIndex, count}); }
    int settingsShown = 0;
    QList<QPair<int, int>> groups;
};

// Alpha with two Actions, an untitled Group without Actions, and Gamma with one.
void fillSource(TSettingsIO_User& c) {
    const int alpha = c.AddProfile(-1);
    c.Profile(alpha).SetDescription("Alpha");
    auto& a1 = c.AddKeySend(c.Profile(alpha).ID(), -1);
    a1.SetKeys("F1");
    a1.SetShift(true);
    auto& a2 = c.AddKeySend(c.Profile(alpha).ID(), -1);
    a2.SetKeys("Left mouse button");
    a2.SetXCoordClient(12.5);
    a2.SetComment("click");
    c.AddProfile(-1);
    const int gamma = c.AddProfile(-1);
    c.Profile(gamma).SetDescription("Gamma");
    c.AddKeySend(c.Profile(gamma).ID(), -1).SetKeys("2");
    c.SetSecondaryHotKeys("HK\x06" + c.Profile(alpha).ID());
}

std::vector<std::string> ids(const TSettingsIO_User& c, std::initializer_list<int> indexes) {
    std::vector<std::string> result;
    for (int i : indexes) result.push_back(c.Profile(i).ID());
    return result;
}

// An export text whose body is given as is.
std::string encode(const std::string& body) {
    const std::string inner = body + '\x02' + ExportDigestLine(body);
    return crypto::base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(inner.data()), inner.size()));
}

template <typename T>
T* child(QObject& parent, const char* name) {
    return parent.findChild<T*>(QLatin1String(name));
}

}  // namespace

class ExportImportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { WarningGuard::uninstall(); }
    void cleanup() { QUILL_NO_UNEXPECTED_WARNINGS(); }

    void exportShowsTheTickedGroups() {
        TSettingsIO_Quillane settings;
        TSettingsIO_User source;
        fillSource(source);
        TExportDialog dialog(settings, source, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Export"));
        auto* list = child<QListWidget>(dialog, "GroupsCheckList");
        auto* memo = child<QPlainTextEdit>(dialog, "ExportMemo");
        auto* copy = child<QPushButton>(dialog, "CopyButton");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Alpha"));
        QCOMPARE(list->item(1)->text(), QString::fromStdString(source.Profile(1).GetDescription(false)));
        QCOMPARE(list->currentRow(), 0);
        const char separator = LocaleDecimalSeparator();
        QCOMPARE(dialog.exportText(), BuildExportText(source, ids(source, {0, 1, 2}), separator));
        QCOMPARE(memo->toPlainText(), QString::fromStdString(dialog.exportText()).replace("\r\n", "\n"));
        QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
        QVERIFY(memo->isReadOnly());
        QVERIFY(copy->isEnabled());

        list->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog.exportText(), BuildExportText(source, ids(source, {0, 2}), separator));
        list->item(0)->setCheckState(Qt::Unchecked);
        list->item(2)->setCheckState(Qt::Unchecked);
        QVERIFY(dialog.exportText().empty());
        QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(!copy->isEnabled());
    }

    void exportThenImportThroughTheClipboard() {
        TSettingsIO_Quillane settings;
        TSettingsIO_User source;
        fillSource(source);
        TExportDialog exporter(settings, source, nullptr);
        QTest::mouseClick(child<QPushButton>(exporter, "CopyButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), exporter.exportText());

        ScriptedPrompter prompter;
        RecordingHost host;
        TSettingsIO_User target;
        target.SetSecondaryHotKeys("Mine");
        TImportDialog importer(settings, target, prompter, host, nullptr);
        QCOMPARE(importer.windowTitle(), QStringLiteral(" Import"));
        auto* import = child<QPushButton>(importer, "ImportButton");
        QVERIFY(!import->isEnabled());
        importer.show();
        QTest::mouseClick(child<QPushButton>(importer, "PasteButton"), Qt::LeftButton);
        QCOMPARE(importer.importText(), QGuiApplication::clipboard()->text().replace("\r\n", "\n"));
        QVERIFY(import->isEnabled());
        QTest::mouseClick(import, Qt::LeftButton);

        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, QStringLiteral("Import completed."));
        QCOMPARE(prompter.messages[0].kind, MessageKind::Information);
        QVERIFY(!importer.isVisible());
        QCOMPARE(importer.result(), int(QDialog::Accepted));
        QCOMPARE(host.settingsShown, 1);
        QCOMPARE(host.groups, (QList<QPair<int, int>>{{0, 3}}));

        QCOMPARE(target.Profiles().size(), std::size_t(3));
        QCOMPARE(target.Profile(0).Description(), std::string("Alpha"));
        QCOMPARE(target.KeySendCount(target.Profile(0).ID()), 2);
        QCOMPARE(target.KeySendCount(target.Profile(1).ID()), 0);
        QCOMPARE(target.KeySendCount(target.Profile(2).ID()), 1);
        QCOMPARE(target.KeySend(1).XCoordClient(), 12.5);
        QVERIFY(target.Profile(0).ID() != source.Profile(0).ID());
        // The imported hot keys follow the imported Groups.
        QCOMPARE(target.SecondaryHotKeys(), "Mine\x05HK\x06" + target.Profile(0).ID());
        QVERIFY(target.Modified());
    }

    void importRefusesTextItCannotTake_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        const QString invalid = QStringLiteral("The specified Import Text isn't valid.");
        QTest::newRow("not base64") << "Hello, world!" << invalid << int(MessageKind::Warning);
        std::string damaged = encode(std::string("8\x02") +
                                     "0\x01"
                                     "0\x01"
                                     "100\x01\x02"
                                     "Alpha");
        damaged[2] = damaged[2] == 'A' ? 'B' : 'A';
        QTest::newRow("digest wrong")
            << QString::fromStdString(damaged) << invalid << int(MessageKind::Warning);
        QTest::newRow("later version")
            << QString::fromStdString(encode(std::string("9\x02") + "0\x01"
                                                                    "0\x01"
                                                                    "100\x01\x02"
                                                                    "X"))
            << "Import data not for this version of Quillane." << int(MessageKind::Information);
        QTest::newRow("negative version") << QString::fromStdString(encode(std::string("-1\x02") + "X"))
                                          << invalid << int(MessageKind::Warning);
    }
    void importRefusesTextItCannotTake() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, kind);
        TSettingsIO_Quillane settings;
        ScriptedPrompter prompter;
        RecordingHost host;
        TSettingsIO_User target;
        target.SetSecondaryHotKeys("Mine");
        TImportDialog importer(settings, target, prompter, host, nullptr);
        importer.show();
        QGuiApplication::clipboard()->setText(text);
        importer.pasteFromClipboard();
        importer.runImport();
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, message);
        QCOMPARE(int(prompter.messages[0].kind), kind);
        QVERIFY(importer.isVisible());
        QVERIFY(target.Profiles().empty());
        QCOMPARE(target.SecondaryHotKeys(), std::string("Mine"));
        QCOMPARE(host.settingsShown, 0);
        QVERIFY(host.groups.isEmpty());
    }

    void importWithoutGroupsTakesTheHotKeysAndStaysOpen() {
        TSettingsIO_Quillane settings;
        ScriptedPrompter prompter;
        RecordingHost host;
        TSettingsIO_User target;
        TImportDialog importer(settings, target, prompter, host, nullptr);
        importer.show();
        QGuiApplication::clipboard()->setText(QString::fromStdString(encode(std::string("8\x02") + "1\x01"
                                                                                                   "1\x01"
                                                                                                   "5\x01"
                                                                                                   "HK")));
        importer.pasteFromClipboard();
        importer.runImport();
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(importer.isVisible());
        QCOMPARE(target.SecondaryHotKeys(), std::string("HK"));
        QCOMPARE(host.settingsShown, 1);
        QVERIFY(host.groups.isEmpty());
    }

    void importTextComesOnlyFromTheClipboard() {
        TSettingsIO_Quillane settings;
        ScriptedPrompter prompter;
        RecordingHost host;
        TSettingsIO_User target;
        TImportDialog importer(settings, target, prompter, host, nullptr);
        auto* memo = child<QPlainTextEdit>(importer, "ImportMemo");
        QTest::keyClicks(memo, QStringLiteral("typed"));
        QVERIFY(importer.importText().isEmpty());
        QGuiApplication::clipboard()->setText(QStringLiteral(" \r\n\t "));
        importer.pasteFromClipboard();
        QVERIFY(!child<QPushButton>(importer, "ImportButton")->isEnabled());
    }

    void restoredRect_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<DialogPlace>("stored");
        QTest::addColumn<QRect>("expected");
        const QRect main(100, 50, 500, 400);
        QTest::newRow("nothing stored: centred, designed size")
            << main << DialogPlace{} << QRect(175, 125, 350, 250);
        QTest::newRow("stored size and offsets")
            << main << DialogPlace{450, 300, 20, 10} << QRect(80, 40, 450, 300);
        QTest::newRow("closed at the main window's left edge: centred across")
            << main << DialogPlace{450, 300, 0, 10} << QRect(125, 40, 450, 300);
        QTest::newRow("odd difference rounds down")
            << QRect(100, 50, 501, 401) << DialogPlace{} << QRect(175, 125, 350, 250);
        QTest::newRow("off the right of the work area")
            << main << DialogPlace{0, 0, -600, 10} << QRect(1024 - 350 - 1, 40, 350, 250);
        QTest::newRow("above the work area") << main << DialogPlace{0, 0, 10, 200} << QRect(90, 1, 350, 250);
    }
    void restoredRect() {
        QFETCH(QRect, main);
        QFETCH(DialogPlace, stored);
        QFETCH(QRect, expected);
        QCOMPARE(RestoredDialogRect(main, QSize(350, 250), stored, QRect(0, 0, 1024, 768)), expected);
    }

    void dialogsRememberTheirPlace_data() {
        QTest::addColumn<bool>("exportDialog");
        QTest::newRow("export") << true;
        QTest::newRow("import") << false;
    }
    void dialogsRememberTheirPlace() {
        QFETCH(bool, exportDialog);
        TSettingsIO_Quillane settings;
        TSettingsIO_User configuration;
        fillSource(configuration);
        ScriptedPrompter prompter;
        RecordingHost host;
        QWidget main;
        main.setGeometry(100, 50, 500, 400);
        auto open = [&]() -> std::unique_ptr<QDialog> {
            if (exportDialog) return std::make_unique<TExportDialog>(settings, configuration, &main);
            return std::make_unique<TImportDialog>(settings, configuration, prompter, host, &main);
        };

        auto first = open();
        const QRect frame = main.frameGeometry();
        QCOMPARE(first->x(), frame.left() + (frame.width() - first->width()) / 2);
        first->show();
        first->resize(450, 300);
        first->move(80, 40);
        QTest::keyClick(first.get(), Qt::Key_Escape);
        QVERIFY(!first->isVisible());
        const DialogPlace stored =
            exportDialog ? DialogPlace{settings.ExportDialogWidth(), settings.ExportDialogHeight(),
                                       settings.ExportDialogLeft(), settings.ExportDialogTop()}
                         : DialogPlace{settings.ImportDialogWidth(), settings.ImportDialogHeight(),
                                       settings.ImportDialogLeft(), settings.ImportDialogTop()};
        QCOMPARE(stored.width, 450);
        QCOMPARE(stored.height, 300);
        // The main window's frame as it is now that the platform has reported frame sizes.
        QCOMPARE(stored.leftOffset, main.frameGeometry().left() - 80);
        QCOMPARE(stored.topOffset, main.frameGeometry().top() - 40);

        auto second = open();
        QCOMPARE(QRect(second->pos(), second->size()), QRect(80, 40, 450, 300));
    }

    void exportRemembersItsGroupsPanelWidth() {
        TSettingsIO_Quillane settings;
        TSettingsIO_User configuration;
        fillSource(configuration);
        {
            TExportDialog dialog(settings, configuration, nullptr);
            dialog.show();
            auto* splitter = child<QSplitter>(dialog, "Splitter");
            const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
            splitter->setSizes({200, total - 200});
            dialog.reject();
        }
        QCOMPARE(settings.ExportDialogProfilesWidth(), 200);
        TExportDialog again(settings, configuration, nullptr);
        again.show();
        QCOMPARE(child<QSplitter>(again, "Splitter")->sizes().at(0), 200);
    }
};

QTEST_MAIN(ExportImportTest)
#include "export_import_test.moc"
