#pragma once

// The status hot keys grid's in-place editors: the description edit, the modifier boxes, the
// key combo and the Groups button. What an edit means for the hot key's registration is the
// dialog's business: the editors report it.

#include "gui/grids/in_place_delegate.h"

namespace quill::gui {

class HotKeysModel;

class HotKeysDelegate final : public InPlaceDelegate {
    Q_OBJECT
public:
    HotKeysDelegate(GridView& view, HotKeysModel& model, Screen& screen);

signals:
    // A modifier box (field hkShift, hkCtrl or hkAlt) was ticked or cleared by the user.
    void modifierClicked(int row, int field, bool checked);
    // The key combo's text changed, typed or chosen.
    void keyChanged(int row, const QString& key);
    void groupsClicked(int row);

private:
    QWidget* makeEditor(QWidget* parent, const QPersistentModelIndex& index,
                        const TGlobal_ColInfo& column) const override;
    bool filterEditorEvent(const TGlobal_ColInfo& column, QWidget* editor, QObject* watched,
                           QEvent* event) override;
    QWidget* createKeyCombo(QWidget* parent, const QPersistentModelIndex& index) const;

    HotKeysModel& model_;
};

}  // namespace quill::gui
