#include "gui/grids/grid_delegate.h"

#include <QCheckBox>
#include <QToolButton>

#include "common/quill_error.h"
#include "gui/grids/actions_perform_editor.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/groups_activate_on_editor.h"
#include "gui/grids/groups_model.h"
#include "gui/widgets/control_hints.h"

namespace quill::gui {
namespace {

int numberText(const QString& text) {
    // The validator lets only digits that fit through; empty is 0.
    return text.isEmpty() ? 0 : text.toInt();
}

// A button whose dialog may not exist yet: disabled, and saying so.
void offerButton(QToolButton* button, bool available, QStringView hintKey, const QString& missing) {
    button->setEnabled(available);
    if (available) {
        SetControlHint(button, hintKey);
    } else {
        button->setToolTip(missing);
    }
}

}  // namespace

GridDelegate::GridDelegate(GridView& view, Screen& screen, GridEditorHooks hooks)
    : InPlaceDelegate(view, screen), hooks_(std::move(hooks)) {}

bool GridDelegate::cellButtonShown(const QModelIndex& modelIndex) const {
    if (modelIndex != view().inPlaceEditorIndex()) return false;
    auto* editor = qobject_cast<ActivateOnEditor*>(view().inPlaceEditor());
    return editor && editor->areaScanButtonShown();
}

QWidget* GridDelegate::makeEditor(QWidget* parent, const QPersistentModelIndex& index,
                                  const TGlobal_ColInfo& column) const {
    switch (column.editType) {
        case cieEdit:
            return createLineEdit(parent, index, column);
        case cieCheckBox:
            return createCheckBox(parent, index, column);
        case cieActivateOn:
            return createActivateOn(parent, index);
        case cieSend:
            return createPerform(parent, index);
        case cieStatusOffOn:
            return createStatus(parent, index);
        case cieSendMethodCombo:
            return createSendMethod(parent, index);
        case cieColorRange:
            return hooks_.colorRangeEditor ? hooks_.colorRangeEditor(parent, index.row()) : nullptr;
        default:
            return nullptr;
    }
}

QWidget* GridDelegate::createLineEdit(QWidget* parent, const QPersistentModelIndex& modelIndex,
                                      const TGlobal_ColInfo& column) const {
    auto* edit = newLineEdit(parent);
    if (hooks_.editsAlignedAsColumns) edit->setAlignment(ToQtAlignment(column.alignment) | Qt::AlignVCenter);
    if (column.number) edit->setValidator(new DigitsValidator(edit));
    edit->load(
        QString::fromStdString(view().gridModel().readField(column.field, modelIndex.row()).toString()));
    const TSettingsIO_User_Field field = column.field;
    const bool number = column.number;
    connect(edit, &InPlaceLineEdit::userChanged, this,
            [this, modelIndex, field, number](const QString& text) {
                write(modelIndex, field, number ? QVariant(numberText(text)) : QVariant(text));
            });
    return edit;
}

QWidget* GridDelegate::createCheckBox(QWidget* parent, const QPersistentModelIndex& modelIndex,
                                      const TGlobal_ColInfo& column) const {
    auto* box = newCheckBox(parent, view().gridModel().readField(column.field, modelIndex.row()).toBoolean());
    const TSettingsIO_User_Field field = column.field;
    connect(box, &QCheckBox::clicked, this, [this, modelIndex, field](bool checked) {
        if (!write(modelIndex, field, checked)) return;
        if ((field == ufProfileActive || field == ufSendActive) && hooks_.activeChanged)
            hooks_.activeChanged();
    });
    return box;
}

QWidget* GridDelegate::createActivateOn(QWidget* parent, const QPersistentModelIndex& modelIndex) const {
    auto* editor = new ActivateOnEditor(parent);
    const GridModel* model = &view().gridModel();
    auto number = [model, modelIndex](int numberKind) {
        const TSettingsIO_User_Field field = numberKind == aoIdle ? ufProfileIdle : ufProfileFrequency;
        return QString::number(model->readField(field, modelIndex.row()).toInteger());
    };
    const int kind = model->readField(ufProfileActivateOn, modelIndex.row()).toInteger();
    editor->combo()->setCurrentIndex(kind);
    editor->showExtras(kind, number(kind));
    offerButton(editor->pixelButton(), bool(hooks_.triggerPixels), u"PixelColourButton",
                QStringLiteral("The Trigger Pixel(s) editor is not available yet."));
    offerButton(editor->areaScanButton(), bool(hooks_.areaScan), u"",
                QStringLiteral("The Area Scan editor is not available yet."));
    connect(editor, &ActivateOnEditor::kindChosen, this, [this, editor, modelIndex, number](int numberKind) {
        editor->hideExtras();
        write(modelIndex, ufProfileActivateOn, numberKind);
        if (modelIndex.isValid()) {
            editor->showExtras(
                view().gridModel().readField(ufProfileActivateOn, modelIndex.row()).toInteger(),
                number(numberKind));
        }
    });
    connect(
        editor->numberEdit(), &InPlaceLineEdit::userChanged, this, [this, modelIndex](const QString& text) {
            if (!modelIndex.isValid()) return;
            const int current =
                view().gridModel().readField(ufProfileActivateOn, modelIndex.row()).toInteger();
            write(modelIndex, current != aoInterval ? ufProfileIdle : ufProfileFrequency, numberText(text));
        });
    connect(editor->pixelButton(), &QToolButton::clicked, this, [this, editor, modelIndex] {
        const QToolButton* button = editor->pixelButton();
        if (modelIndex.isValid() && hooks_.triggerPixels)
            hooks_.triggerPixels(modelIndex.row(),
                                 QRect(button->mapTo(button->window(), QPoint(0, 0)), button->size()));
    });
    connect(editor->areaScanButton(), &QToolButton::clicked, this, [this, modelIndex] {
        if (modelIndex.isValid() && hooks_.areaScan) hooks_.areaScan(modelIndex.row());
    });
    return editor;
}

QWidget* GridDelegate::createPerform(QWidget* parent, const QPersistentModelIndex& modelIndex) const {
    auto* editor = new PerformEditor(parent);
    const QString keys =
        QString::fromStdString(view().gridModel().readField(ufSendSend, modelIndex.row()).toString());
    editor->load(keys);
    editor->showButtons(keys);
    offerButton(editor->mouseCoordsButton(), bool(hooks_.mouseCoords), u"MousePositionButton", QString());
    offerButton(editor->playSoundButton(), bool(hooks_.playSound), u"", QString());
    if (hooks_.performEntries) {
        editor->combo()->setBeforePopup([this, editor] { editor->setEntries(hooks_.performEntries()); });
    }
    connect(editor, &PerformEditor::keysChanged, this, [this, editor, modelIndex](const QString& chosen) {
        write(modelIndex, ufSendSend, chosen);
        editor->showButtons(chosen);
    });
    connect(editor->mouseCoordsButton(), &QToolButton::clicked, this, [this, editor, modelIndex] {
        if (modelIndex.isValid() && hooks_.mouseCoords)
            hooks_.mouseCoords(modelIndex.row(), editor->mouseCoordsButton());
    });
    connect(editor->playSoundButton(), &QToolButton::clicked, this, [this, modelIndex] {
        if (modelIndex.isValid() && hooks_.playSound) hooks_.playSound(modelIndex.row());
    });
    return editor;
}

QWidget* GridDelegate::createStatus(QWidget* parent, const QPersistentModelIndex& modelIndex) const {
    auto* panel = new StatusOffOnPanel(parent);
    panel->setObjectName(QStringLiteral("InPlaceStatusOffOn"));
    auto* groups = qobject_cast<GroupsModel*>(&view().gridModel());
    if (groups) panel->showStatus(groups->shownStatus(modelIndex.row()));
    connect(panel, &StatusOffOnPanel::pressed, this, [this, panel, groups, modelIndex] {
        if (!modelIndex.isValid() || !groups) return;
        const int stored = groups->readField(ufProfileStatusOffOn, modelIndex.row()).toInteger();
        write(modelIndex, ufProfileStatusOffOn, stored == 0 ? 1 : 0);
        panel->showStatus(groups->shownStatus(modelIndex.row()));
    });
    return panel;
}

QWidget* GridDelegate::createSendMethod(QWidget* parent, const QPersistentModelIndex& modelIndex) const {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("InPlaceSendMethod"));
    combo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    SetEditorColours(combo, kMethodComboColour);
    const QString method =
        QString::fromStdString(view().gridModel().readField(ufSendMethod, modelIndex.row()).toString());
    combo->setCurrentIndex(combo->findText(method, Qt::MatchExactly));
    connect(combo, &QComboBox::activated, this, [this, combo, modelIndex](int item) {
        write(modelIndex, ufSendMethod, combo->itemText(item).toInt());
    });
    return combo;
}

void GridDelegate::refreshStatusEditor() const {
    auto* panel = qobject_cast<StatusOffOnPanel*>(view().inPlaceEditor());
    auto* groups = qobject_cast<GroupsModel*>(&view().gridModel());
    if (panel && groups) panel->showStatus(groups->shownStatus(view().inPlaceEditorIndex().row()));
}

bool GridDelegate::write(const QPersistentModelIndex& modelIndex, TSettingsIO_User_Field field,
                         const QVariant& value) const {
    if (!modelIndex.isValid()) return false;
    try {
        view().gridModel().writeField(field, modelIndex.row(), GridModel::fromVariant(value));
    } catch (const QuillError&) {
        return false;
    }
    return true;
}

}  // namespace quill::gui
