#include "gui/grids/grid_header_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_columns.h"
#include "gui/grids/grid_model.h"
#include "gui/grids/grid_view.h"
#include "gui/widgets/control_hints.h"

namespace quill::gui {

GridHeaderView::GridHeaderView(Qt::Orientation headerOrientation, GridView* grid)
    : QHeaderView(headerOrientation, grid), grid_(grid) {
    setMinimumSectionSize(1);
    setDefaultSectionSize(orientation() == Qt::Horizontal ? 64 : kGridRowHeight + kGridLineWidth);
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
    setSectionsClickable(false);
    if (orientation() == Qt::Vertical) {
        setSectionsMovable(true);
        connect(this, &QHeaderView::sectionMoved, this, &GridHeaderView::sectionDropped);
    }
}

QSize GridHeaderView::sizeHint() const {
    QSize hint = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) {
        hint.setHeight(kGridRowHeight + kGridLineWidth);
    } else {
        hint.setWidth(kGridIndicatorWidth + kGridLineWidth);
    }
    return hint;
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (orientation() == Qt::Horizontal) {
        const GridModel& model = grid_->gridModel();
        PaintTitleCell(*painter, rect, model.headerData(logicalIndex, Qt::Horizontal).toString(),
                       ToQtAlignment(model.columnInfo(logicalIndex).alignment));
        return;
    }
    const bool current = grid_->gridModel().hasItems() && !grid_->cellChanging() &&
                         grid_->currentIndex().isValid() && grid_->currentIndex().row() == logicalIndex;
    // A model may colour the bullet of a row (a hot key that is not registered).
    const QVariant colour = grid_->gridModel().headerData(logicalIndex, Qt::Vertical, Qt::ForegroundRole);
    PaintIndicatorCell(*painter, rect, current, colour.isValid() ? colour.value<QColor>() : kGridTextColour);
}

bool GridHeaderView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(event);
    // Over a title the column's hint; over the indicator column none.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int section = logicalIndexAt(help->pos());
    const QString hint = orientation() == Qt::Horizontal && section >= 0
                             ? model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString()
                             : QString();
    if (hint.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), hint, this, QRect(), kHintHidePause);
    }
    return true;
}

void GridHeaderView::sectionDropped(int /*logicalIndex*/, int oldVisual, int newVisual) {
    if (reverting_) return;
    // The header keeps its order; the item itself moves in the model.
    reverting_ = true;
    moveSection(newVisual, oldVisual);
    reverting_ = false;
    emit grid_->rowMoveRequested(oldVisual, newVisual);
}

}  // namespace quill::gui
