#pragma once

// Paints the cells of a grid and makes the in-place editor of each column kind, loaded from
// the model and writing every change the user makes straight back through it.

#include <functional>

#include <QPersistentModelIndex>
#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

#include "gui/grids/grid_columns.h"
#include "platform/platform.h"

namespace quill::gui {

class GridView;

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

class GridDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(GridView& view, Screen& screen, GridEditorHooks hooks);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Editors are loaded when they are made and write as the user changes them.
    void setEditorData(QWidget* /*editor*/, const QModelIndex& /*index*/) const override {}
    void setModelData(QWidget* /*editor*/, QAbstractItemModel* /*model*/,
                      const QModelIndex& /*index*/) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The status editor shows the status anew (a status hot key changed it while sending).
    void refreshStatusEditor() const;
    // The grid is going: the events its editors still get while they are torn down are
    // left alone.
    void releaseView() { viewGone_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
    void watchChildren(QWidget* editor) const;

    GridView& view_;
    Screen& screen_;
    GridEditorHooks hooks_;
    bool viewGone_ = false;
};

}  // namespace quill::gui
