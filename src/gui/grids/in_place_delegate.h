#pragma once

// What every grid's delegate does alike: paints the cells with the grids' painter, makes one
// editor per cell that loads itself when made and reports as the user changes it (so Qt's load
// and commit calls have nothing to do), places it over its cell, and gives its parts' keys the
// grids' rules. The kinds of editor are the grid's own.

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include "gui/grids/grid_columns.h"
#include "platform/platform.h"

class QCheckBox;

namespace quill::gui {

class GridView;
class InPlaceLineEdit;

class InPlaceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    InPlaceDelegate(GridView& view, Screen& screen);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const final;
    void setEditorData(QWidget* /*editor*/, const QModelIndex& /*index*/) const final {}
    void setModelData(QWidget* /*editor*/, QAbstractItemModel* /*model*/,
                      const QModelIndex& /*index*/) const final {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const final;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) final;

    // The grid is going: the events its editors still get while they are torn down are left
    // alone.
    void releaseView() { viewGone_ = true; }

protected:
    // The editor of the column's kind, loaded from the cell; none for a column not edited.
    virtual QWidget* makeEditor(QWidget* parent, const QPersistentModelIndex& index,
                                const TGlobal_ColInfo& column) const = 0;
    // Whether the painter draws the cell's button (its editor shows one).
    virtual bool cellButtonShown(const QModelIndex& /*index*/) const { return false; }
    // An event of the open editor or one of its parts; true when it must go no further.
    virtual bool filterEditorEvent(const TGlobal_ColInfo& column, QWidget* editor, QObject* watched,
                                   QEvent* event);

    InPlaceLineEdit* newLineEdit(QWidget* parent) const;
    QCheckBox* newCheckBox(QWidget* parent, bool checked) const;

    GridView& view() const { return view_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) final;
    void watchChildren(QWidget* editor) const;

    GridView& view_;
    Screen& screen_;
    bool viewGone_ = false;
};

}  // namespace quill::gui
