#pragma once

// A prompter for dialogs driven against a real X server: every message is kept for the test and
// answered Ok, and no file dialog opens.

#include <QStringList>

#include "gui/widgets/prompter.h"

namespace quill::testing {

class RecordingPrompter final : public gui::Prompter {
public:
    gui::MessageButton messageDialog(QWidget*, const QString& text, gui::MessageKind, int,
                                     gui::MessageButton) override {
        messages.append(text);
        return gui::MessageButton::Ok;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QStringList messages;
};

}  // namespace quill::testing
