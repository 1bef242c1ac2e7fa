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
#include "gui/grid_columns.h"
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
    GridModel(TSettingsIO_User& AConfiguration, const GridEngineState& AEngine,
              std::span<const TGlobal_ColInfo> AColumns, std::span<const std::string_view> AHintKeys,
              QObject* AParent);

    // Items, or one blank row that shows nothing and cannot be edited.
    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    // EditRole writes through FieldValue; a value the field cannot take stores nothing.
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    // One row at a time, as dragging a row moves it.
    bool moveRows(const QModelIndex& ASourceParent, int ASourceRow, int ACount,
                  const QModelIndex& ADestParent, int ADestChild) override;

    virtual int itemCount() const = 0;
    bool hasItems() const { return itemCount() > 0; }
    const TGlobal_ColInfo& columnInfo(int AColumn) const {
        return FColumns[static_cast<std::size_t>(AColumn)];
    }
    TSettingsIO_User& configuration() const { return FConfiguration; }
    const GridEngineState& engine() const { return FEngine; }

    // The field of the item at ARow, through FieldValue.
    quill::FieldValue readField(TSettingsIO_User_Field AField, int ARow) const;
    // Writes through FieldValue (marking the configuration modified) and repaints the row.
    // Throws QuillError when the value does not fit the field; nothing is stored then.
    void writeField(TSettingsIO_User_Field AField, int ARow, const quill::FieldValue& AValue);

    // The item moves from row AFrom to row ATo; both must exist.
    void moveItem(int AFrom, int ATo);
    // The lists changed: the grid shows them anew.
    void refresh();
    void repaintRow(int ARow);
    void repaintAll();

    static QVariant toVariant(const quill::FieldValue& AValue);
    static quill::FieldValue fromVariant(const QVariant& AValue);

protected:
    // The Group ID that Action fields need; empty for Group fields.
    virtual std::string fieldOwnerID() const = 0;
    virtual void moveInList(int AFrom, int ATo) = 0;
    virtual QVariant cellData(int ARow, int AColumn, int ARole) const = 0;

    // A Boolean cell: a plain tick when True, nothing when False.
    CellTick plainTick(TSettingsIO_User_Field AField, int ARow) const;

private:
    TSettingsIO_User& FConfiguration;
    const GridEngineState& FEngine;
    std::span<const TGlobal_ColInfo> FColumns;
    std::span<const std::string_view> FHintKeys;
};

// "#,##0": digit groups with the user's thousands separator.
QString FormatGrouped(std::int64_t AValue);
Qt::Alignment ToQtAlignment(TGlobal_ColAlignment AAlignment);

}  // namespace quill::gui

Q_DECLARE_METATYPE(quill::gui::CellSwatch)
