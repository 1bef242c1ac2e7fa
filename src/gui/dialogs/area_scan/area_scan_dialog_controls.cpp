#include "gui/dialogs/area_scan/area_scan_dialog.h"

#include <climits>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/widgets/named_controls.h"
#include "gui/widgets/spin_edit.h"

// The Area Scan dialog's three boxes and their controls, under the names the program gives them.

namespace quill::gui {
namespace {

QSpinBox* spinEdit(const char* name, int minimum, int maximum) {
    auto* edit = NamedSpinBox<SpinEdit>(name, minimum, maximum);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel* extentLabel(const char* name) {
    auto* label = new QLabel(QStringLiteral("0"));
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
}  // namespace

void TAreaScanDialog::buildArea(QGroupBox* box) {
    auto* info = new QLabel(QStringLiteral(
        "Move the mouse pointer to the required screen position. Press and release Alt-T to record Top "
        "Left coordinates. Press and release Alt-B to record the Bottom Right coordinates."));
    info->setObjectName(QStringLiteral("AreaInfoLabel"));
    info->setWordWrap(true);
    // A corner recorded left of or above the client area is negative and kept as recorded.
    TopEdit = spinEdit("TopEdit", INT_MIN, INT_MAX);
    LeftEdit = spinEdit("LeftEdit", INT_MIN, INT_MAX);
    BottomEdit = spinEdit("BottomEdit", INT_MIN, INT_MAX);
    RightEdit = spinEdit("RightEdit", INT_MIN, INT_MAX);
    FrameCheckBox = new QCheckBox(QStringLiteral(" Show \"Area To Scan\" Frame (run-time only) "));
    FrameCheckBox->setObjectName(QStringLiteral("FrameCheckBox"));

    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel(QStringLiteral("Top")), 0, 0);
    edits->addWidget(TopEdit, 0, 1);
    edits->addWidget(new QLabel(QStringLiteral("Left")), 0, 2);
    edits->addWidget(LeftEdit, 0, 3);
    edits->addWidget(new QLabel(QStringLiteral("Bottom")), 1, 0);
    edits->addWidget(BottomEdit, 1, 1);
    edits->addWidget(new QLabel(QStringLiteral("Right")), 1, 2);
    edits->addWidget(RightEdit, 1, 3);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(info);
    layout->addLayout(edits);
    layout->addWidget(FrameCheckBox);
}

void TAreaScanDialog::buildColour(QGroupBox* box) {
    auto* info = new QLabel(QStringLiteral(
        "Move the mouse pointer to the required screen position. Press and release the CTRL key to record "
        "the pixel colour."));
    info->setObjectName(QStringLiteral("ColourInfoLabel"));
    info->setWordWrap(true);

    ColorPickedEdit = new QLineEdit;
    ColorPickedEdit->setObjectName(QStringLiteral("ColorPickedEdit"));
    ColorPickedEdit->setFrame(false);
    ColorPickedEdit->setAlignment(Qt::AlignCenter);
    ColorPickedEdit->installEventFilter(this);
    connect(ColorPickedEdit, &QLineEdit::textChanged, this, &TAreaScanDialog::ColorPickedEditChange);
    ColorSelect = new QPushButton(QStringLiteral("..."));
    ColorSelect->setObjectName(QStringLiteral("ColorSelect"));
    connect(ColorSelect, &QPushButton::clicked, this, &TAreaScanDialog::ColorSelectClick);

    ToleranceTrackBar = new QSlider(Qt::Horizontal);
    ToleranceTrackBar->setObjectName(QStringLiteral("ToleranceTrackBar"));
    ToleranceTrackBar->setRange(0, 100);
    ToleranceTrackBar->setPageStep(1);
    ToleranceTrackBar->setTickPosition(QSlider::NoTicks);
    connect(ToleranceTrackBar, &QSlider::valueChanged, this, &TAreaScanDialog::ToleranceTrackBarChange);

    ToleranceLabel = new QLabel;  // the slider's change writes its text
    ToleranceLabel->setObjectName(QStringLiteral("ToleranceLabel"));
    constexpr int kSwatchWidth = 16;
    constexpr int kSwatchHeight = 13;
    ToleranceLabel->setFixedHeight(kSwatchHeight + 4);
    // The swatches sit in the two gaps of the label's text.
    const QFontMetrics metrics(ToleranceLabel->font());
    const int minX = metrics.horizontalAdvance(QStringLiteral("Colour Range (-")) + 1;
    const int maxX = metrics.horizontalAdvance(QStringLiteral("Colour Range (-       / +")) + 1;
    ColorMinLabel = new QLabel(ToleranceLabel);
    ColorMaxLabel = new QLabel(ToleranceLabel);
    ColorMinLabel->setObjectName(QStringLiteral("ColorMinLabel"));
    ColorMaxLabel->setObjectName(QStringLiteral("ColorMaxLabel"));
    for (QLabel* swatch : {ColorMinLabel, ColorMaxLabel}) {
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        swatch->setFixedSize(kSwatchWidth, kSwatchHeight);
    }
    ColorMinLabel->move(minX, 2);
    ColorMaxLabel->move(maxX, 2);

    auto* hpsLabel = new QLabel(QStringLiteral("Hits p/s"));
    hpsLabel->setObjectName(QStringLiteral("HPSLabel"));
    HPSCountLabel = new QLabel(QStringLiteral("0"));
    HPSCountLabel->setObjectName(QStringLiteral("HPSCountLabel"));
    HPSCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(ColorPickedEdit, 1);
    colourRow->addWidget(ColorSelect);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(ToleranceLabel, 1);
    countRow->addWidget(hpsLabel);
    countRow->addWidget(HPSCountLabel);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(info);
    layout->addLayout(colourRow);
    layout->addWidget(ToleranceTrackBar);
    layout->addLayout(countRow);
}

void TAreaScanDialog::buildActionOn(QGroupBox* box) {
    NotFoundRadioButton = new QRadioButton(QStringLiteral(" Colour NOT Found "));
    NotFoundRadioButton->setObjectName(QStringLiteral("NotFoundRadioButton"));
    FoundRadioButton = new QRadioButton(QStringLiteral(" Colour Found "));
    FoundRadioButton->setObjectName(QStringLiteral("FoundRadioButton"));
    connect(NotFoundRadioButton, &QRadioButton::toggled, this, &TAreaScanDialog::NotFoundRadioButtonClick);

    TrackCheckBox = new QCheckBox(QStringLiteral(" Track With Mouse "));
    TrackCheckBox->setObjectName(QStringLiteral("TrackCheckBox"));
    XOfsEdit = spinEdit("XOfsEdit", -9999, 9999);
    YOfsEdit = spinEdit("YOfsEdit", -9999, 9999);
    trackRow_ = new QWidget;
    auto* track = new QGridLayout(trackRow_);
    track->setContentsMargins(0, 0, 0, 0);
    track->addWidget(new QLabel(QStringLiteral("  X")), 0, 2);
    track->addWidget(new QLabel(QStringLiteral("  Y")), 0, 3);
    track->addWidget(TrackCheckBox, 1, 0);
    track->addWidget(new QLabel(QStringLiteral("(Ofs:")), 1, 1);
    track->addWidget(XOfsEdit, 1, 2);
    track->addWidget(YOfsEdit, 1, 3);
    track->addWidget(new QLabel(QStringLiteral(")")), 1, 4);

    GroupBox1 = new QGroupBox(QStringLiteral("Motion"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RTXMinLabel = extentLabel("RTXMinLabel");
    RTXMaxLabel = extentLabel("RTXMaxLabel");
    RTYMinLabel = extentLabel("RTYMinLabel");
    RTYMaxLabel = extentLabel("RTYMaxLabel");
    UseXCheckBox = new QCheckBox;
    UseXCheckBox->setObjectName(QStringLiteral("UseXCheckBox"));
    UseYCheckBox = new QCheckBox;
    UseYCheckBox->setObjectName(QStringLiteral("UseYCheckBox"));
    XThresholdEdit = spinEdit("XThresholdEdit", 0, INT_MAX);
    YThresholdEdit = spinEdit("YThresholdEdit", 0, INT_MAX);
    auto* motion = new QGridLayout(GroupBox1);
    motion->addWidget(new QLabel(QStringLiteral("Real-Time")), 0, 1, 1, 2, Qt::AlignCenter);
    motion->addWidget(new QLabel(QStringLiteral("Minimum")), 1, 1);
    motion->addWidget(new QLabel(QStringLiteral("Maximum")), 1, 2);
    motion->addWidget(new QLabel(QStringLiteral("Use")), 1, 3);
    motion->addWidget(new QLabel(QStringLiteral("Threshold")), 1, 4);
    motion->addWidget(new QLabel(QStringLiteral("X :")), 2, 0);
    motion->addWidget(RTXMinLabel, 2, 1);
    motion->addWidget(RTXMaxLabel, 2, 2);
    motion->addWidget(UseXCheckBox, 2, 3, Qt::AlignCenter);
    motion->addWidget(XThresholdEdit, 2, 4);
    motion->addWidget(new QLabel(QStringLiteral("Y :")), 3, 0);
    motion->addWidget(RTYMinLabel, 3, 1);
    motion->addWidget(RTYMaxLabel, 3, 2);
    motion->addWidget(UseYCheckBox, 3, 3, Qt::AlignCenter);
    motion->addWidget(YThresholdEdit, 3, 4);

    auto* choice = new QHBoxLayout;
    choice->addWidget(NotFoundRadioButton);
    choice->addWidget(FoundRadioButton);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(choice);
    layout->addWidget(trackRow_);
    layout->addWidget(GroupBox1);
}
}  // namespace quill::gui
