#include "gui/grids/grid_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_header_view.h"
#include "gui/grids/grid_model.h"
#include "gui/grids/in_place_delegate.h"

namespace quill::gui {

GridView::GridView(GridModel& model, GridEditing& editing, std::span<const int> sizes, QWidget* parent)
    : QTableView(parent), model_(model), editing_(editing), sizes_(sizes) {
    setHorizontalHeader(new GridHeaderView(Qt::Horizontal, this));
    setVerticalHeader(new GridHeaderView(Qt::Vertical, this));
    setModel(&model_);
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
    // The light text of the cells for every glyph on the grid too (the rows' small buttons).
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(role, kGridTextColour);
    setPalette(colours);
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        editorIndex_ = QPersistentModelIndex();
        resizeColumns();
        syncScrollBar();
    });
    connect(&model_, &QAbstractItemModel::rowsMoved, this, [this] { syncScrollBar(); });
    // Rows are laid out after they are added, so a new current row selected at once was scrolled
    // to against the old range: it is scrolled to again once the range has grown.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (currentIndex().isValid()) scrollTo(currentIndex());
    });
    // The corner cell of the title row has no hint; unwatched it would show the grid's own.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        corner->installEventFilter(this);
        corner_ = corner;
    }
}

GridView::~GridView() {
    // The editors die with the viewport, after this part of the grid is gone.
    if (auto* delegate = qobject_cast<InPlaceDelegate*>(itemDelegate())) delegate->releaseView();
}

void GridView::attachScrollBar(QScrollBar* bar) {
    scrollBar_ = bar;
    // The thumb darker than its track: the style draws both from one colour, nearly white.
    bar->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #E6E6E6; width: 16px; margin: 16px 0 16px 0; }"
        "QScrollBar::handle:vertical { background: #707070; min-height: 16px; }"
        "QScrollBar::sub-line:vertical { height: 16px; subcontrol-position: top; subcontrol-origin: margin; }"
        "QScrollBar::add-line:vertical { height: 16px; subcontrol-position: bottom; subcontrol-origin: "
        "margin; }"));
    bar->setMinimum(1);
    bar->setPageStep(0);
    bar->installEventFilter(this);
    connect(bar, &QScrollBar::valueChanged, this, &GridView::scrollBarMoved);
    syncScrollBar();
}

void GridView::syncScrollBar() {
    if (!scrollBar_) return;
    syncingBar_ = true;
    scrollBar_->setMaximum(model_.rowCount());
    scrollBar_->setValue(currentIndex().isValid() ? currentIndex().row() + 1 : 1);
    syncingBar_ = false;
}

QWidget* GridView::inPlaceEditor() const {
    return editorIndex_.isValid() ? indexWidget(editorIndex_) : nullptr;
}

QModelIndex GridView::inPlaceEditorIndex() const {
    return inPlaceEditor() ? QModelIndex(editorIndex_) : QModelIndex();
}

void GridView::closeInPlaceEditor() {
    if (QWidget* editor = inPlaceEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
    editorIndex_ = QPersistentModelIndex();
    viewport()->update();
}

void GridView::beginInPlaceEdit() {
    const QModelIndex current = currentIndex();
    if (editing_.importing() || !model_.hasItems() || !current.isValid()) return;
    editing_.begin(this);
    if (inPlaceEditor() && editorIndex_ == current) return;
    closeInPlaceEditor();
    if (edit(current, AllEditTriggers, nullptr)) editorIndex_ = current;
}

void GridView::moveInPlaceEdit(bool byColumn, bool forward) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    int row = current.row();
    int column = current.column();
    int& value = byColumn ? column : row;
    const int count = byColumn ? model_.columnCount() : model_.rowCount();
    value = forward ? std::min(value + 1, count - 1) : std::max(value - 1, 0);
    selectCell(row, column);
}

void GridView::selectCell(int row, int column) {
    if (row < 0 || row >= model_.rowCount() || column < 0 || column >= model_.columnCount()) return;
    const QModelIndex target = model_.index(row, column);
    if (target == currentIndex()) return;
    setCurrentIndex(target);
}

void GridView::setCurrentQuietly(int row, int column) {
    // An editor still on its way to an earlier cell is not wanted any more.
    ++editTicket_;
    cellChanging_ = false;
    quiet_ = true;
    selectCell(row, column);
    quiet_ = false;
}

int GridView::currentColumnOrLast() const {
    return currentIndex().isValid() ? currentIndex().column() : lastColumn_;
}

void GridView::setCurrentColumn(int column) {
    if (currentIndex().isValid()) {
        selectCell(currentIndex().row(), column);
    } else {
        lastColumn_ = column;
    }
}

void GridView::keyboardSearch(const QString& /*search*/) {}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!model_.hasItems() || !current.isValid()) return;
    lastColumn_ = current.column();
    if (current.row() != previous.row()) emit currentRowChanged(current.row());
    syncScrollBar();
    if (quiet_) {
        repaintIndicator();
        return;
    }
    cellChanging_ = true;
    repaintIndicator();
    const int ticket = ++editTicket_;
    QMetaObject::invokeMethod(
        this, [this, ticket] { cellEditPosted(ticket); }, Qt::QueuedConnection);
}

void GridView::cellEditPosted(int ticket) {
    if (ticket != editTicket_) return;
    cellChanging_ = false;
    repaintIndicator();
    beginInPlaceEdit();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        emit insertRequested();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        emit deleteRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    // A click on the current cell after its editor was closed opens it again.
    if (target.isValid() && target == currentIndex() && !inPlaceEditor()) beginInPlaceEdit();
}

void GridView::wheelEvent(QWheelEvent* event) {
    // The wheel moves the editor from row to row; it never scrolls the grid.
    if (GridView* grid = editing_.editorHasFocus() ? editing_.activeGrid() : nullptr) {
        grid->moveInPlaceEdit(false, event->angleDelta().y() < 0);
    }
    event->accept();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::ToolTip) {
        QToolTip::hideText();
        return true;
    }
    if (watched == scrollBar_ && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    resizeColumns();
}

void GridView::scrollBarMoved(int value) {
    if (syncingBar_ || cellChanging_ || !model_.hasItems()) return;
    // The bar moves the current row; it opens an editor only where one was being shown.
    if (inPlaceEditor()) {
        selectCell(value - 1, currentColumnOrLast());
    } else {
        setCurrentQuietly(value - 1, currentColumnOrLast());
    }
}

void GridView::resizeColumns() {
    const std::vector<int> widths = GridColumnWidths(viewport()->width(), sizes_);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        horizontalHeader()->resizeSection(column, widths[static_cast<std::size_t>(column)]);
    }
}

void GridView::repaintIndicator() {
    verticalHeader()->viewport()->update();
}

}  // namespace quill::gui
