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
    // sizes: the data columns' widths for GridColumnWidths.
    GridView(GridModel& model, GridEditing& editing, std::span<const int> sizes, QWidget* parent = nullptr);
    ~GridView() override;

    GridModel& gridModel() const { return model_; }
    GridEditing& editing() const { return editing_; }

    // The separate scroll bar beside the grid.
    void attachScrollBar(QScrollBar* bar);
    void syncScrollBar();

    // The editor shown over the current cell, if any.
    QWidget* inPlaceEditor() const;
    QModelIndex inPlaceEditorIndex() const;
    // Hides the editor of this grid.
    void closeInPlaceEditor();
    // The editor for the current cell, unless rows are being imported.
    void beginInPlaceEdit();
    // The neighbouring cell by column or by row; stops at the first and last ones.
    void moveInPlaceEdit(bool byColumn, bool forward);
    // Makes the cell current, which opens its editor.
    void selectCell(int row, int column);
    // Makes the cell current without opening its editor (the grid was refreshed under the
    // user, or rows were imported).
    void setCurrentQuietly(int row, int column);
    // The current column, also while the grid shows no cell (after a refresh).
    int currentColumnOrLast() const;
    // The column the grid's current cell takes (now, or when a row is selected next).
    void setCurrentColumn(int column);

    // A cell change is waiting for its editor.
    bool cellChanging() const { return cellChanging_; }

    // Typing in the grid edits cells; it never jumps to a row.
    void keyboardSearch(const QString& search) override;

signals:
    // The current row changed to row (a row of a grid with items).
    void currentRowChanged(int row);
    // Insert and Ctrl+Delete in the grid or its editor.
    void insertRequested();
    void deleteRequested();
    // A row was dragged by its indicator cell from from to to.
    void rowMoveRequested(int from, int to);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellEditPosted(int ticket);
    void scrollBarMoved(int value);
    void resizeColumns();
    void repaintIndicator();

    GridModel& model_;
    GridEditing& editing_;
    std::span<const int> sizes_;
    QPointer<QScrollBar> scrollBar_;
    QObject* corner_ = nullptr;
    QPersistentModelIndex editorIndex_;
    int lastColumn_ = 0;
    bool cellChanging_ = false;
    bool syncingBar_ = false;
    bool quiet_ = false;
    // Numbers the posted editor openings; only the latest one counts.
    int editTicket_ = 0;
};

}  // namespace quill::gui
