#include "gui/grid_header_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/control_hints.h"
#include "gui/grid_cell_painter.h"
#include "gui/grid_columns.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"

namespace quill::gui {

GridHeaderView::GridHeaderView(Qt::Orientation AOrientation, GridView* AGrid)
    : QHeaderView(AOrientation, AGrid), FGrid(AGrid) {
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

void GridHeaderView::paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const {
    if (orientation() == Qt::Horizontal) {
        const GridModel& model = FGrid->gridModel();
        PaintTitleCell(*APainter, ARect, model.headerData(ALogicalIndex, Qt::Horizontal).toString(),
                       ToQtAlignment(model.columnInfo(ALogicalIndex).FAlignment));
        return;
    }
    const bool current = FGrid->gridModel().hasItems() && !FGrid->cellChanging() &&
                         FGrid->currentIndex().isValid() && FGrid->currentIndex().row() == ALogicalIndex;
    PaintIndicatorCell(*APainter, ARect, current);
}

bool GridHeaderView::viewportEvent(QEvent* AEvent) {
    if (AEvent->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(AEvent);
    // Over a title the column's hint; over the indicator column none.
    const auto* help = static_cast<QHelpEvent*>(AEvent);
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

void GridHeaderView::sectionDropped(int /*ALogicalIndex*/, int AOldVisual, int ANewVisual) {
    if (FReverting) return;
    // The header keeps its order; the item itself moves in the model.
    FReverting = true;
    moveSection(ANewVisual, AOldVisual);
    FReverting = false;
    emit FGrid->rowMoveRequested(AOldVisual, ANewVisual);
}

}  // namespace quill::gui
