#include "gui/dialogs/trigger_pixels/colour_range_editor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSpinBox>

#include "conditions/colour.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_model.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_model.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

// Bare, as the cell it sits in.
QSpinBox* spinEdit(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* spin = NamedSpinBox(name, minimum, maximum, parent);
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spin->setAlignment(Qt::AlignRight);
    spin->setFrame(false);
    return spin;
}

}  // namespace

ColourRangeSwatch::ColourRangeSwatch(Screen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {}

void ColourRangeSwatch::showRange(std::uint32_t colour, int negative, int positive) {
    colour_ = colour;
    negative_ = negative;
    positive_ = positive;
    update();
}

void ColourRangeSwatch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const ColourRange range = GetColourRange(colour_, negative_, positive_, screen_);
    CellSwatch swatch;
    swatch.bands.push_back({range.low, ColourToRgb(colour_, screen_), range.high});
    PaintSwatch(painter, rect(), swatch, screen_);
}

ColourRangeEditor::ColourRangeEditor(TriggerPixelsModel& model, const QPersistentModelIndex& index,
                                     Screen& screen, QWidget* parent)
    : QWidget(parent),
      model_(model),
      index_(index),
      sSpinEdit1(spinEdit("sSpinEdit1", -255, 0, this)),
      PaintBox1(new ColourRangeSwatch(screen, this)),
      sSpinEdit2(spinEdit("sSpinEdit2", 0, 255, this)),
      sSpinEdit3(spinEdit("sSpinEdit3", 0, 9, this)) {
    setObjectName(QStringLiteral("InPlaceColorRange"));
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    layout->addWidget(sSpinEdit1);
    layout->addWidget(PaintBox1, 1);
    layout->addWidget(sSpinEdit2);
    layout->addWidget(sSpinEdit3);
    for (QSpinBox* spin : {sSpinEdit1, sSpinEdit2}) spin->setFixedWidth(36);
    sSpinEdit3->setFixedWidth(18);
    // Focused as the cell's editor, the first offset takes Up and Down as steps.
    setFocusProxy(sSpinEdit1);
    reload();
    connect(sSpinEdit1, &QSpinBox::valueChanged, this, [this](int value) { written(tpfRangeNeg, value); });
    connect(sSpinEdit2, &QSpinBox::valueChanged, this, [this](int value) { written(tpfRangePos, value); });
    connect(sSpinEdit3, &QSpinBox::valueChanged, this, [this](int value) { written(tpfRadius, value); });
}

void ColourRangeEditor::reload() {
    if (!index_.isValid()) return;
    const int row = index_.row();
    const auto colour =
        static_cast<std::uint32_t>(model_.readField(PixelColumnField(tpfColor), row).toInteger());
    const int negative = model_.readField(PixelColumnField(tpfRangeNeg), row).toInteger();
    const int positive = model_.readField(PixelColumnField(tpfRangePos), row).toInteger();
    loading_ = true;
    sSpinEdit1->setValue(negative);
    sSpinEdit2->setValue(positive);
    sSpinEdit3->setValue(model_.readField(PixelColumnField(tpfRadius), row).toInteger());
    loading_ = false;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(colour));
    setPalette(colours);
    PaintBox1->showRange(colour, negative, positive);
}

void ColourRangeEditor::written(int field, int value) {
    if (loading_ || !index_.isValid()) return;
    model_.writePixelField(index_.row(), static_cast<TriggerPixelField>(field), value);
    const int row = index_.row();
    PaintBox1->showRange(
        static_cast<std::uint32_t>(model_.readField(PixelColumnField(tpfColor), row).toInteger()),
        model_.readField(PixelColumnField(tpfRangeNeg), row).toInteger(),
        model_.readField(PixelColumnField(tpfRangePos), row).toInteger());
}

}  // namespace quill::gui
