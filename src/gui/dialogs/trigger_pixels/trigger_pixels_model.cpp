#include "gui/dialogs/trigger_pixels/trigger_pixels_model.h"

#include <algorithm>

#include "conditions/colour_expression_text.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"
#include "gui/grids/grid_engine_state.h"

namespace quill::gui {
namespace {

// The pixel grid paints no sending state.
class NoEngineState final : public GridEngineState {
public:
    bool Sending() const override { return false; }
    int SendingStatus(int /*profileIdx*/) const override { return 0; }
    bool IsValidProfile(int /*profileIdx*/) const override { return false; }
};

const NoEngineState kNoEngine;

}  // namespace

TriggerPixelsModel::TriggerPixelsModel(TSettingsIO_User& configuration, std::vector<TColorData>& pixels,
                                       Screen& screen, QObject* parent)
    : GridModel(configuration, kNoEngine, TriggerColsInfo, TriggerColHints, parent),
      pixels_(pixels),
      screen_(screen) {}

Qt::ItemFlags TriggerPixelsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = GridModel::flags(index);
    if (!index.isValid()) return result;
    const TGlobal_ColInPlaceEdit kind = columnInfo(index.column()).editType;
    const bool firstLink =
        index.row() == 0 && (index.column() == kTriggerColAnd || index.column() == kTriggerColOr);
    // The ID and the buttons column open no editor; the first pixel has no link.
    if (firstLink || kind == cieReadOnly || kind == cieColorExprDlgBtns) result &= ~Qt::ItemIsEditable;
    return result;
}

quill::FieldValue TriggerPixelsModel::readField(TSettingsIO_User_Field field, int row) const {
    if (row < 0 || row >= itemCount()) return {};
    const TColorData& pixel = pixels_[static_cast<std::size_t>(row)];
    switch (PixelFieldOf(field)) {
        case tpfAnd:
            return pixel.isAnd;
        case tpfOr:
            return pixel.isOr;
        case tpfNot:
            return pixel.isNot;
        case tpfX:
            return pixel.x;
        case tpfY:
            return pixel.y;
        case tpfColor:
            // As stored: a signed 32-bit value (system colours are negative).
            return static_cast<int>(static_cast<std::int32_t>(pixel.color));
        case tpfRangeNeg:
            return pixel.colorRangeNeg;
        case tpfRangePos:
            return pixel.colorRangePos;
        case tpfRadius:
            return pixel.radius;
        default:
            return {};
    }
}

void TriggerPixelsModel::writeField(TSettingsIO_User_Field field, int row, const quill::FieldValue& value) {
    const int pixelField = PixelFieldOf(field);
    if (pixelField == 0) return;
    const bool flag = pixelField == tpfAnd || pixelField == tpfOr || pixelField == tpfNot;
    writePixelField(row, static_cast<TriggerPixelField>(pixelField),
                    flag ? static_cast<int>(value.toBoolean()) : value.toInteger());
    emit editorWrote(row, pixelField);
}

void TriggerPixelsModel::writePixelField(int row, TriggerPixelField field, int value) {
    if (row < 0 || row >= itemCount()) return;
    TColorData& pixel = pixels_[static_cast<std::size_t>(row)];
    switch (field) {
        case tpfAnd:
            pixel.isAnd = value != 0;
            if (pixel.isAnd) pixel.isOr = false;
            break;
        case tpfOr:
            pixel.isOr = value != 0;
            if (pixel.isOr) pixel.isAnd = false;
            break;
        case tpfNot:
            pixel.isNot = value != 0;
            break;
        case tpfX:
            pixel.x = value;
            break;
        case tpfY:
            pixel.y = value;
            break;
        case tpfColor:
            pixel.color = static_cast<TColor>(value);
            break;
        case tpfRangeNeg:
            pixel.colorRangeNeg = value;
            break;
        case tpfRangePos:
            pixel.colorRangePos = value;
            break;
        case tpfRadius:
            pixel.radius = value;
            break;
    }
    // The cached bounds belong to the colour and offsets they were computed for.
    pixel.cdRGB1 = {};
    pixel.cdRGB2 = {};
    repaintRow(row);
    emit pixelFieldWritten(row, field);
}

void TriggerPixelsModel::moveInList(int from, int to) {
    auto first = pixels_.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

QVariant TriggerPixelsModel::cellData(int row, int column, int role) const {
    if (row >= itemCount()) return {};
    const TColorData& pixel = pixels_[static_cast<std::size_t>(row)];
    const TGlobal_ColInfo& info = columnInfo(column);
    if (role == TickRole && info.editType == cieCheckBox) return static_cast<int>(plainTick(info.field, row));
    if (role == SwatchRole && column == kTriggerColColour) {
        const ColourRange range =
            GetColourRange(pixel.color, pixel.colorRangeNeg, pixel.colorRangePos, screen_);
        CellSwatch swatch;
        swatch.bands.push_back({range.low, ColourToRgb(pixel.color, screen_), range.high});
        return QVariant::fromValue(swatch);
    }
    if (role != Qt::DisplayRole) return {};
    switch (column) {
        case 0:
            return QString(QChar::fromLatin1(PixelLetter(static_cast<std::size_t>(row))));
        case kTriggerColX:
            return FormatGrouped(pixel.x);
        case kTriggerColY:
            return FormatGrouped(pixel.y);
        default:
            return {};
    }
}

}  // namespace quill::gui
