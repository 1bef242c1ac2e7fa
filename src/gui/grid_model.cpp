#include "gui/grid_model.h"

#include <QLocale>

#include "common/quill_error.h"
#include "config/settings_user.h"
#include "gui/control_hints.h"
#include "gui/hint_texts.h"

namespace quill::gui {

GridModel::GridModel(TSettingsIO_User& AConfiguration, const GridEngineState& AEngine,
                     std::span<const TGlobal_ColInfo> AColumns, std::span<const std::string_view> AHintKeys,
                     QObject* AParent)
    : QAbstractTableModel(AParent),
      FConfiguration(AConfiguration),
      FEngine(AEngine),
      FColumns(AColumns),
      FHintKeys(AHintKeys) {}

int GridModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : std::max(itemCount(), 1);
}

int GridModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant GridModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation != Qt::Horizontal || ASection < 0 || ASection >= columnCount()) return {};
    switch (ARole) {
        case Qt::DisplayRole:
            return QString::fromUtf8(columnInfo(ASection).FTitle.data(),
                                     static_cast<qsizetype>(columnInfo(ASection).FTitle.size()));
        case Qt::TextAlignmentRole:
            return static_cast<int>(ToQtAlignment(columnInfo(ASection).FAlignment) | Qt::AlignVCenter);
        case Qt::ToolTipRole: {
            const std::string_view key = FHintKeys[static_cast<std::size_t>(ASection)];
            return HintToolTip(
                GetHintText(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))));
        }
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& AIndex) const {
    if (!AIndex.isValid()) return Qt::NoItemFlags;
    if (!hasItems()) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant GridModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!checkIndex(AIndex, CheckIndexOption::IndexIsValid) || !hasItems()) return {};
    if (ARole == Qt::TextAlignmentRole) {
        return static_cast<int>(ToQtAlignment(columnInfo(AIndex.column()).FAlignment) | Qt::AlignVCenter);
    }
    if (ARole == Qt::EditRole) return toVariant(readField(columnInfo(AIndex.column()).FField, AIndex.row()));
    return cellData(AIndex.row(), AIndex.column(), ARole);
}

bool GridModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) {
    if (ARole != Qt::EditRole || !checkIndex(AIndex, CheckIndexOption::IndexIsValid) || !hasItems())
        return false;
    try {
        writeField(columnInfo(AIndex.column()).FField, AIndex.row(), fromVariant(AValue));
    } catch (const QuillError&) {
        return false;
    }
    return true;
}

bool GridModel::moveRows(const QModelIndex& ASourceParent, int ASourceRow, int ACount,
                         const QModelIndex& ADestParent, int ADestChild) {
    if (ASourceParent.isValid() || ADestParent.isValid() || ACount != 1) return false;
    const int items = itemCount();
    if (ASourceRow < 0 || ASourceRow >= items || ADestChild < 0 || ADestChild > items) return false;
    // Qt names the row the item goes before; the lists take the item's final row.
    const int to = ADestChild > ASourceRow ? ADestChild - 1 : ADestChild;
    if (to == ASourceRow) return false;
    beginMoveRows({}, ASourceRow, ASourceRow, {}, ADestChild);
    moveInList(ASourceRow, to);
    endMoveRows();
    return true;
}

quill::FieldValue GridModel::readField(TSettingsIO_User_Field AField, int ARow) const {
    return FConfiguration.FieldValue(AField, ARow, fieldOwnerID(), quill::FieldValue());
}

void GridModel::writeField(TSettingsIO_User_Field AField, int ARow, const quill::FieldValue& AValue) {
    FConfiguration.FieldValue(AField, ARow, fieldOwnerID(), AValue);
    repaintRow(ARow);
}

void GridModel::moveItem(int AFrom, int ATo) {
    moveRows({}, AFrom, 1, {}, ATo > AFrom ? ATo + 1 : ATo);
}

void GridModel::refresh() {
    beginResetModel();
    endResetModel();
}

void GridModel::repaintRow(int ARow) {
    if (ARow < 0 || ARow >= rowCount()) return;
    // A whole row, never a single cell: a single cell would reload its open editor.
    emit dataChanged(index(ARow, 0), index(ARow, columnCount() - 1));
}

void GridModel::repaintAll() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

CellTick GridModel::plainTick(TSettingsIO_User_Field AField, int ARow) const {
    return readField(AField, ARow).toBoolean() ? CellTick::Plain : CellTick::None;
}

QVariant GridModel::toVariant(const quill::FieldValue& AValue) {
    switch (AValue.type()) {
        case quill::FieldValue::Type::Null:
            return {};
        case quill::FieldValue::Type::Boolean:
            return AValue.toBoolean();
        case quill::FieldValue::Type::Integer:
            return AValue.toInteger();
        case quill::FieldValue::Type::Real:
            return AValue.toReal();
        case quill::FieldValue::Type::String:
            return QString::fromStdString(AValue.toString());
    }
    return {};
}

quill::FieldValue GridModel::fromVariant(const QVariant& AValue) {
    switch (AValue.typeId()) {
        case QMetaType::Bool:
            return quill::FieldValue(AValue.toBool());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return quill::FieldValue(static_cast<std::int64_t>(AValue.toLongLong()));
        case QMetaType::Double:
            return quill::FieldValue(AValue.toDouble());
        default:
            return quill::FieldValue(AValue.toString().toStdString());
    }
}

QString FormatGrouped(std::int64_t AValue) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(AValue));
}

Qt::Alignment ToQtAlignment(TGlobal_ColAlignment AAlignment) {
    switch (AAlignment) {
        case TGlobal_ColAlignment::Left:
            return Qt::AlignLeft;
        case TGlobal_ColAlignment::Right:
            return Qt::AlignRight;
        case TGlobal_ColAlignment::Centre:
            return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

}  // namespace quill::gui
