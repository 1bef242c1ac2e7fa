#include "gui/grids/actions_model.h"

#include "config/settings_user.h"
#include "gui/grids/grid_engine_state.h"

namespace quill::gui {

ActionsModel::ActionsModel(TSettingsIO_User& configuration, const GridEngineState& engine, QObject* parent)
    : GridModel(configuration, engine, SendsColInfo, SendsColHints, parent) {}

void ActionsModel::setProfileID(std::string id) {
    beginResetModel();
    profileID_ = std::move(id);
    endResetModel();
}

int ActionsModel::itemCount() const {
    return profileID_.empty() ? 0 : configuration().KeySendCount(profileID_);
}

void ActionsModel::moveInList(int from, int to) {
    // The Actions of all Groups share one list: the Action takes the list place of the
    // occurrence it is dropped on.
    TSettingsIO_User& config = configuration();
    config.MoveKeySend(config.IndexOfSendOccurence(profileID_, from),
                       config.IndexOfSendOccurence(profileID_, to));
}

QVariant ActionsModel::cellData(int row, int col, int role) const {
    const TGlobal_ColInfo& column = columnInfo(col);
    switch (role) {
        case Qt::DisplayRole:
            return displayText(row, col);
        case TickRole:
            if (column.editType != cieCheckBox) return {};
            return static_cast<int>(column.field == ufSendActive ? activeTick(row)
                                                                 : plainTick(column.field, row));
        default:
            return {};
    }
}

QString ActionsModel::displayText(int row, int col) const {
    const TSettingsIO_User_Field field = columnInfo(col).field;
    switch (field) {
        case ufSendPreDelay:
        case ufSendDuration:
        case ufSendDelay:
            return FormatGrouped(readField(field, row).toInteger());
        case ufSendSend:
        case ufSendMethod:
        case ufSendComment:
            return QString::fromStdString(readField(field, row).toString());
        default:
            return {};
    }
}

CellTick ActionsModel::activeTick(int row) const {
    if (!readField(ufSendActive, row).toBoolean()) return CellTick::None;
    if (!engine().Sending()) return CellTick::Plain;
    const int group = configuration().IndexOfProfile(profileID_);
    // Only the Actions of an active Group show whether they can be sent.
    if (group < 0 || !configuration().IsActiveProfile(group)) return CellTick::Plain;
    const bool valid = engine().IsValidProfile(group) && configuration().IsValidKeySend(profileID_, row);
    return valid ? CellTick::Valid : CellTick::Invalid;
}

}  // namespace quill::gui
