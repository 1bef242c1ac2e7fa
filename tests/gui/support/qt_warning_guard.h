#pragma once

// Fails a GUI test on any Qt warning it did not expect: install in initTestCase, check with
// QUILL_NO_UNEXPECTED_WARNINGS() in cleanup.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

namespace quill::gui::test {

class WarningGuard {
public:
    static void install() {
        unexpected().clear();
        previous() = qInstallMessageHandler(&handler);
    }
    static void uninstall() { qInstallMessageHandler(previous()); }
    static QStringList takeUnexpected() {
        QStringList result = unexpected();
        unexpected().clear();
        return result;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // The offscreen platform says what it lacks: a window manager for size hints, raising
        // and popup grabs.
        static const QRegularExpression platformLimits(QStringLiteral("^This plugin does not support "));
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

}  // namespace quill::gui::test

#define QUILL_NO_UNEXPECTED_WARNINGS()                                                   \
    do {                                                                                 \
        const QStringList warnings = ::quill::gui::test::WarningGuard::takeUnexpected(); \
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));      \
    } while (false)
