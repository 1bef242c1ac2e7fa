#include "gui/grids/groups_model.h"

#include <QColor>

#include "common/quill_error.h"
#include "common/unicode_text.h"
#include "conditions/colour.h"
#include "conditions/trigger_pixel_record.h"
#include "config/settings_user.h"
#include "config/settings_user_profile.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_engine_state.h"
#include "gui/grids/trigger_pixels_unset.h"

namespace quill::gui {

GroupsModel::GroupsModel(TSettingsIO_User& configuration, const GridEngineState& engine, Screen& screen,
                         QObject* parent)
    : GridModel(configuration, engine, GroupsColInfo, GroupsColHints, parent), screen_(screen) {}

int GroupsModel::itemCount() const {
    return static_cast<int>(configuration().Profiles().size());
}

std::string GroupsModel::profileID(int row) const {
    if (row < 0 || row >= itemCount()) return {};
    return configuration().Profile(row).ID();
}

int GroupsModel::activateOn(int row) const {
    return readField(ufProfileActivateOn, row).toInteger();
}

int GroupsModel::shownStatus(int row) const {
    if (engine().Sending()) return engine().SendingStatus(row);
    return readField(ufProfileStatusOffOn, row).toInteger();
}

CellSwatch GroupsModel::swatch(int row) const {
    const TSettingsIO_UserProfile& group = configuration().Profile(row);
    if (swatches_.size() <= static_cast<std::size_t>(row))
        swatches_.resize(static_cast<std::size_t>(row) + 1);
    std::optional<SwatchCache>& cached = swatches_[static_cast<std::size_t>(row)];
    if (!cached || cached->colorExpression != group.ColorExpression() ||
        cached->pelColor != group.PelColor() || cached->pelColorNot != group.PelColorNOT()) {
        cached =
            SwatchCache{group.ColorExpression(), group.PelColor(), group.PelColorNOT(), makeSwatch(group)};
    }
    return cached->swatch;
}

CellSwatch GroupsModel::makeSwatch(const TSettingsIO_UserProfile& group) const {
    CellSwatch result;
    std::vector<TColorData> pixels;
    try {
        pixels = ReadTriggerPixels(group.ColorExpression(), std::nullopt);
    } catch (const QuillError&) {
        // A damaged list draws as no list: the single pixel colour.
    }
    for (const TColorData& pixel : pixels) {
        const ColourRange range =
            GetColourRange(pixel.color, pixel.colorRangeNeg, pixel.colorRangePos, screen_);
        result.bands.push_back({range.low, ColourToRgb(pixel.color, screen_), range.high});
    }
    if (pixels.empty()) {
        result.fill = ColourToRgb(static_cast<TColor>(group.PelColor()), screen_);
        result.notText = group.PelColorNOT();
    } else {
        result.notText = pixels.size() == 1 && pixels.front().isNot;
    }
    return result;
}

void GroupsModel::moveInList(int from, int to) {
    configuration().MoveProfile(from, to);
}

QVariant GroupsModel::cellData(int row, int column, int role) const {
    const TSettingsIO_User_Field field = columnInfo(column).field;
    switch (role) {
        case Qt::DisplayRole:
            return displayText(row, column);
        case TickRole:
            if (columnInfo(column).editType != cieCheckBox) return {};
            return static_cast<int>(field == ufProfileActive ? activeTick(row) : plainTick(field, row));
        case SwatchRole:
            if (field != ufProfileActivateOn || activateOn(row) != aoPelColor) return {};
            return QVariant::fromValue(swatch(row));
        case Qt::ToolTipRole:
            if (field != ufProfileActivateOn || !TriggerPixelsUnset(configuration().Profile(row))) return {};
            return UnsetTriggerPixelsHint();
        case Qt::BackgroundRole:
            if (field != ufProfileStatusOffOn) return {};
            return StatusColour(shownStatus(row));
        default:
            return {};
    }
}

QString GroupsModel::displayText(int row, int column) const {
    switch (columnInfo(column).field) {
        case ufProfileDescription: {
            const std::string name = readField(ufProfileDescription, row).toString();
            if (!TrimBlanks(name).empty()) return QString::fromStdString(name);
            return QString::fromStdString(configuration().Profile(row).GetDescription(false));
        }
        case ufProfileActivateOn:
            return activateOnText(row);
        case ufProfileStatusOffOn:
            return StatusText(shownStatus(row));
        default:
            return {};
    }
}

QString GroupsModel::activateOnText(int row) const {
    switch (activateOn(row)) {
        case aoInterval:
            return QStringLiteral("Interval - ") +
                   FormatGrouped(readField(ufProfileFrequency, row).toInteger());
        case aoIdle:
            return QStringLiteral("Idle - ") + FormatGrouped(readField(ufProfileIdle, row).toInteger());
        case aoAreaScan:
            return QStringLiteral("Area Scan");
        case aoAlways:
            return QStringLiteral("Always");
        default:
            return {};
    }
}

CellTick GroupsModel::activeTick(int row) const {
    if (!readField(ufProfileActive, row).toBoolean()) return CellTick::None;
    if (!engine().Sending()) return CellTick::Plain;
    return engine().IsValidProfile(row) ? CellTick::Valid : CellTick::Invalid;
}

}  // namespace quill::gui
