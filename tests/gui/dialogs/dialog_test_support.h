#pragma once

// What the dialog suites share: a prompter that answers from a script and records what it was
// asked, and a guard that fails a test on any Qt warning it did not expect.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

#include "gui/widgets/prompter.h"
#include "qt_warning_guard.h"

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

}  // namespace quill::gui::test
