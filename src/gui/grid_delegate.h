#pragma once

// Paints the cells of a grid and makes the in-place editor of each column kind, loaded from
// the model and writing every change the user makes straight back through it.

#include <functional>

#include <QPersistentModelIndex>
#include <QStringList>
#include <QStyledItemDelegate>

#include "gui/grid_columns.h"
#include "platform/platform.h"

namespace quill::gui {

class GridView;

// What editors of one grid need from their panel. Unset hooks leave their buttons disabled.
struct GridEditorHooks {
    // The Perform list, as it drops down.
    std::function<QStringList()> performEntries;
    // The buttons beside an editor, for the item at ARow.
    std::function<void(int ARow, QWidget* AButton)> mouseCoords;
    std::function<void(int ARow)> playSound;
    std::function<void(int ARow)> triggerPixels;
    std::function<void(int ARow)> areaScan;
    // An Active box was written.
    std::function<void()> activeChanged;
};

class GridDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(GridView& AView, Screen& AScreen, GridEditorHooks AHooks);

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                          const QModelIndex& AIndex) const override;
    // Editors are loaded when they are made and write as the user changes them.
    void setEditorData(QWidget* /*AEditor*/, const QModelIndex& /*AIndex*/) const override {}
    void setModelData(QWidget* /*AEditor*/, QAbstractItemModel* /*AModel*/,
                      const QModelIndex& /*AIndex*/) const override {}
    void updateEditorGeometry(QWidget* AEditor, const QStyleOptionViewItem& AOption,
                              const QModelIndex& AIndex) const override;
    bool helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override;

    // The status editor shows the status anew (a status hot key changed it while sending).
    void refreshStatusEditor() const;
    // The grid is going: the events its editors still get while they are torn down are
    // left alone.
    void releaseView() { FViewGone = true; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QWidget* createLineEdit(QWidget* AParent, const QPersistentModelIndex& AIndex,
                            const TGlobal_ColInfo& AColumn) const;
    QWidget* createCheckBox(QWidget* AParent, const QPersistentModelIndex& AIndex,
                            const TGlobal_ColInfo& AColumn) const;
    QWidget* createActivateOn(QWidget* AParent, const QPersistentModelIndex& AIndex) const;
    QWidget* createPerform(QWidget* AParent, const QPersistentModelIndex& AIndex) const;
    QWidget* createStatus(QWidget* AParent, const QPersistentModelIndex& AIndex) const;
    QWidget* createSendMethod(QWidget* AParent, const QPersistentModelIndex& AIndex) const;
    // Writes through the model; false when the value does not fit the field.
    bool write(const QPersistentModelIndex& AIndex, TSettingsIO_User_Field AField,
               const QVariant& AValue) const;
    void watchChildren(QWidget* AEditor) const;

    GridView& FView;
    Screen& FScreen;
    GridEditorHooks FHooks;
    bool FViewGone = false;
};

}  // namespace quill::gui
