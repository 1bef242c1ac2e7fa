#include "gui/typed_char_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quill::gui {
namespace {

class TypedCharFilter : public QObject {
public:
    TypedCharFilter(QObject* AParent, QString AAllowed) : QObject(AParent), allowed_(std::move(AAllowed)) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::KeyPress) return QObject::eventFilter(AWatched, AEvent);
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        const QString text = key->text();
        // Control characters (Backspace, shortcuts) and keys without text pass.
        if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        for (QChar c : text) {
            if (c.isPrint() && !allowed_.contains(c)) return true;
        }
        return false;
    }

private:
    QString allowed_;
};

}  // namespace

void AcceptTypedChars(QLineEdit* AEdit, const QString& AAllowed) {
    AEdit->installEventFilter(new TypedCharFilter(AEdit, AAllowed));
}

}  // namespace quill::gui
