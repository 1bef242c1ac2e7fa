#include "gui/grid_delegate.h"

#include <QCheckBox>
#include <QToolButton>
#include <QToolTip>

#include "common/quill_error.h"
#include "gui/actions_perform_editor.h"
#include "gui/control_hints.h"
#include "gui/grid_cell_painter.h"
#include "gui/grid_editor_keys.h"
#include "gui/grid_editors.h"
#include "gui/grid_view.h"
#include "gui/groups_activate_on_editor.h"
#include "gui/groups_model.h"

namespace quill::gui {
namespace {

constexpr QSize kCheckBoxSize{18, 14};

int numberText(const QString& AText) {
    // The validator lets only digits that fit through; empty is 0.
    return AText.isEmpty() ? 0 : AText.toInt();
}

// A button whose dialog may not exist yet: disabled, and saying so.
void offerButton(QToolButton* AButton, bool AAvailable, QStringView AHintKey, const QString& AMissing) {
    AButton->setEnabled(AAvailable);
    if (AAvailable) {
        SetControlHint(AButton, AHintKey);
    } else {
        AButton->setToolTip(AMissing);
    }
}

}  // namespace

GridDelegate::GridDelegate(GridView& AView, Screen& AScreen, GridEditorHooks AHooks)
    : QStyledItemDelegate(&AView), FView(AView), FScreen(AScreen), FHooks(std::move(AHooks)) {}

void GridDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                         const QModelIndex& AIndex) const {
    bool buttonShown = false;
    if (AIndex == FView.inPlaceEditorIndex()) {
        if (auto* editor = qobject_cast<ActivateOnEditor*>(FView.inPlaceEditor())) {
            buttonShown = editor->areaScanButtonShown();
        }
    }
    PaintGridCell(*APainter, AOption.rect, AIndex, FView.gridModel().columnInfo(AIndex.column()), buttonShown,
                  FScreen);
}

QWidget* GridDelegate::createEditor(QWidget* AParent, const QStyleOptionViewItem& /*AOption*/,
                                    const QModelIndex& AIndex) const {
    const QPersistentModelIndex index(AIndex);
    const TGlobal_ColInfo& column = FView.gridModel().columnInfo(AIndex.column());
    QWidget* editor = nullptr;
    switch (column.FEditType) {
        case cieEdit:
            editor = createLineEdit(AParent, index, column);
            break;
        case cieCheckBox:
            editor = createCheckBox(AParent, index, column);
            break;
        case cieActivateOn:
            editor = createActivateOn(AParent, index);
            break;
        case cieSend:
            editor = createPerform(AParent, index);
            break;
        case cieStatusOffOn:
            editor = createStatus(AParent, index);
            break;
        case cieSendMethodCombo:
            editor = createSendMethod(AParent, index);
            break;
        default:
            return nullptr;
    }
    editor->setFont(GridFont());
    watchChildren(editor);
    return editor;
}

QWidget* GridDelegate::createLineEdit(QWidget* AParent, const QPersistentModelIndex& AIndex,
                                      const TGlobal_ColInfo& AColumn) const {
    auto* edit = new InPlaceLineEdit(AParent);
    edit->setObjectName(QStringLiteral("InPlaceEdit"));
    if (AColumn.FNumber) edit->setValidator(new DigitsValidator(edit));
    edit->load(QString::fromStdString(FView.gridModel().readField(AColumn.FField, AIndex.row()).toString()));
    const TSettingsIO_User_Field field = AColumn.FField;
    const bool number = AColumn.FNumber;
    connect(edit, &InPlaceLineEdit::userChanged, this, [this, AIndex, field, number](const QString& AText) {
        write(AIndex, field, number ? QVariant(numberText(AText)) : QVariant(AText));
    });
    return edit;
}

