#include "gui/pointing/target_area_box.h"

#include <limits>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_preview.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

constexpr int kCoordinateMaximum = 99999;

}  // namespace

QSpinBox* CoordinateEdit(const char* name) {
    QSpinBox* spin = NamedSpinBox(name, 0, kCoordinateMaximum);
    spin->setMinimumWidth(spin->minimumSizeHint().width());
    spin->setMaximumWidth(spin->sizeHint().width());
    spin->setMaximum(std::numeric_limits<int>::max());
    return spin;
}

TargetAreaBox::TargetAreaBox(const Look& look, int areaMinimum, int areaMaximum) {
    const auto coordinate = [&](const char* name) {
        return look.unboundedCoordinates ? CoordinateEdit(name) : NamedSpinBox(name, 0, kCoordinateMaximum);
    };
    PosSizeTop = coordinate("PosSizeTop");
    PosSizeLeft = coordinate("PosSizeLeft");
    PosSizeWidth = NamedSpinBox("PosSizeWidth", areaMinimum, areaMaximum);
    PosSizeHeight = NamedSpinBox("PosSizeHeight", areaMinimum, areaMaximum);
    posSizeBox = new QGroupBox(QStringLiteral("Position && Size"));
    posSizeBox->setObjectName(QStringLiteral("SettingsPosSizeGroupBox"));
    auto* fields = new QGridLayout(posSizeBox);
    const std::pair<const char*, QSpinBox*> rows[] = {{"Top : ", PosSizeTop},
                                                      {"Left : ", PosSizeLeft},
                                                      {"Width : ", PosSizeWidth},
                                                      {"Height : ", PosSizeHeight}};
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        auto* label = new QLabel(QLatin1String(caption));
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row++, 1);
        posSizeControls << label << edit;
    }

    PreviewPaintBox = new TargetPreview;
    PreviewPaintBox->setObjectName(QStringLiteral("PreviewPaintBox"));
    PreviewPaintBox->setFixedSize(look.previewSize, look.previewSize);
    previewBox = new QGroupBox(QStringLiteral("Preview"));
    previewBox->setObjectName(QStringLiteral("SettingsPreviewGroupBox"));
    previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(PreviewPaintBox, 0, Qt::AlignCenter);

    if (look.compact) {
        fields->setContentsMargins(4, 2, 4, 4);
        fields->setVerticalSpacing(2);
        previewLayout->setContentsMargins(4, 2, 4, 4);
    }
}

Rect TargetAreaBox::area() const {
    const int left = PosSizeLeft->value();
    const int top = PosSizeTop->value();
    return Rect{left, top, left + PosSizeWidth->value(), top + PosSizeHeight->value()};
}

void TargetAreaBox::setArea(const Rect& area) {
    PosSizeTop->setValue(area.top);
    PosSizeLeft->setValue(area.left);
    PosSizeWidth->setValue(area.width());
    PosSizeHeight->setValue(area.height());
}

void TargetAreaBox::followAlt(const SendToTarget& target) {
    if (following_ || !target.altHeld()) return;
    following_ = true;
    if (const std::optional<Point> client = target.pointerInClient()) {
        PosSizeLeft->setValue(client->x);
        PosSizeTop->setValue(client->y);
    }
    following_ = false;
}

}  // namespace quill::gui
