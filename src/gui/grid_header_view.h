#pragma once

// The fixed title row and row indicator column of a grid: painted like the cells, the column
// titles with their hints, the dot of the current row, and rows dragged by their indicator.

#include <QHeaderView>

namespace quill::gui {

class GridView;

class GridHeaderView final : public QHeaderView {
    Q_OBJECT
public:
    GridHeaderView(Qt::Orientation AOrientation, GridView* AGrid);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const override;
    bool viewportEvent(QEvent* AEvent) override;

private:
    void sectionDropped(int ALogicalIndex, int AOldVisual, int ANewVisual);

    GridView* FGrid;
    bool FReverting = false;
};

}  // namespace quill::gui
