#include "gui/grid_view.h"

#include <algorithm>

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "gui/grid_cell_painter.h"
#include "gui/grid_delegate.h"
#include "gui/grid_editing.h"
#include "gui/grid_header_view.h"
#include "gui/grid_model.h"

namespace quill::gui {

GridView::GridView(GridModel& AModel, GridEditing& AEditing, std::span<const int> ASizes, QWidget* AParent)
    : QTableView(AParent), FModel(AModel), FEditing(AEditing), FSizes(ASizes) {
    setHorizontalHeader(new GridHeaderView(Qt::Horizontal, this));
    setVerticalHeader(new GridHeaderView(Qt::Vertical, this));
    setModel(&FModel);
    setFont(GridFont());
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kGridCellColour);
    colours.setColor(QPalette::Window, kGridCellColour);
    colours.setColor(QPalette::Button, kGridCellColour);
    colours.setColor(QPalette::Text, kGridTextColour);
    setPalette(colours);
    connect(&FModel, &QAbstractItemModel::modelReset, this, [this] {
        FEditorIndex = QPersistentModelIndex();
        resizeColumns();
        syncScrollBar();
    });
    connect(&FModel, &QAbstractItemModel::rowsMoved, this, [this] { syncScrollBar(); });
}

GridView::~GridView() {
    // The editors die with the viewport, after this part of the grid is gone.
    if (auto* delegate = qobject_cast<GridDelegate*>(itemDelegate())) delegate->releaseView();
}

void GridView::attachScrollBar(QScrollBar* ABar) {
    FScrollBar = ABar;
    ABar->setMinimum(1);
    ABar->setPageStep(0);
    ABar->installEventFilter(this);
    connect(ABar, &QScrollBar::valueChanged, this, &GridView::scrollBarMoved);
    syncScrollBar();
}

void GridView::syncScrollBar() {
    if (!FScrollBar) return;
    FSyncingBar = true;
    FScrollBar->setMaximum(FModel.rowCount());
    FScrollBar->setValue(currentIndex().isValid() ? currentIndex().row() + 1 : 1);
    FSyncingBar = false;
}

QWidget* GridView::inPlaceEditor() const {
    return FEditorIndex.isValid() ? indexWidget(FEditorIndex) : nullptr;
}

QModelIndex GridView::inPlaceEditorIndex() const {
    return inPlaceEditor() ? QModelIndex(FEditorIndex) : QModelIndex();
}

void GridView::closeInPlaceEditor() {
    if (QWidget* editor = inPlaceEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
    FEditorIndex = QPersistentModelIndex();
    viewport()->update();
}

void GridView::beginInPlaceEdit() {
    const QModelIndex current = currentIndex();
    if (FEditing.importing() || !FModel.hasItems() || !current.isValid()) return;
    FEditing.begin(this);
    if (inPlaceEditor() && FEditorIndex == current) return;
    closeInPlaceEditor();
    if (edit(current, AllEditTriggers, nullptr)) FEditorIndex = current;
}

void GridView::moveInPlaceEdit(bool AByColumn, bool AForward) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    int row = current.row();
    int column = current.column();
    int& value = AByColumn ? column : row;
    const int count = AByColumn ? FModel.columnCount() : FModel.rowCount();
    value = AForward ? std::min(value + 1, count - 1) : std::max(value - 1, 0);
    selectCell(row, column);
}

void GridView::selectCell(int ARow, int AColumn) {
    if (ARow < 0 || ARow >= FModel.rowCount() || AColumn < 0 || AColumn >= FModel.columnCount()) return;
    const QModelIndex target = FModel.index(ARow, AColumn);
    if (target == currentIndex()) return;
    setCurrentIndex(target);
}

void GridView::setCurrentQuietly(int ARow, int AColumn) {
    // An editor still on its way to an earlier cell is not wanted any more.
    ++FEditTicket;
    FCellChanging = false;
    FQuiet = true;
    selectCell(ARow, AColumn);
    FQuiet = false;
}

int GridView::currentColumnOrLast() const {
    return currentIndex().isValid() ? currentIndex().column() : FLastColumn;
}

void GridView::setCurrentColumn(int AColumn) {
    if (currentIndex().isValid()) {
        selectCell(currentIndex().row(), AColumn);
    } else {
        FLastColumn = AColumn;
    }
}

void GridView::keyboardSearch(const QString& /*ASearch*/) {}

void GridView::currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) {
    QTableView::currentChanged(ACurrent, APrevious);
    if (!FModel.hasItems() || !ACurrent.isValid()) return;
    FLastColumn = ACurrent.column();
    if (ACurrent.row() != APrevious.row()) emit currentRowChanged(ACurrent.row());
    syncScrollBar();
    if (FQuiet) {
        repaintIndicator();
        return;
    }
    FCellChanging = true;
    repaintIndicator();
    const int ticket = ++FEditTicket;
    QMetaObject::invokeMethod(
        this, [this, ticket] { cellEditPosted(ticket); }, Qt::QueuedConnection);
}

void GridView::cellEditPosted(int ATicket) {
    if (ATicket != FEditTicket) return;
    FCellChanging = false;
    repaintIndicator();
    beginInPlaceEdit();
}

void GridView::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Insert && AEvent->modifiers() == Qt::NoModifier) {
        emit insertRequested();
        return;
    }
    if (AEvent->key() == Qt::Key_Delete && AEvent->modifiers() == Qt::ControlModifier) {
        emit deleteRequested();
        return;
    }
    QTableView::keyPressEvent(AEvent);
}

void GridView::mousePressEvent(QMouseEvent* AEvent) {
    const QModelIndex target = indexAt(AEvent->position().toPoint());
    QTableView::mousePressEvent(AEvent);
    // A click on the current cell after its editor was closed opens it again.
    if (target.isValid() && target == currentIndex() && !inPlaceEditor()) beginInPlaceEdit();
}

void GridView::wheelEvent(QWheelEvent* AEvent) {
    // The wheel moves the editor from row to row; it never scrolls the grid.
    if (GridView* grid = FEditing.editorHasFocus() ? FEditing.activeGrid() : nullptr) {
        grid->moveInPlaceEdit(false, AEvent->angleDelta().y() < 0);
    }
    AEvent->accept();
}

bool GridView::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == FScrollBar && AEvent->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(AEvent));
        return true;
    }
    return QTableView::eventFilter(AWatched, AEvent);
}

void GridView::resizeEvent(QResizeEvent* AEvent) {
    QTableView::resizeEvent(AEvent);
    resizeColumns();
}

void GridView::scrollBarMoved(int AValue) {
    if (FSyncingBar || FCellChanging || !FModel.hasItems()) return;
    selectCell(AValue - 1, currentColumnOrLast());
}

void GridView::resizeColumns() {
    const std::vector<int> widths = GridColumnWidths(viewport()->width(), FSizes);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        horizontalHeader()->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

void GridView::repaintIndicator() {
    verticalHeader()->viewport()->update();
}

}  // namespace quill::gui
