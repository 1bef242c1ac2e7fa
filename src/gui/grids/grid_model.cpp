#include "gui/grids/grid_model.h"

#include <QLocale>

#include "common/quill_error.h"
#include "config/settings_user.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/hint_texts.h"

namespace quill::gui {

GridModel::GridModel(TSettingsIO_User& configuration, const GridEngineState& engine,
                     std::span<const TGlobal_ColInfo> columns, std::span<const std::string_view> hintKeys,
                     QObject* parent)
    : QAbstractTableModel(parent),
      configuration_(configuration),
      engine_(engine),
      columns_(columns),
      hintKeys_(hintKeys) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(itemCount(), 1);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(columnInfo(section).title.data(),
                                     static_cast<qsizetype>(columnInfo(section).title.size()));
        case Qt::TextAlignmentRole:
            return static_cast<int>(ToQtAlignment(columnInfo(section).alignment) | Qt::AlignVCenter);
        case Qt::ToolTipRole: {
            const std::string_view key = hintKeys_[static_cast<std::size_t>(section)];
            return HintToolTip(
                GetHintText(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))));
        }
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (!hasItems()) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !hasItems()) return {};
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(ToQtAlignment(columnInfo(index.column()).alignment) | Qt::AlignVCenter);
    }
    if (role == Qt::EditRole) return toVariant(readField(columnInfo(index.column()).field, index.row()));
    return cellData(index.row(), index.column(), role);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !hasItems())
        return false;
    try {
        writeField(columnInfo(index.column()).field, index.row(), fromVariant(value));
    } catch (const QuillError&) {
        return false;
    }
    return true;
}

bool GridModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                         const QModelIndex& destParent, int destChild) {
    if (sourceParent.isValid() || destParent.isValid() || count != 1) return false;
    const int items = itemCount();
    if (sourceRow < 0 || sourceRow >= items || destChild < 0 || destChild > items) return false;
    // Qt names the row the item goes before; the lists take the item's final row.
    const int to = destChild > sourceRow ? destChild - 1 : destChild;
    if (to == sourceRow) return false;
    beginMoveRows({}, sourceRow, sourceRow, {}, destChild);
    moveInList(sourceRow, to);
    endMoveRows();
    return true;
}

quill::FieldValue GridModel::readField(TSettingsIO_User_Field field, int row) const {
    return configuration_.GetFieldValue(field, row, fieldOwnerID());
}

void GridModel::writeField(TSettingsIO_User_Field field, int row, const quill::FieldValue& value) {
    configuration_.SetFieldValue(field, row, fieldOwnerID(), value);
    repaintRow(row);
}

void GridModel::moveItem(int from, int to) {
    moveRows({}, from, 1, {}, to > from ? to + 1 : to);
}

void GridModel::refresh() {
    beginResetModel();
    endResetModel();
}

void GridModel::repaintRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    // A whole row, never a single cell: a single cell would reload its open editor.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void GridModel::repaintAll() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

CellTick GridModel::plainTick(TSettingsIO_User_Field field, int row) const {
    return readField(field, row).toBoolean() ? CellTick::Plain : CellTick::None;
}

QVariant GridModel::toVariant(const quill::FieldValue& value) {
    switch (value.type()) {
        case quill::FieldValue::Type::Null:
            return {};
        case quill::FieldValue::Type::Boolean:
            return value.toBoolean();
        case quill::FieldValue::Type::Integer:
            return value.toInteger();
        case quill::FieldValue::Type::Real:
            return value.toReal();
        case quill::FieldValue::Type::String:
            return QString::fromStdString(value.toString());
    }
    return {};
}

quill::FieldValue GridModel::fromVariant(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return quill::FieldValue(value.toBool());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return quill::FieldValue(static_cast<std::int64_t>(value.toLongLong()));
        case QMetaType::Double:
            return quill::FieldValue(value.toDouble());
        default:
            return quill::FieldValue(value.toString().toStdString());
    }
}

QString FormatGrouped(std::int64_t value) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(value));
}

Qt::Alignment ToQtAlignment(TGlobal_ColAlignment alignment) {
    switch (alignment) {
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
