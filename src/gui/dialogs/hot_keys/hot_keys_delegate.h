#pragma once

// Paints the status hot keys grid with the main grids' painter and makes its in-place editors:
// the description edit, the modifier boxes, the key combo and the Groups button. What an edit
// means for the hot key's registration is the dialog's business: the editors report it.

#include <QStyledItemDelegate>

#include "platform/platform.h"

class QComboBox;

namespace quill::gui {

class GridView;
class HotKeysModel;

class HotKeysDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    HotKeysDelegate(GridView& view, HotKeysModel& model, Screen& screen);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Editors are loaded when they are made and report as the user changes them.
    void setEditorData(QWidget* /*editor*/, const QModelIndex& /*index*/) const override {}
    void setModelData(QWidget* /*editor*/, QAbstractItemModel* /*model*/,
                      const QModelIndex& /*index*/) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The grid is going: the events its editors still get while they are torn down are left
    // alone.
    void releaseView() { viewGone_ = true; }

signals:
    // A modifier box (field hkShift, hkCtrl or hkAlt) was ticked or cleared by the user.
    void modifierClicked(int row, int field, bool checked);
    // The key combo's text changed, typed or chosen.
    void keyChanged(int row, const QString& key);
    void groupsClicked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createKeyCombo(QWidget* parent, const QPersistentModelIndex& index) const;
    void watch(QWidget* editor) const;

    GridView& view_;
    HotKeysModel& model_;
    Screen& screen_;
    bool viewGone_ = false;
};

}  // namespace quill::gui
