#pragma once

// What the Groups and Actions models share: the column table, the blank row of an empty grid,
// the reads and writes of every cell through the configuration's FieldValue, and row moves.
// Row r of a model is item r; the title row and the row indicator column are the views'
// headers.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>

#include "common/field_value.h"
#include "gui/grids/grid_columns.h"
#include "platform/platform.h"

namespace quill {
class TSettingsIO_User;
}

namespace quill::gui {

class GridEngineState;

// How a Boolean cell is drawn: nothing, a plain tick, or while sending the green tick of a
// valid item or the red cross of an invalid one.
enum class CellTick { None, Plain, Valid, Invalid };

// The trigger pixels of a Group as its Action On cell draws them: one band per pixel, or, with
// no pixels, the single pixel colour.
struct CellSwatch {
    struct Band {
        Rgb low = 0;
        Rgb colour = 0;
        Rgb high = 0;
    };
    std::vector<Band> bands;
    Rgb fill = 0;
    bool notText = false;
};

enum GridRole : int {
    // CellTick as an int.
    TickRole = Qt::UserRole + 1,
    // CellSwatch, for an Action On cell that shows trigger pixels.
    SwatchRole,
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(TSettingsIO_User& configuration, const GridEngineState& engine,
              std::span<const TGlobal_ColInfo> columns, std::span<const std::string_view> hintKeys,
              QObject* parent);

    // Items, or one blank row that shows nothing and cannot be edited.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // EditRole writes through FieldValue; a value the field cannot take stores nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // One row at a time, as dragging a row moves it.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destParent,
                  int destChild) override;

    virtual int itemCount() const = 0;
    bool hasItems() const { return itemCount() > 0; }
    const TGlobal_ColInfo& columnInfo(int column) const { return columns_[static_cast<std::size_t>(column)]; }
    TSettingsIO_User& configuration() const { return configuration_; }
    const GridEngineState& engine() const { return engine_; }

    // The field of the item at row, through FieldValue. A model over items of its own (the
    // trigger pixels of a dialog) reads and writes them instead.
    virtual quill::FieldValue readField(TSettingsIO_User_Field field, int row) const;
    // Writes through FieldValue (marking the configuration modified) and repaints the row.
    // Throws QuillError when the value does not fit the field; nothing is stored then.
    virtual void writeField(TSettingsIO_User_Field field, int row, const quill::FieldValue& value);

    // The item moves from row from to row to; both must exist.
    void moveItem(int from, int to);
    // The lists changed: the grid shows them anew.
    void refresh();
    void repaintRow(int row);
    void repaintAll();

    static QVariant toVariant(const quill::FieldValue& value);
    static quill::FieldValue fromVariant(const QVariant& value);

protected:
    // The Group ID that Action fields need; empty for Group fields.
    virtual std::string fieldOwnerID() const = 0;
    virtual void moveInList(int from, int to) = 0;
    virtual QVariant cellData(int row, int column, int role) const = 0;

    // A Boolean cell: a plain tick when True, nothing when False.
    CellTick plainTick(TSettingsIO_User_Field field, int row) const;

private:
    TSettingsIO_User& configuration_;
    const GridEngineState& engine_;
    std::span<const TGlobal_ColInfo> columns_;
    std::span<const std::string_view> hintKeys_;
};

// "#,##0": digit groups with the user's thousands separator.
QString FormatGrouped(std::int64_t value);
Qt::Alignment ToQtAlignment(TGlobal_ColAlignment alignment);

}  // namespace quill::gui

Q_DECLARE_METATYPE(quill::gui::CellSwatch)
