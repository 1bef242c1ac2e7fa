#include "gui/dialogs/hot_keys/hot_key_validators.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>

#include "common/key_names.h"
#include "platform/platform.h"

namespace quill::gui {

QStringList HotKeyKeyNames() {
    QStringList names;
    for (const KeyName& key : KeyNameTable) {
        if (key.code == kCodeNoKey || key.code == kCodeResetLoop || key.code == kLeftButton ||
            key.code == kRightButton || key.code == kMiddleButton) {
            continue;
        }
        names.append(QString::fromUtf8(key.name.data(), static_cast<qsizetype>(key.name.size())));
    }
    return names;
}

bool HoldsHotKeySeparator(const QString& text) {
    return std::ranges::any_of(
        text, [](QChar character) { return character.unicode() >= 0x05 && character.unicode() <= 0x07; });
}

QValidator::State HotKeyTextValidator::validate(QString& input, int& /*pos*/) const {
    return HoldsHotKeySeparator(input) ? Invalid : Acceptable;
}

OneTypedCharValidator::OneTypedCharValidator(QComboBox* combo) : QValidator(combo), combo_(combo) {
    // validate() sees the edit already made: what the box showed before is kept here.
    if (QLineEdit* edit = combo->lineEdit()) {
        shown_ = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
    }
}

QValidator::State OneTypedCharValidator::validate(QString& input, int& /*pos*/) const {
    if (HoldsHotKeySeparator(input)) return Invalid;
    // A longer text is a name from the list, which may be shortened.
    const bool fits = input.size() <= 1 || input.size() < shown_.size() || combo_->findText(input) >= 0;
    return fits ? Acceptable : Invalid;
}

}  // namespace quill::gui
