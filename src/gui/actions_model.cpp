#include "gui/actions_model.h"

#include "config/settings_user.h"
#include "gui/grid_engine_state.h"

namespace quill::gui {

ActionsModel::ActionsModel(TSettingsIO_User& AConfiguration, const GridEngineState& AEngine, QObject* AParent)
    : GridModel(AConfiguration, AEngine, SendsColInfo, SendsColHints, AParent) {}

void ActionsModel::setProfileID(std::string AID) {
    beginResetModel();
    FProfileID = std::move(AID);
    endResetModel();
}

int ActionsModel::itemCount() const {
    return FProfileID.empty() ? 0 : configuration().KeySendCount(FProfileID);
}

void ActionsModel::moveInList(int AFrom, int ATo) {
    // The Actions of all Groups share one list: the Action takes the list place of the
    // occurrence it is dropped on.
    TSettingsIO_User& config = configuration();
    config.MoveKeySend(config.IndexOfSendOccurence(FProfileID, AFrom),
                       config.IndexOfSendOccurence(FProfileID, ATo));
}

QVariant ActionsModel::cellData(int ARow, int AColumn, int ARole) const {
    const TGlobal_ColInfo& column = columnInfo(AColumn);
    switch (ARole) {
        case Qt::DisplayRole:
            return displayText(ARow, AColumn);
        case TickRole:
            if (column.FEditType != cieCheckBox) return {};
            return static_cast<int>(column.FField == ufSendActive ? activeTick(ARow)
                                                                  : plainTick(column.FField, ARow));
        default:
            return {};
    }
}

QString ActionsModel::displayText(int ARow, int AColumn) const {
    const TSettingsIO_User_Field field = columnInfo(AColumn).FField;
    switch (field) {
        case ufSendPreDelay:
        case ufSendDuration:
        case ufSendDelay:
            return FormatGrouped(readField(field, ARow).toInteger());
        case ufSendSend:
        case ufSendMethod:
        case ufSendComment:
            return QString::fromStdString(readField(field, ARow).toString());
        default:
            return {};
    }
}

CellTick ActionsModel::activeTick(int ARow) const {
    if (!readField(ufSendActive, ARow).toBoolean()) return CellTick::None;
    if (!engine().Sending()) return CellTick::Plain;
    const int group = configuration().IndexOfProfile(FProfileID);
    // Only the Actions of an active Group show whether they can be sent.
    if (group < 0 || !configuration().IsActiveProfile(group)) return CellTick::Plain;
    const bool valid = engine().IsValidProfile(group) && configuration().IsValidKeySend(FProfileID, ARow);
    return valid ? CellTick::Valid : CellTick::Invalid;
}

}  // namespace quill::gui
