#include "gui/groups_model.h"

#include <QColor>

#include "common/quill_error.h"
#include "common/unicode_text.h"
#include "conditions/color_data.h"
#include "conditions/colour.h"
#include "config/settings_user.h"
#include "gui/grid_cell_painter.h"
#include "gui/grid_engine_state.h"

namespace quill::gui {

GroupsModel::GroupsModel(TSettingsIO_User& AConfiguration, const GridEngineState& AEngine, Screen& AScreen,
                         QObject* AParent)
    : GridModel(AConfiguration, AEngine, GroupsColInfo, GroupsColHints, AParent), FScreen(AScreen) {}

int GroupsModel::itemCount() const {
    return static_cast<int>(configuration().Profiles().size());
}

std::string GroupsModel::profileID(int ARow) const {
    if (ARow < 0 || ARow >= itemCount()) return {};
    return configuration().Profile(ARow).ID();
}

int GroupsModel::activateOn(int ARow) const {
    return readField(ufProfileActivateOn, ARow).toInteger();
}

int GroupsModel::shownStatus(int ARow) const {
    if (engine().Sending()) return engine().SendingStatus(ARow);
    return readField(ufProfileStatusOffOn, ARow).toInteger();
}

CellSwatch GroupsModel::swatch(int ARow) const {
    CellSwatch result;
    std::vector<TColorData> pixels;
    try {
        DecodeColorData(configuration().Profile(ARow).ColorExpression(), pixels);
    } catch (const QuillError&) {
        // A damaged list draws as no list: the single pixel colour.
        pixels.clear();
    }
    for (const TColorData& pixel : pixels) {
        const ColourRange range =
            GetColourRange(pixel.FColor, pixel.FColorRangeNeg, pixel.FColorRangePos, FScreen);
        result.bands.push_back({range.low, ColourToRgb(pixel.FColor, FScreen), range.high});
    }
    if (pixels.empty()) {
        result.fill =
            ColourToRgb(static_cast<TColor>(readField(ufProfilePelColor, ARow).toInteger()), FScreen);
        result.notText = readField(ufProfilePelColorNOT, ARow).toBoolean();
    } else {
        result.notText = pixels.size() == 1 && pixels.front().FIsNot;
    }
    return result;
}

void GroupsModel::moveInList(int AFrom, int ATo) {
    configuration().MoveProfile(AFrom, ATo);
}

QVariant GroupsModel::cellData(int ARow, int AColumn, int ARole) const {
    const TSettingsIO_User_Field field = columnInfo(AColumn).FField;
    switch (ARole) {
        case Qt::DisplayRole:
            return displayText(ARow, AColumn);
        case TickRole:
            if (columnInfo(AColumn).FEditType != cieCheckBox) return {};
            return static_cast<int>(field == ufProfileActive ? activeTick(ARow) : plainTick(field, ARow));
        case SwatchRole:
            if (field != ufProfileActivateOn || activateOn(ARow) != aoPelColor) return {};
            return QVariant::fromValue(swatch(ARow));
        case Qt::BackgroundRole:
            if (field != ufProfileStatusOffOn) return {};
            return StatusColour(shownStatus(ARow));
        default:
            return {};
    }
}

QString GroupsModel::displayText(int ARow, int AColumn) const {
    switch (columnInfo(AColumn).FField) {
        case ufProfileDescription: {
            const std::string name = readField(ufProfileDescription, ARow).toString();
            if (!TrimBlanks(name).empty()) return QString::fromStdString(name);
            return QString::fromStdString(configuration().Profile(ARow).GetDescription(false));
        }
        case ufProfileActivateOn:
            return activateOnText(ARow);
        case ufProfileStatusOffOn:
            return StatusText(shownStatus(ARow));
        default:
            return {};
    }
}

QString GroupsModel::activateOnText(int ARow) const {
    switch (activateOn(ARow)) {
        case aoInterval:
            return QStringLiteral("Interval - ") +
                   FormatGrouped(readField(ufProfileFrequency, ARow).toInteger());
        case aoIdle:
            return QStringLiteral("Idle - ") + FormatGrouped(readField(ufProfileIdle, ARow).toInteger());
        case aoAreaScan:
            return QStringLiteral("Area Scan");
        case aoAlways:
            return QStringLiteral("Always");
        default:
            return {};
    }
}

CellTick GroupsModel::activeTick(int ARow) const {
    if (!readField(ufProfileActive, ARow).toBoolean()) return CellTick::None;
    if (!engine().Sending()) return CellTick::Plain;
    return engine().IsValidProfile(ARow) ? CellTick::Valid : CellTick::Invalid;
}

}  // namespace quill::gui