QWidget* GridDelegate::createCheckBox(QWidget* AParent, const QPersistentModelIndex& AIndex,
                                      const TGlobal_ColInfo& AColumn) const {
    auto* box = new QCheckBox(AParent);
    box->setObjectName(QStringLiteral("InPlaceCheckBox"));
    box->setFixedSize(kCheckBoxSize);
    box->setChecked(FView.gridModel().readField(AColumn.FField, AIndex.row()).toBoolean());
    const TSettingsIO_User_Field field = AColumn.FField;
    connect(box, &QCheckBox::clicked, this, [this, AIndex, field](bool AChecked) {
        if (!write(AIndex, field, AChecked)) return;
        if ((field == ufProfileActive || field == ufSendActive) && FHooks.activeChanged)
            FHooks.activeChanged();
    });
    return box;
}

QWidget* GridDelegate::createActivateOn(QWidget* AParent, const QPersistentModelIndex& AIndex) const {
    auto* editor = new ActivateOnEditor(AParent);
    const GridModel* model = &FView.gridModel();
    auto number = [model, AIndex](int AKind) {
        const TSettingsIO_User_Field field = AKind == aoIdle ? ufProfileIdle : ufProfileFrequency;
        return QString::number(model->readField(field, AIndex.row()).toInteger());
    };
    const int kind = model->readField(ufProfileActivateOn, AIndex.row()).toInteger();
    editor->combo()->setCurrentIndex(kind);
    editor->showExtras(kind, number(kind));
    offerButton(editor->pixelButton(), bool(FHooks.triggerPixels), u"PixelColourButton",
                QStringLiteral("The Trigger Pixel(s) editor is not available yet."));
    offerButton(editor->areaScanButton(), bool(FHooks.areaScan), u"",
                QStringLiteral("The Area Scan editor is not available yet."));
    connect(editor, &ActivateOnEditor::kindChosen, this, [this, editor, AIndex, number](int AKind) {
        editor->hideExtras();
        write(AIndex, ufProfileActivateOn, AKind);
        if (AIndex.isValid()) {
            editor->showExtras(FView.gridModel().readField(ufProfileActivateOn, AIndex.row()).toInteger(),
                               number(AKind));
        }
    });
    connect(editor->numberEdit(), &InPlaceLineEdit::userChanged, this, [this, AIndex](const QString& AText) {
        if (!AIndex.isValid()) return;
        const int kind = FView.gridModel().readField(ufProfileActivateOn, AIndex.row()).toInteger();
        write(AIndex, kind != aoInterval ? ufProfileIdle : ufProfileFrequency, numberText(AText));
    });
    connect(editor->pixelButton(), &QToolButton::clicked, this, [this, AIndex] {
        if (AIndex.isValid() && FHooks.triggerPixels) FHooks.triggerPixels(AIndex.row());
    });
    connect(editor->areaScanButton(), &QToolButton::clicked, this, [this, AIndex] {
        if (AIndex.isValid() && FHooks.areaScan) FHooks.areaScan(AIndex.row());
    });
    return editor;
}

QWidget* GridDelegate::createPerform(QWidget* AParent, const QPersistentModelIndex& AIndex) const {
    auto* editor = new PerformEditor(AParent);
    const QString keys =
        QString::fromStdString(FView.gridModel().readField(ufSendSend, AIndex.row()).toString());
    editor->load(keys);
    editor->showButtons(keys);
    offerButton(editor->mouseCoordsButton(), bool(FHooks.mouseCoords), u"MousePositionButton", QString());
    offerButton(editor->playSoundButton(), bool(FHooks.playSound), u"", QString());
    if (FHooks.performEntries) {
        editor->combo()->setBeforePopup([this, editor] { editor->setEntries(FHooks.performEntries()); });
    }
    connect(editor, &PerformEditor::keysChanged, this, [this, editor, AIndex](const QString& AKeys) {
        write(AIndex, ufSendSend, AKeys);
        editor->showButtons(AKeys);
    });
    connect(editor->mouseCoordsButton(), &QToolButton::clicked, this, [this, editor, AIndex] {
        if (AIndex.isValid() && FHooks.mouseCoords)
            FHooks.mouseCoords(AIndex.row(), editor->mouseCoordsButton());
    });
    connect(editor->playSoundButton(), &QToolButton::clicked, this, [this, AIndex] {
        if (AIndex.isValid() && FHooks.playSound) FHooks.playSound(AIndex.row());
    });
    return editor;
}

