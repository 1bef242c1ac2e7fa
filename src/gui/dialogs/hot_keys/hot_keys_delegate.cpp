#include "gui/dialogs/hot_keys/hot_keys_delegate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "gui/dialogs/hot_keys/hot_key_validators.h"
#include "gui/dialogs/hot_keys/hot_keys_model.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_view.h"

namespace quill::gui {
namespace {

constexpr int kKeyVisibleItems = 20;

}  // namespace

HotKeysDelegate::HotKeysDelegate(GridView& view, HotKeysModel& model, Screen& screen)
    : InPlaceDelegate(view, screen), model_(model) {}

QWidget* HotKeysDelegate::makeEditor(QWidget* parent, const QPersistentModelIndex& index,
                                     const TGlobal_ColInfo& column) const {
    // The editors report through the delegate's signals, which Qt's const factory cannot emit.
    auto* self = const_cast<HotKeysDelegate*>(this);
    const int row = index.row();
    const auto field = static_cast<HotKeyField>(index.column());
    switch (column.editType) {
        case cieEdit: {
            auto* edit = newLineEdit(parent);
            edit->setValidator(new HotKeyTextValidator(edit));
            edit->load(model_.value(row, field).toString());
            connect(edit, &InPlaceLineEdit::userChanged, this, [this, index](const QString& text) {
                if (index.isValid()) model_.setValue(index.row(), hkDescription, text);
            });
            return edit;
        }
        case cieCheckBox: {
            auto* box = newCheckBox(parent, model_.value(row, field).toBool());
            // clicked: the release of Space or of a mouse button over the box, never the program.
            connect(box, &QCheckBox::clicked, this, [self, index, field](bool checked) {
                if (index.isValid()) emit self->modifierClicked(index.row(), field, checked);
            });
            return box;
        }
        case cieSend:
            return createKeyCombo(parent, index);
        case cieHotKeyGroups: {
            auto* button = new QToolButton(parent);
            button->setObjectName(QStringLiteral("InPlaceGroupsButton"));
            button->setText(QStringLiteral(" . . . "));
            connect(button, &QToolButton::clicked, this, [self, index] {
                if (index.isValid()) emit self->groupsClicked(index.row());
            });
            return button;
        }
        default:
            return nullptr;
    }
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

bool HotKeysDelegate::filterEditorEvent(const TGlobal_ColInfo& column, QWidget* editor, QObject* watched,
                                        QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // This dialog's own rules where the grids' differ: Escape undoes nothing and hides only
        // the check box and the key combo; a character typed with Shift is a key like any other
        // (the combo's validator keeps it to one).
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            if (column.editType == cieCheckBox || column.editType == cieSend) view().editing().end();
            return true;
        }
        if (column.editType == cieSend && !key->text().isEmpty() && key->text().front().isPrint())
            return false;
    }
    return InPlaceDelegate::filterEditorEvent(column, editor, watched, event);
}

}  // namespace quill::gui
