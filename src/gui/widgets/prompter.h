#pragma once

// Every modal question and message of the program goes through a Prompter, so tests can answer
// in advance and never hang on a dialog.

#include <QString>
#include <QStringList>

class QWidget;

namespace quill::gui {

enum class MessageKind { Warning, Error, Information, Confirmation };

enum class MessageButton { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8 };

class Prompter {
public:
    virtual ~Prompter() = default;

    // The standard modal message dialog: centred on the screen; `defaultButton` None keeps the
    // dialog's usual default. Returns the button chosen (Cancel when closed).
    virtual MessageButton messageDialog(QWidget* parent, const QString& text, MessageKind kind, int buttons,
                                        MessageButton defaultButton = MessageButton::None) = 0;
    // A file to open or to save under; empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& path,
                                 const QString& filter) = 0;
};

// The real dialogs.
class DialogPrompter : public Prompter {
public:
    MessageButton messageDialog(QWidget* parent, const QString& text, MessageKind kind, int buttons,
                                MessageButton defaultButton = MessageButton::None) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& path,
                         const QString& filter) override;
};

// `MessageDialog` with one OK button; afterwards the focus moves to `focus` when given.
void ShowMessageAndFocus(Prompter& prompter, QWidget* parent, const QString& text, MessageKind kind,
                         QWidget* focus);

}  // namespace quill::gui
