#pragma once

// A prompter that answers as the test scripted and keeps every question and file dialog asked,
// so no modal dialog ever waits for a user.

#include <deque>

#include <QList>
#include <QString>
#include <QStringList>

#include "gui/widgets/prompter.h"

namespace quill::gui::test {

struct AskedMessage {
    QString text;
    MessageKind kind;
    int buttons;
    MessageButton defaultButton;
};

class ScriptedPrompter final : public Prompter {
public:
    // The next of answers; once they run out, answer. A button the question does not offer
    // cannot be clicked: the box is closed instead (Cancel).
    MessageButton messageDialog(QWidget*, const QString& text, MessageKind kind, int buttons,
                                MessageButton defaultButton) override {
        messages.append({text, kind, buttons, defaultButton});
        MessageButton chosen = answer;
        if (!answers.empty()) {
            chosen = answers.front();
            answers.pop_front();
        }
        return (buttons & static_cast<int>(chosen)) ? chosen : MessageButton::Cancel;
    }
    QString openFileName(QWidget*, const QString& caption, const QString& directory,
                         const QString& filter) override {
        fileDialogs.append(QStringList{caption, directory, filter});
        return takeFile();
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& path,
                         const QString& filter) override {
        fileDialogs.append(QStringList{caption, path, filter});
        return takeFile();
    }

    QStringList texts() const {
        QStringList result;
        for (const AskedMessage& message : messages) result.append(message.text);
        return result;
    }

    QList<AskedMessage> messages;
    std::deque<MessageButton> answers;
    MessageButton answer = MessageButton::Ok;
    // Caption, folder or path, and filter of every file dialog, open and save alike.
    QList<QStringList> fileDialogs;
    std::deque<QString> files;  // the file dialogs' answers, in order; none left: cancelled

private:
    QString takeFile() {
        if (files.empty()) return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

}  // namespace quill::gui::test