QWidget* GridDelegate::createStatus(QWidget* AParent, const QPersistentModelIndex& AIndex) const {
    auto* panel = new StatusOffOnPanel(AParent);
    panel->setObjectName(QStringLiteral("InPlaceStatusOffOn"));
    auto* groups = qobject_cast<GroupsModel*>(&FView.gridModel());
    if (groups) panel->showStatus(groups->shownStatus(AIndex.row()));
    connect(panel, &StatusOffOnPanel::pressed, this, [this, panel, groups, AIndex] {
        if (!AIndex.isValid() || !groups) return;
        const int stored = groups->readField(ufProfileStatusOffOn, AIndex.row()).toInteger();
        write(AIndex, ufProfileStatusOffOn, stored == 0 ? 1 : 0);
        panel->showStatus(groups->shownStatus(AIndex.row()));
    });
    return panel;
}

QWidget* GridDelegate::createSendMethod(QWidget* AParent, const QPersistentModelIndex& AIndex) const {
    auto* combo = new QComboBox(AParent);
    combo->setObjectName(QStringLiteral("InPlaceSendMethod"));
    combo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    SetEditorColours(combo, kMethodComboColour);
    const QString method =
        QString::fromStdString(FView.gridModel().readField(ufSendMethod, AIndex.row()).toString());
    combo->setCurrentIndex(combo->findText(method, Qt::MatchExactly));
    connect(combo, &QComboBox::activated, this, [this, combo, AIndex](int AItem) {
        write(AIndex, ufSendMethod, combo->itemText(AItem).toInt());
    });
    return combo;
}

void GridDelegate::updateEditorGeometry(QWidget* AEditor, const QStyleOptionViewItem& AOption,
                                        const QModelIndex& AIndex) const {
    const QRect cell = CellArea(AOption.rect);
    if (FView.gridModel().columnInfo(AIndex.column()).FEditType != cieCheckBox) {
        AEditor->setGeometry(cell);
        return;
    }
    // The box keeps its size, centred in the cell.
    AEditor->setGeometry(cell.left() + (cell.width() - kCheckBoxSize.width()) / 2,
                         cell.top() + (cell.height() - kCheckBoxSize.height()) / 2, kCheckBoxSize.width(),
                         kCheckBoxSize.height());
}

bool GridDelegate::helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView,
                             const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) {
    // Over a row no hint shows; outside all cells the grid's own.
    if (!AIndex.isValid()) return QStyledItemDelegate::helpEvent(AEvent, AView, AOption, AIndex);
    QToolTip::hideText();
    return true;
}

void GridDelegate::refreshStatusEditor() const {
    auto* panel = qobject_cast<StatusOffOnPanel*>(FView.inPlaceEditor());
    auto* groups = qobject_cast<GroupsModel*>(&FView.gridModel());
    if (panel && groups) panel->showStatus(groups->shownStatus(FView.inPlaceEditorIndex().row()));
}

bool GridDelegate::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (FViewGone) return false;
    QWidget* editor = FView.inPlaceEditor();
    if (!editor) return false;
    const TGlobal_ColInfo& column = FView.gridModel().columnInfo(FView.inPlaceEditorIndex().column());
    return HandleInPlaceEditorEvent(FView, column, editor, AWatched, AEvent);
}

bool GridDelegate::write(const QPersistentModelIndex& AIndex, TSettingsIO_User_Field AField,
                         const QVariant& AValue) const {
    if (!AIndex.isValid()) return false;
    try {
        FView.gridModel().writeField(AField, AIndex.row(), GridModel::fromVariant(AValue));
    } catch (const QuillError&) {
        return false;
    }
    return true;
}

void GridDelegate::watchChildren(QWidget* AEditor) const {
    auto* filter = const_cast<GridDelegate*>(this);
    for (QWidget* child : AEditor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(filter);
        if (auto* combo = qobject_cast<QComboBox*>(child); combo && combo->lineEdit()) {
            combo->lineEdit()->installEventFilter(filter);
        }
    }
}

}  // namespace quill::gui
