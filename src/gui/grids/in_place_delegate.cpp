#include "gui/grids/in_place_delegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editor_keys.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_model.h"
#include "gui/grids/grid_view.h"
#include "gui/widgets/control_hints.h"

namespace quill::gui {
namespace {

constexpr QSize kCheckBoxSize{18, 14};

}  // namespace

InPlaceDelegate::InPlaceDelegate(GridView& view, Screen& screen)
    : QStyledItemDelegate(&view), view_(view), screen_(screen) {}

void InPlaceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    PaintGridCell(*painter, option.rect, index, view_.gridModel().columnInfo(index.column()),
                  cellButtonShown(index), screen_);
}

QWidget* InPlaceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                       const QModelIndex& index) const {
    QWidget* editor =
        makeEditor(parent, QPersistentModelIndex(index), view_.gridModel().columnInfo(index.column()));
    if (!editor) return nullptr;
    editor->setFont(GridFont());
    watchChildren(editor);
    return editor;
}

void InPlaceDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const QRect cell = CellArea(option.rect);
    if (view_.gridModel().columnInfo(index.column()).editType != cieCheckBox) {
        editor->setGeometry(cell);
        return;
    }
    // The box keeps its size, centred in the cell.
    editor->setGeometry(cell.left() + (cell.width() - kCheckBoxSize.width()) / 2,
                        cell.top() + (cell.height() - kCheckBoxSize.height()) / 2, kCheckBoxSize.width(),
                        kCheckBoxSize.height());
}

bool InPlaceDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Over a row no hint shows, unless the cell has a warning of its own; outside all cells the
    // grid's own.
    if (!index.isValid()) return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString warning = index.data(Qt::ToolTipRole).toString();
    if (warning.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), warning, view->viewport(), option.rect, kHintHidePause);
    }
    return true;
}

bool InPlaceDelegate::filterEditorEvent(const TGlobal_ColInfo& column, QWidget* editor, QObject* watched,
                                        QEvent* event) {
    return HandleInPlaceEditorEvent(view_, column, editor, watched, event);
}

InPlaceLineEdit* InPlaceDelegate::newLineEdit(QWidget* parent) const {
    auto* edit = new InPlaceLineEdit(parent);
    edit->setObjectName(QStringLiteral("InPlaceEdit"));
    return edit;
}

QCheckBox* InPlaceDelegate::newCheckBox(QWidget* parent, bool checked) const {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("InPlaceCheckBox"));
    box->setFixedSize(kCheckBoxSize);
    box->setChecked(checked);
    return box;
}

bool InPlaceDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (viewGone_) return false;
    QWidget* editor = view_.inPlaceEditor();
    if (!editor) return false;
    return filterEditorEvent(view_.gridModel().columnInfo(view_.inPlaceEditorIndex().column()), editor,
                             watched, event);
}

void InPlaceDelegate::watchChildren(QWidget* editor) const {
    auto* filter = const_cast<InPlaceDelegate*>(this);
    for (QWidget* child : editor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(filter);
        // A combo inside a panel types into its own line edit, a grandchild of the editor.
        if (auto* combo = qobject_cast<QComboBox*>(child); combo && combo->lineEdit()) {
            combo->lineEdit()->installEventFilter(filter);
        }
    }
}

}  // namespace quill::gui
