#include "gui/grid_editor_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

#include "gui/grid_columns.h"
#include "gui/grid_editing.h"
#include "gui/grid_editors.h"
#include "gui/grid_view.h"
#include "gui/groups_activate_on_editor.h"

namespace quill::gui {
namespace {

bool isNumberEdit(QObject* AWatched) {
    return AWatched->objectName() == QLatin1String("InPlaceActivateOnEdit");
}

// The line edit whose change Esc undoes: the focused one, or the focused combo box's own.
InPlaceLineEdit* undoTarget() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return qobject_cast<InPlaceLineEdit*>(combo->lineEdit());
    return qobject_cast<InPlaceLineEdit*>(focus);
}

void escape(GridView& AView, const TGlobal_ColInfo& AColumn) {
    InPlaceLineEdit* edit = undoTarget();
    const bool canUndo = edit && (AColumn.FEditType != cieActivateOn || isNumberEdit(edit));
    if (AColumn.FEditType != cieCheckBox && canUndo && edit->undoChange()) return;
    AView.editing().end();
}

bool typedCharacter(const TGlobal_ColInfo& AColumn, QObject* AWatched, const QKeyEvent& AKey) {
    const QString text = AKey.text();
    if (text.isEmpty() || !text.front().isPrint()) return false;
    switch (AColumn.FEditType) {
        // Shift is an Action column of its own: what is typed with it held is dropped.
        case cieSend:
            return (AKey.modifiers() & Qt::ShiftModifier) != 0;
        // Only the number takes typing; the kind is chosen from the list.
        case cieActivateOn:
            return !isNumberEdit(AWatched);
        default:
            return false;
    }
}

bool keyPress(GridView& AView, const TGlobal_ColInfo& AColumn, QWidget* AEditor, QObject* AWatched,
              const QKeyEvent& AKey) {
    const TGlobal_ColInPlaceEdit kind = AColumn.FEditType;
    // The status panel and the method list take no typing of their own.
    const bool characters = kind != cieStatusOffOn && kind != cieSendMethodCombo;
    switch (AKey.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            AView.moveInPlaceEdit(false, AKey.key() == Qt::Key_Down);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (kind != cieCheckBox) return false;
            AView.moveInPlaceEdit(true, AKey.key() == Qt::Key_Right);
            return true;
        case Qt::Key_Insert:
            if (AKey.modifiers() != Qt::NoModifier) return false;
            emit AView.insertRequested();
            return true;
        case Qt::Key_Delete:
            if (AKey.modifiers() != Qt::ControlModifier) return false;
            emit AView.deleteRequested();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (isNumberEdit(AWatched)) {
                // From the number, Tab goes back to its kind's list.
                if (auto* editor = qobject_cast<ActivateOnEditor*>(AEditor))
                    editor->combo()->setFocus(Qt::TabFocusReason);
                return true;
            }
            AView.moveInPlaceEdit(true, AKey.key() == Qt::Key_Tab && !(AKey.modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!characters) return false;
            AView.moveInPlaceEdit(true, true);
            return true;
        case Qt::Key_Escape:
            if (!characters) return false;
            escape(AView, AColumn);
            return true;
        default:
            return characters && typedCharacter(AColumn, AWatched, AKey);
    }
}

}  // namespace

bool HandleInPlaceEditorEvent(GridView& AView, const TGlobal_ColInfo& AColumn, QWidget* AEditor,
                              QObject* AWatched, QEvent* AEvent) {
    switch (AEvent->type()) {
        case QEvent::KeyPress:
            return keyPress(AView, AColumn, AEditor, AWatched, *static_cast<QKeyEvent*>(AEvent));
        case QEvent::Wheel:
            // Never scrolls the editor's own list.
            if (AView.editing().editorHasFocus()) {
                AView.moveInPlaceEdit(false, static_cast<QWheelEvent*>(AEvent)->angleDelta().y() < 0);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace quill::gui
