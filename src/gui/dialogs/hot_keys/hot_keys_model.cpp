#include "gui/dialogs/hot_keys/hot_keys_model.h"

#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_engine_state.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::gui {
namespace {

using enum TGlobal_ColAlignment;

// The dialog is never open while the engine sends.
class NotSending final : public GridEngineState {
public:
    bool Sending() const override { return false; }
    int SendingStatus(int /*profileIdx*/) const override { return 0; }
    bool IsValidProfile(int /*profileIdx*/) const override { return false; }
};

const NotSending kNotSending{};

}  // namespace

const std::array<TGlobal_ColInfo, 6> HotKeysColInfo = {{
    {Left, cieEdit, ufNone, false, "Description"},
    {Centre, cieCheckBox, ufNone, false, "Shift"},
    {Centre, cieCheckBox, ufNone, false, "Ctrl"},
    {Centre, cieCheckBox, ufNone, false, "Alt"},
    {Left, cieSend, ufNone, false, "Hot Key"},
    {Centre, cieHotKeyGroups, ufNone, false, "Groups"},
}};

HotKeysModel::HotKeysModel(TSettingsIO_User& configuration, THotKeyDataList& list,
                           const HotKeyRegistered& registered, bool hints, QObject* parent)
    : GridModel(configuration, kNotSending, HotKeysColInfo, hints ? HotKeysColHints : HotKeysNoHints, parent),
      list_(list),
      registered_(registered) {}

int HotKeysModel::itemCount() const {
    return static_cast<int>(list_.size());
}

QVariant HotKeysModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !hasItems()) return {};
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(ToQtAlignment(columnInfo(index.column()).alignment) | Qt::AlignVCenter);
    }
    if (role == Qt::EditRole) return value(index.row(), static_cast<HotKeyField>(index.column()));
    return cellData(index.row(), index.column(), role);
}

bool HotKeysModel::setData(const QModelIndex& index, const QVariant& newValue, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !hasItems())
        return false;
    if (index.column() > hkKey) return false;
    setValue(index.row(), static_cast<HotKeyField>(index.column()), newValue);
    return true;
}

QVariant HotKeysModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical && role == Qt::ForegroundRole) {
        if (section < 0 || section >= itemCount()) return {};
        return registered_.IsRegistered(section + 1) ? kGridTextColour : kStatusOffColour;
    }
    return GridModel::headerData(section, orientation, role);
}

QVariant HotKeysModel::value(int row, HotKeyField field) const {
    const THotKeyData& hotKey = item(row);
    switch (field) {
        case hkDescription:
            return QString::fromStdString(hotKey.description_);
        case hkShift:
            return hotKey.isShift_;
        case hkCtrl:
            return hotKey.isCtrl_;
        case hkAlt:
            return hotKey.isAlt_;
        case hkKey:
            return QString::fromStdString(hotKey.hotKey_);
        case hkGroupsOff:
            return QString::fromStdString(hotKey.groupsOff_);
        case hkGroupsExec:
            return QString::fromStdString(hotKey.groupsExec_);
        case hkGroupsOn:
            return QString::fromStdString(hotKey.groupsOn_);
        case hkToggle:
            return hotKey.toggle_;
    }
    return {};
}

void HotKeysModel::setValue(int row, HotKeyField field, const QVariant& newValue) {
    THotKeyData& hotKey = item(row);
    switch (field) {
        case hkDescription:
            hotKey.description_ = newValue.toString().toStdString();
            break;
        case hkShift:
            hotKey.isShift_ = newValue.toBool();
            break;
        case hkCtrl:
            hotKey.isCtrl_ = newValue.toBool();
            break;
        case hkAlt:
            hotKey.isAlt_ = newValue.toBool();
            break;
        case hkKey:
            hotKey.hotKey_ = newValue.toString().toStdString();
            break;
        case hkGroupsOff:
            hotKey.groupsOff_ = newValue.toString().toStdString();
            break;
        case hkGroupsExec:
            hotKey.groupsExec_ = newValue.toString().toStdString();
            break;
        case hkGroupsOn:
            hotKey.groupsOn_ = newValue.toString().toStdString();
            break;
        case hkToggle:
            hotKey.toggle_ = newValue.toBool();
            break;
    }
    repaintRow(row);
}

QVariant HotKeysModel::cellData(int row, int column, int role) const {
    const auto field = static_cast<HotKeyField>(column);
    switch (role) {
        case Qt::DisplayRole:
            if (field == hkDescription) return QString::fromStdString(item(row).GetDescription(true));
            if (field == hkKey) return value(row, hkKey);
            return {};
        case TickRole:
            if (columnInfo(column).editType != cieCheckBox) return {};
            return static_cast<int>(value(row, field).toBool() ? CellTick::Plain : CellTick::None);
        default:
            return {};
    }
}

}  // namespace quill::gui
