#pragma once

// The status hot keys grid's model: one row per hot key of the list being edited, read and
// written by the column number counted over the hot key's fields; the row indicator turns red
// while the row's hot key is not registered.

#include <array>
#include <string_view>

#include "gui/grids/grid_model.h"
#include "hotkeys/hot_key_data.h"

namespace quill {
class HotKeyRegistered;
}

namespace quill::gui {

extern const std::array<TGlobal_ColInfo, 6> HotKeysColInfo;
inline constexpr std::array<std::string_view, 6> HotKeysColHints = {
    "", "StatusShift", "StatusCtrl", "StatusAlt", "StatusKey", "StatusGroups"};
inline constexpr std::array<std::string_view, 6> HotKeysNoHints = {};
inline constexpr std::array<int, 6> HotKeysColSizes = {-1, 28, 28, 28, -1, 42};

// The hot key's field that cell values read and write: 0 description, 1 Shift, 2 Ctrl, 3 Alt,
// 4 key, 5 to 7 the Group lists, 8 Toggle; the grid's data column c is field c.
enum HotKeyField : int {
    hkDescription,
    hkShift,
    hkCtrl,
    hkAlt,
    hkKey,
    hkGroupsOff,
    hkGroupsExec,
    hkGroupsOn,
    hkToggle,
};

class HotKeysModel final : public GridModel {
    Q_OBJECT
public:
    // hints: whether the column titles show their hints.
    HotKeysModel(TSettingsIO_User& configuration, THotKeyDataList& list, const HotKeyRegistered& registered,
                 bool hints, QObject* parent = nullptr);

    int itemCount() const override;
    THotKeyData& item(int row) const { return *list_[static_cast<std::size_t>(row)]; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The row indicator's colour (Qt::ForegroundRole): red for a hot key that is not registered.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A Boolean field as bool, a text field as QString.
    QVariant value(int row, HotKeyField field) const;
    void setValue(int row, HotKeyField field, const QVariant& value);

protected:
    std::string fieldOwnerID() const override { return {}; }
    // Hot keys keep their places: their ids are their positions.
    void moveInList(int /*from*/, int /*to*/) override {}
    QVariant cellData(int row, int column, int role) const override;

private:
    THotKeyDataList& list_;
    const HotKeyRegistered& registered_;
};

}  // namespace quill::gui
