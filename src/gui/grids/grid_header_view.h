#pragma once

// The fixed title row and row indicator column of a grid: painted like the cells, the column
// titles with their hints, the dot of the current row, and rows dragged by their indicator.

#include <QHeaderView>

namespace quill::gui {

class GridView;

class GridHeaderView final : public QHeaderView {
    Q_OBJECT
public:
    GridHeaderView(Qt::Orientation orientation, GridView* grid);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    void sectionDropped(int logicalIndex, int oldVisual, int newVisual);

    GridView* grid_;
    bool reverting_ = false;
};

}  // namespace quill::gui
