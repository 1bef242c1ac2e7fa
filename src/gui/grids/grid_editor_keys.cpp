#include "gui/grids/grid_editor_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

#include "gui/grids/grid_columns.h"
#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_activate_on_editor.h"

namespace quill::gui {
namespace {

bool isNumberEdit(QObject* watched) {
    return watched->objectName() == QLatin1String("InPlaceActivateOnEdit");
}

// The line edit whose change Esc undoes: the focused one, or the focused combo box's own.
InPlaceLineEdit* undoTarget() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return qobject_cast<InPlaceLineEdit*>(combo->lineEdit());
    return qobject_cast<InPlaceLineEdit*>(focus);
}

void escape(GridView& view, const TGlobal_ColInfo& column) {
    InPlaceLineEdit* edit = undoTarget();
    const bool canUndo = edit && (column.editType != cieActivateOn || isNumberEdit(edit));
    if (column.editType != cieCheckBox && canUndo && edit->undoChange()) return;
    view.editing().end();
}

bool typedCharacter(const TGlobal_ColInfo& column, QObject* watched, const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty() || !text.front().isPrint()) return false;
    switch (column.editType) {
        // Shift is an Action column of its own: what is typed with it held is dropped.
        case cieSend:
            return (key.modifiers() & Qt::ShiftModifier) != 0;
        // Only the number takes typing; the kind is chosen from the list.
        case cieActivateOn:
            return !isNumberEdit(watched);
        default:
            return false;
    }
}

bool keyPress(GridView& view, const TGlobal_ColInfo& column, QWidget* editorWidget, QObject* watched,
              const QKeyEvent& key) {
    const TGlobal_ColInPlaceEdit kind = column.editType;
    // The status panel and the method list take no typing of their own.
    const bool characters = kind != cieStatusOffOn && kind != cieSendMethodCombo;
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The colour range editor's spin boxes step with them.
            if (kind == cieColorRange) return false;
            view.moveInPlaceEdit(false, key.key() == Qt::Key_Down);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (kind != cieCheckBox) return false;
            view.moveInPlaceEdit(true, key.key() == Qt::Key_Right);
            return true;
        case Qt::Key_Insert:
            if (key.modifiers() != Qt::NoModifier) return false;
            emit view.insertRequested();
            return true;
        case Qt::Key_Delete:
            if (key.modifiers() != Qt::ControlModifier) return false;
            emit view.deleteRequested();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (isNumberEdit(watched)) {
                // From the number, Tab goes back to its kind's list.
                if (auto* editor = qobject_cast<ActivateOnEditor*>(editorWidget))
                    editor->combo()->setFocus(Qt::TabFocusReason);
                return true;
            }
            view.moveInPlaceEdit(true, key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!characters) return false;
            view.moveInPlaceEdit(true, true);
            return true;
        case Qt::Key_Escape:
            if (!characters) return false;
            escape(view, column);
            return true;
        default:
            return characters && typedCharacter(column, watched, key);
    }
}

}  // namespace

bool HandleInPlaceEditorEvent(GridView& view, const TGlobal_ColInfo& column, QWidget* editorWidget,
                              QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(view, column, editorWidget, watched, *static_cast<QKeyEvent*>(event));
        case QEvent::Wheel:
            // A focused spin box takes the wheel as steps of its value.
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched); spin && spin->hasFocus()) return false;
            // Never scrolls the editor's own list.
            if (view.editing().editorHasFocus()) {
                view.moveInPlaceEdit(false, static_cast<QWheelEvent*>(event)->angleDelta().y() < 0);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace quill::gui
