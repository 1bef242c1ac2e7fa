#pragma once

// The key editors of hot keys (the start/stop combo and the status hot keys' key editor): the
// key names a hot key can take, and the one typed character they allow besides.

#include <QString>
#include <QStringList>
#include <QValidator>

class QComboBox;

namespace quill::gui {

// "Play Sound" and the keyboard keys, in the key name table's order: no mouse buttons, no
// "No key", no "Reset loop".
QStringList HotKeyKeyNames();

// The stored text of status hot keys separates with U+0005 to U+0007 and cannot hold them.
bool HoldsHotKeySeparator(const QString& text);

// Any text without the separators of the stored hot key text.
class HotKeyTextValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// At most one typed character, never a separator; a longer key name comes from the list only.
// A second typed character is refused quietly.
class OneTypedCharValidator final : public QValidator {
public:
    explicit OneTypedCharValidator(QComboBox* combo);
    State validate(QString& input, int& pos) const override;

private:
    QComboBox* combo_;
    QString shown_;
};

}  // namespace quill::gui
