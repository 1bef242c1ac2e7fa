#pragma once

// The in-place editors of the Groups, Actions and trigger pixel grids, one per column kind,
// writing every change the user makes straight back through the model.

#include <functional>

#include <QPersistentModelIndex>
#include <QRect>
#include <QStringList>

#include "gui/grids/in_place_delegate.h"

namespace quill::gui {

// What editors of one grid need from their panel. Unset hooks leave their buttons disabled.
struct GridEditorHooks {
    // The Perform list, as it drops down.
    std::function<QStringList()> performEntries;
    // The buttons beside an editor, for the item at row.
    std::function<void(int row, QWidget* button)> mouseCoords;
    std::function<void(int row)> playSound;
    // The button's rectangle is in its window's coordinates.
    std::function<void(int row, const QRect& button)> triggerPixels;
    std::function<void(int row)> areaScan;
    // The colour range editor of a trigger pixel row; without it the column opens no editor.
    std::function<QWidget*(QWidget* parent, int row)> colorRangeEditor;
    // An Active box was written.
    std::function<void()> activeChanged;
    // Line editors aligned as their column's text (the main window's grids edit left-aligned).
    bool editsAlignedAsColumns = false;
};

class GridDelegate final : public InPlaceDelegate {
    Q_OBJECT
public:
    GridDelegate(GridView& view, Screen& screen, GridEditorHooks hooks);

    // The status editor shows the status anew (a status hot key changed it while sending).
    void refreshStatusEditor() const;

private:
    QWidget* makeEditor(QWidget* parent, const QPersistentModelIndex& index,
                        const TGlobal_ColInfo& column) const override;
    bool cellButtonShown(const QModelIndex& index) const override;

    QWidget* createLineEdit(QWidget* parent, const QPersistentModelIndex& index,
                            const TGlobal_ColInfo& column) const;
    QWidget* createCheckBox(QWidget* parent, const QPersistentModelIndex& index,
                            const TGlobal_ColInfo& column) const;
    QWidget* createActivateOn(QWidget* parent, const QPersistentModelIndex& index) const;
    QWidget* createPerform(QWidget* parent, const QPersistentModelIndex& index) const;
    QWidget* createStatus(QWidget* parent, const QPersistentModelIndex& index) const;
    QWidget* createSendMethod(QWidget* parent, const QPersistentModelIndex& index) const;
    // Writes through the model; false when the value does not fit the field.
    bool write(const QPersistentModelIndex& index, TSettingsIO_User_Field field, const QVariant& value) const;

    GridEditorHooks hooks_;
};

}  // namespace quill::gui
