#pragma once

// What the dialog suites share: a prompter that answers from a script and records what it was
// asked, and a guard that fails a test on any Qt warning it did not expect.

#include <QDialog>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

#include "gui/prompter.h"

namespace quill::gui::test {

struct AskedMessage {
    QString text;
    MessageKind kind;
    int buttons;
};

class FakePrompter : public Prompter {
public:
    MessageButton messageDialog(QWidget*, const QString& text, MessageKind kind, int buttons,
                                MessageButton) override {
        messages.append({text, kind, buttons});
        return answer;
    }
    QString openFileName(QWidget*, const QString& caption, const QString& directory,
                         const QString& filter) override {
        openCalls.append(QStringList{caption, directory, filter});
        return fileToOpen;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }

    QList<AskedMessage> messages;
    QList<QStringList> openCalls;
    MessageButton answer = MessageButton::Ok;
    QString fileToOpen;
};

// Install in initTestCase, check in cleanup.
class WarningGuard {
public:
    static void install() {
        unexpected().clear();
        previous() = qInstallMessageHandler(&handler);
    }
    static void uninstall() { qInstallMessageHandler(previous()); }
    // Fails the current test if a warning arrived since the last check.
    static QStringList takeUnexpected() {
        QStringList result = unexpected();
        unexpected().clear();
        return result;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // The offscreen platform has no window manager to pass size hints or raising to.
        static const QRegularExpression platformLimits(
            QStringLiteral("^This plugin does not support (propagateSizeHints|raise)\\(\\)$"));
        if (type != QtDebugMsg && type != QtInfoMsg && !platformLimits.match(message).hasMatch()) {
            unexpected().append(message);
        }
        if (previous()) previous()(type, context, message);
    }
    static QStringList& unexpected() {
        static QStringList list;
        return list;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

#define QUILL_NO_UNEXPECTED_WARNINGS()                                                   \
    do {                                                                                 \
        const QStringList warnings = ::quill::gui::test::WarningGuard::takeUnexpected(); \
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));      \
    } while (false)

}  // namespace quill::gui::test
