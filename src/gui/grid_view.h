#pragma once

// One of the main window's grids: every cell selection opens that cell's in-place editor, the
// keys and the wheel move the editor from cell to cell, a separate scroll bar follows the
// current row, and a row dragged by its indicator cell moves the item.

#include <span>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

class QScrollBar;

namespace quill::gui {

class GridEditing;
class GridModel;

class GridView final : public QTableView {
    Q_OBJECT
public:
    // ASizes: the data columns' widths for GridColumnWidths.
    GridView(GridModel& AModel, GridEditing& AEditing, std::span<const int> ASizes,
             QWidget* AParent = nullptr);
    ~GridView() override;

    GridModel& gridModel() const { return FModel; }
    GridEditing& editing() const { return FEditing; }

    // The separate scroll bar beside the grid.
    void attachScrollBar(QScrollBar* ABar);
    void syncScrollBar();

    // The editor shown over the current cell, if any.
    QWidget* inPlaceEditor() const;
    QModelIndex inPlaceEditorIndex() const;
    // Hides the editor of this grid.
    void closeInPlaceEditor();
    // The editor for the current cell, unless rows are being imported.
    void beginInPlaceEdit();
    // The neighbouring cell by column or by row; stops at the first and last ones.
    void moveInPlaceEdit(bool AByColumn, bool AForward);
    // Makes the cell current, which opens its editor.
    void selectCell(int ARow, int AColumn);
    // Makes the cell current without opening its editor (the grid was refreshed under the
    // user, or rows were imported).
    void setCurrentQuietly(int ARow, int AColumn);
    // The current column, also while the grid shows no cell (after a refresh).
    int currentColumnOrLast() const;
    // The column the grid's current cell takes (now, or when a row is selected next).
    void setCurrentColumn(int AColumn);

    // A cell change is waiting for its editor.
    bool cellChanging() const { return FCellChanging; }

    // Typing in the grid edits cells; it never jumps to a row.
    void keyboardSearch(const QString& ASearch) override;

signals:
    // The current row changed to ARow (a row of a grid with items).
    void currentRowChanged(int ARow);
    // Insert and Ctrl+Delete in the grid or its editor.
    void insertRequested();
    void deleteRequested();
    // A row was dragged by its indicator cell from AFrom to ATo.
    void rowMoveRequested(int AFrom, int ATo);

protected:
    void currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void cellEditPosted(int ATicket);
    void scrollBarMoved(int AValue);
    void resizeColumns();
    void repaintIndicator();

    GridModel& FModel;
    GridEditing& FEditing;
    std::span<const int> FSizes;
    QPointer<QScrollBar> FScrollBar;
    QPersistentModelIndex FEditorIndex;
    int FLastColumn = 0;
    bool FCellChanging = false;
    bool FSyncingBar = false;
    bool FQuiet = false;
    // Numbers the posted editor openings; only the latest one counts.
    int FEditTicket = 0;
};

}  // namespace quill::gui
