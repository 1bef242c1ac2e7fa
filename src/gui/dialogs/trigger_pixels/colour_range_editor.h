#pragma once

// The in-place editor of a trigger pixel's colour: the negative offset, the range swatch, the
// positive offset and the search radius, written to the pixel as they change.

#include <QPersistentModelIndex>
#include <QWidget>

#include "platform/platform.h"

class QSpinBox;

namespace quill::gui {

class TriggerPixelsModel;

// The range swatch of a colour and its offsets, painted as the grid paints it.
class ColourRangeSwatch final : public QWidget {
    Q_OBJECT
public:
    ColourRangeSwatch(Screen& screen, QWidget* parent = nullptr);
    void showRange(std::uint32_t colour, int negative, int positive);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Screen& screen_;
    std::uint32_t colour_ = 0;
    int negative_ = 0;
    int positive_ = 0;
};

class ColourRangeEditor final : public QWidget {
    Q_OBJECT
public:
    ColourRangeEditor(TriggerPixelsModel& model, const QPersistentModelIndex& index, Screen& screen,
                      QWidget* parent = nullptr);

    // Shows the pixel's colour, offsets and radius anew (after a refresh or the tester).
    void reload();

    QSpinBox* negativeEdit() const { return sSpinEdit1; }
    QSpinBox* positiveEdit() const { return sSpinEdit2; }
    QSpinBox* radiusEdit() const { return sSpinEdit3; }

private:
    void written(int field, int value);

    TriggerPixelsModel& model_;
    QPersistentModelIndex index_;
    bool loading_ = false;
    QSpinBox* sSpinEdit1;
    ColourRangeSwatch* PaintBox1;
    QSpinBox* sSpinEdit2;
    QSpinBox* sSpinEdit3;
};

}  // namespace quill::gui
