#include "gui/widgets/typed_char_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quill::gui {
namespace {

class TypedCharFilter : public QObject {
public:
    TypedCharFilter(QObject* parent, QString allowed) : QObject(parent), allowed_(std::move(allowed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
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

void AcceptTypedChars(QLineEdit* edit, const QString& allowed) {
    edit->installEventFilter(new TypedCharFilter(edit, allowed));
}

}  // namespace quill::gui
