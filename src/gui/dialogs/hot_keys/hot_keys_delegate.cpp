#include "gui/dialogs/hot_keys/hot_keys_delegate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QToolTip>

#include "gui/dialogs/hot_keys/hot_key_validators.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_editor_keys.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_view.h"

namespace quill::gui {
namespace {

constexpr QSize kCheckBoxSize{18, 14};
constexpr int kKeyVisibleItems = 20;

}  // namespace

HotKeysDelegate::HotKeysDelegate(GridView& view, HotKeysModel& model, Screen& screen)
    : QStyledItemDelegate(&view), view_(view), model_(model), screen_(screen) {}

void HotKeysDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    PaintGridCell(*painter, option.rect, index, model_.columnInfo(index.column()), false, screen_);
}

QWidget* HotKeysDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                       const QModelIndex& modelIndex) const {
    const QPersistentModelIndex index(modelIndex);
    // The editors report through the delegate's signals, which Qt's const factory cannot emit.
    auto* self = const_cast<HotKeysDelegate*>(this);
    const int row = modelIndex.row();
    const auto field = static_cast<HotKeyField>(modelIndex.column());
    QWidget* editor = nullptr;
    switch (model_.columnInfo(modelIndex.column()).editType_) {
        case cieEdit: {
            auto* edit = new InPlaceLineEdit(parent);
            edit->setObjectName(QStringLiteral("InPlaceEdit"));
            edit->setValidator(new HotKeyTextValidator(edit));
            edit->load(model_.value(row, field).toString());
            connect(edit, &InPlaceLineEdit::userChanged, this, [this, index](const QString& text) {
                if (index.isValid()) model_.setValue(index.row(), hkDescription, text);
            });
            editor = edit;
            break;
        }
        case cieCheckBox: {
            auto* box = new QCheckBox(parent);
            box->setObjectName(QStringLiteral("InPlaceCheckBox"));
            box->setFixedSize(kCheckBoxSize);
            box->setChecked(model_.value(row, field).toBool());
            // clicked: the release of Space or of a mouse button over the box, never the program.
            connect(box, &QCheckBox::clicked, this, [self, index, field](bool checked) {
                if (index.isValid()) emit self->modifierClicked(index.row(), field, checked);
            });
            editor = box;
            break;
        }
        case cieSend:
            editor = createKeyCombo(parent, index);
            break;
        case cieHotKeyGroups: {
            auto* button = new QToolButton(parent);
            button->setObjectName(QStringLiteral("InPlaceGroupsButton"));
            button->setText(QStringLiteral(" . . . "));
            connect(button, &QToolButton::clicked, this, [self, index] {
                if (index.isValid()) emit self->groupsClicked(index.row());
            });
            editor = button;
            break;
        }
        default:
            return nullptr;
    }
    editor->setFont(GridFont());
    watch(editor);
    return editor;
}

QWidget* HotKeysDelegate::createKeyCombo(QWidget* parent, const QPersistentModelIndex& index) const {
    auto* combo = new DropDownCombo(parent);
    combo->setObjectName(QStringLiteral("InPlaceHotKey"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(kKeyVisibleItems);
    combo->setValidator(new OneTypedCharValidator(combo));
    combo->addItems(HotKeyKeyNames());
    SetEditorColours(combo, kGridCellColour);
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
        combo->setEditText(model_.value(index.row(), hkKey).toString());
    }
    auto* self = const_cast<HotKeysDelegate*>(this);
    connect(combo, &QComboBox::editTextChanged, this, [self, index](const QString& text) {
        if (index.isValid()) emit self->keyChanged(index.row(), text);
    });
    return combo;
}

void HotKeysDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const QRect cell = CellArea(option.rect);
    if (model_.columnInfo(index.column()).editType_ != cieCheckBox) {
        editor->setGeometry(cell);
        return;
    }
    editor->setGeometry(cell.left() + (cell.width() - kCheckBoxSize.width()) / 2,
                        cell.top() + (cell.height() - kCheckBoxSize.height()) / 2, kCheckBoxSize.width(),
                        kCheckBoxSize.height());
}

bool HotKeysDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Over a row no hint shows.
    if (!index.isValid()) return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::hideText();
    return true;
}

bool HotKeysDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (viewGone_) return false;
    QWidget* editor = view_.inPlaceEditor();
    if (!editor) return false;
    const TGlobal_ColInfo& column = model_.columnInfo(view_.inPlaceEditorIndex().column());
    if (event->type() == QEvent::KeyPress) {
        // This dialog's own rules where the grids' differ: Escape undoes nothing and hides only
        // the check box and the key combo; a character typed with Shift is a key like any other
        // (the combo's validator keeps it to one).
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            if (column.editType_ == cieCheckBox || column.editType_ == cieSend) view_.editing().end();
            return true;
        }
        if (column.editType_ == cieSend && !key->text().isEmpty() && key->text().front().isPrint())
            return false;
    }
    return HandleInPlaceEditorEvent(view_, column, editor, watched, event);
}

void HotKeysDelegate::watch(QWidget* editor) const {
    auto* filter = const_cast<HotKeysDelegate*>(this);
    for (QWidget* child : editor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(filter);
    }
}

}  // namespace quill::gui
