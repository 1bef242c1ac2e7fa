#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "config/settings_io_quillane.h"
#include "gui/dialogs/trigger_pixels/colour_range_editor.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_area_box.h"
#include "gui/pointing/target_preview.h"
#include "gui/pointing/trial_key_press.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/named_controls.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kTimerInterval = 100;
constexpr int kAreaDefault = 64;
constexpr int kAreaMinimum = 8;
constexpr int kCoordinateMaximum = 99999;
constexpr int kClientWidth = 400;

}  // namespace

TTweakDialog::TTweakDialog(QWidget* owner, SendToTarget& target, const TSettingsIO_Quillane& settings,
                           const TColorData& pixel, bool ownerStayOnTop)
    : QDialog(owner),
      target_(target),
      presser_(std::make_unique<TrialKeyPresser>(target.platform().input, target.platform().clock,
                                                 [this] { return target_.find().window; })),
      ownerStayOnTop_(ownerStayOnTop),
      pixel_(pixel) {
    setObjectName(QStringLiteral("TweakDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Advanced Trigger Pixel Settings"));
    buildControls(settings);

    ColorSettingsXEdit->setValue(pixel.x);
    ColorSettingsYEdit->setValue(pixel.y);
    ColorSettingsNot->setChecked(pixel.isNot);
    TriggerColorNeg->setValue(pixel.colorRangeNeg);
    TriggerColorPos->setValue(pixel.colorRangePos);
    Rect area = pixel.wizardRect;
    if (area.isEmpty()) {
        const int left = std::max(pixel.x - kAreaDefault / 2, 0);
        const int top = std::max(pixel.y - kAreaDefault / 2, 0);
        area = Rect{left, top, left + kAreaDefault, top + kAreaDefault};
    }
    area_->setArea(area);
    showColour(pixel.color);
    pressKeyClicked();
    realTimeClicked();
    updateCrosshair();
    loading_ = false;

    for (QTimer** timer : {&PreviewTimer, &XYTimer, &DetectTimer, &PosTimer}) {
        *timer = new QTimer(this);
        (*timer)->setInterval(kTimerInterval);
    }
    connect(PreviewTimer, &QTimer::timeout, this, [this] {
        if (PreviewRealTime->isChecked()) PreviewTimerTimer();
    });
    connect(XYTimer, &QTimer::timeout, this, &TTweakDialog::XYTimerTimer);
    connect(DetectTimer, &QTimer::timeout, this, &TTweakDialog::DetectTimerTimer);
    connect(PosTimer, &QTimer::timeout, this, &TTweakDialog::PosTimerTimer);
    for (QTimer* timer : {PreviewTimer, XYTimer, DetectTimer, PosTimer}) timer->start();
}

TTweakDialog::~TTweakDialog() {
    presser_->Abort();
}

void TTweakDialog::buildControls(const TSettingsIO_Quillane& settings) {
    auto* info = new QLabel(QStringLiteral(
        "1. Move the mouse pointer to the top left of an area in-game (such as a spell/ability button or "
        "icon) "
        "then press the Alt key.\r\n2. Adjust the Width and Height to match the size of the area in-game.\r\n"
        "3. Adjust the Trigger Pixel X and Y coordinates until a suitable colour is found (position the "
        "mouse "
        "pointer inside the Preview or in-game then press the Ctrl key).\r\n4. Enable the Press Key setting "
        "then specify the Key setting to test the Trigger Pixel."));
    info->setObjectName(QStringLiteral("SettingsInfoLabel"));
    info->setWordWrap(true);

    auto* settingsBox = new QGroupBox(QStringLiteral(" Trigger Pixel Settings "));
    settingsBox->setObjectName(QStringLiteral("SettingsGroupBox"));
    auto* settingsLayout = new QVBoxLayout(settingsBox);
    settingsLayout->addWidget(info);
    auto* middle = new QHBoxLayout;
    middle->addLayout(buildAreaBox());
    middle->addLayout(buildTriggerBox(), 1);
    settingsLayout->addLayout(middle);

    auto* ok = NamedPushButton("ButtonOk", QStringLiteral(" Ok "));
    ok->setDefault(true);
    auto* cancel = NamedPushButton("ButtonCancel", QStringLiteral(" Cancel "));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settingsBox);
    layout->addLayout(buildTestingBox());
    layout->addLayout(buttons);
    UseCompactLayout(this);
    // The designed width where the controls allow it, and the height its wrapped text needs.
    const int width = std::max(kClientWidth, layout->minimumSize().width());
    setFixedSize(width, layout->totalHeightForWidth(width));

    connect(PreviewRealTime, &QCheckBox::clicked, this, &TTweakDialog::realTimeClicked);
    connect(PreviewRefresh, &QPushButton::clicked, this, &TTweakDialog::PreviewRefreshClick);
    connect(ColorSettingsRefresh, &QPushButton::clicked, this, &TTweakDialog::ColorSettingsRefreshClick);
    for (QSpinBox* edit : {ColorSettingsXEdit, ColorSettingsYEdit}) {
        connect(edit, &QSpinBox::valueChanged, this, [this] {
            if (loading_) return;
            updateCrosshair();
            ColorSettingsRefreshClick();
        });
    }
    for (QSpinBox* edit : {area_->PosSizeLeft, area_->PosSizeTop, area_->PosSizeWidth, area_->PosSizeHeight})
        connect(edit, &QSpinBox::valueChanged, this, [this] { updateCrosshair(); });
    for (QSpinBox* edit : {TriggerColorNeg, TriggerColorPos})
        connect(edit, &QSpinBox::valueChanged, this, [this] { showColour(pixel_.color); });
    connect(TestingDetect, &QCheckBox::clicked, this, &TTweakDialog::detectClicked);
    connect(TestingPressKey, &QCheckBox::clicked, this, &TTweakDialog::pressKeyClicked);
    connect(ColorSelect, &QPushButton::clicked, this, [this] {
        const QColor chosen =
            QColorDialog::getColor(ToQColor(ColourToRgb(pixel_.color, target_.platform().screen)), this);
        if (chosen.isValid()) showColour(ToRgb(chosen));
        // The picker was let over the tester; the tester goes back on top as its owner is.
        if (ownerStayOnTop_) SetStayOnTop(this, true);
    });
    ColorSelect->installEventFilter(this);

    if (!settings.ShowQuillHints()) return;
    const std::pair<QWidget*, QStringView> hints[] = {
        {area_->PosSizeTop, u"AdvancedTriggerTop"},
        {area_->PosSizeLeft, u"AdvancedTriggerLeft"},
        {area_->PosSizeWidth, u"AdvancedTriggerWidth"},
        {area_->PosSizeHeight, u"AdvancedTriggerHeight"},
        {area_->PreviewPaintBox, u"AdvancedTriggerPreview"},
        {PreviewRefresh, u"AdvancedTriggerPreviewRefresh"},
        {PreviewRealTime, u"AdvancedTriggerRealTime"},
        {ColorSettingsXEdit, u"AdvancedTriggerX"},
        {ColorSettingsYEdit, u"AdvancedTriggerY"},
        {ColorSettingsNot, u"AdvancedTriggerNot"},
        {SettingsTriggerColor, u"AdvancedTriggerColour"},
        {ColorSelect, u"AdvancedTriggerSpecifyColour"},
        {ColorSettingsRefresh, u"AdvancedTriggerRefresh"},
        {TriggerPixelPaintBox, u"ColourRangeAdv"},
        {TriggerColorNeg, u"NegColourRangeAdv"},
        {TriggerColorPos, u"PosColourRangeAdv"},
        {TestingDetect, u"AdvancedTriggerShowDetectionIndicator"},
        {TestingPressKey, u"AdvancedTriggerPressKey"},
        {TestingPressKeyShift, u"AdvancedTriggerShift"},
        {TestingPressKeyCtrl, u"AdvancedTriggerCtrl"},
        {TestingPressKeyAlt, u"AdvancedTriggerAlt"},
        {TestingPressKeyKey, u"AdvancedTriggerKey"},
        {TestingPressKeyCast, u"AdvancedTriggerCastTime"},
        {TestingPressKeyPressedKeysLabel, u"AdvancedTriggerPressed"},
    };
    for (const auto& [control, key] : hints) SetControlHint(control, key);
}

QLayout* TTweakDialog::buildAreaBox() {
    area_ =
        std::make_unique<TargetAreaBox>(TargetAreaBox::Look{kAreaDefault + 16}, kAreaMinimum, kAreaDefault);
    PreviewRealTime = NamedCheckBox("PreviewRealTime", QStringLiteral(" Real Time "), true);
    PreviewRefresh = NamedPushButton("PreviewRefresh", QStringLiteral("Refresh"));
    area_->previewLayout->addWidget(PreviewRealTime);
    area_->previewLayout->addWidget(PreviewRefresh);

    // Side by side: stacked, they would make the dialog a fifth taller than designed.
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(area_->posSizeBox, 0, Qt::AlignTop);
    boxes->addWidget(area_->previewBox, 0, Qt::AlignTop);
    return boxes;
}

QLayout* TTweakDialog::buildTriggerBox() {
    ColorSettingsXEdit = NamedSpinBox("ColorSettingsXEdit", 0, kCoordinateMaximum);
    ColorSettingsYEdit = NamedSpinBox("ColorSettingsYEdit", 0, kCoordinateMaximum);
    ColorSettingsNot = NamedCheckBox("ColorSettingsNot", QStringLiteral(" Not "));
    SettingsTriggerColor = new QLineEdit;
    SettingsTriggerColor->setObjectName(QStringLiteral("SettingsTriggerColor"));
    SettingsTriggerColor->setReadOnly(true);
    SettingsTriggerColor->setAlignment(Qt::AlignCenter);
    ColorSelect = NamedPushButton("ColorSelect", QStringLiteral("\u2026"));
    // Narrow, so that the colour's text beside it shows whole.
    ColorSelect->setFixedWidth(ColorSelect->fontMetrics().horizontalAdvance(ColorSelect->text()) + 16);
    ColorSettingsRefresh = NamedPushButton("ColorSettingsRefresh", QStringLiteral("Refresh"));
    TriggerPixelPaintBox = new ColourRangeSwatch(target_.platform().screen);
    TriggerPixelPaintBox->setObjectName(QStringLiteral("TriggerPixelPaintBox"));
    TriggerPixelPaintBox->setMinimumHeight(16);
    TriggerColorNeg = NamedSpinBox("TriggerColorNeg", -255, 0);
    TriggerColorPos = NamedSpinBox("TriggerColorPos", 0, 255);

    auto* box = new QGroupBox(QStringLiteral("Trigger Pixel"));
    box->setObjectName(QStringLiteral("SettingsTriggerGroupBox"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("X : ")), 0, 0);
    grid->addWidget(ColorSettingsXEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y : ")), 1, 0);
    grid->addWidget(ColorSettingsYEdit, 1, 1);
    grid->addWidget(ColorSettingsNot, 2, 1);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(SettingsTriggerColor, 1);
    colourRow->addWidget(ColorSelect);
    grid->addLayout(colourRow, 3, 0, 1, 2);
    grid->addWidget(ColorSettingsRefresh, 4, 0, 1, 2);
    grid->addWidget(TriggerPixelPaintBox, 5, 0, 1, 2);
    auto* offsets = new QHBoxLayout;
    offsets->addWidget(TriggerColorNeg);
    offsets->addWidget(TriggerColorPos);
    grid->addLayout(offsets, 6, 0, 1, 2);
    auto* column = new QVBoxLayout;
    column->addWidget(box);
    column->addStretch();
    return column;
}

QLayout* TTweakDialog::buildTestingBox() {
    TestingDetect =
        NamedCheckBox("TestingDetect", QStringLiteral(" Show Preview Detection Indicator "), true);
    TestingPressKey = NamedCheckBox("TestingPressKey", QStringLiteral(" Press Key "));
    TestingPressKeyShift = NamedCheckBox("TestingPressKeyShift", QStringLiteral("Shift"));
    TestingPressKeyCtrl = NamedCheckBox("TestingPressKeyCtrl", QStringLiteral("Ctrl"));
    TestingPressKeyAlt = NamedCheckBox("TestingPressKeyAlt", QStringLiteral("Alt"));
    TestingPressKeyKey = new QLineEdit;
    TestingPressKeyKey->setObjectName(QStringLiteral("TestingPressKeyKey"));
    TestingPressKeyKey->setMaxLength(1);
    TestingPressKeyKey->setFixedWidth(28);
    TestingPressKeyCast = NamedSpinBox("TestingPressKeyCast", 0, 99999);
    TestingPressKeyCast->setValue(100);
    TestingPressKeyPressedKeysLabel = new QLabel;
    TestingPressKeyPressedKeysLabel->setObjectName(QStringLiteral("TestingPressKeyPressedKeysLabel"));
    TestingPressKeyPressedKeysLabel->setMinimumWidth(120);

    auto* box = new QGroupBox(QStringLiteral(" Testing "));
    box->setObjectName(QStringLiteral("TestingGroupBox"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(TestingDetect, 0, 0, 1, 4);
    grid->addWidget(TestingPressKey, 1, 0);
    grid->addWidget(TestingPressKeyShift, 1, 1);
    grid->addWidget(TestingPressKeyCtrl, 1, 2);
    grid->addWidget(TestingPressKeyAlt, 1, 3);
    auto* keyLabel = new QLabel(QStringLiteral("Key : "));
    auto* castLabel = new QLabel(QStringLiteral("Cast Time : "));
    auto* pressedLabel = new QLabel(QStringLiteral("Pressed : "));
    grid->addWidget(keyLabel, 2, 0);
    grid->addWidget(TestingPressKeyKey, 2, 1);
    grid->addWidget(castLabel, 2, 2);
    grid->addWidget(TestingPressKeyCast, 2, 3);
    grid->addWidget(pressedLabel, 3, 0);
    grid->addWidget(TestingPressKeyPressedKeysLabel, 3, 1, 1, 3);
    keyTestControls_ = {keyLabel,
                        TestingPressKeyShift,
                        TestingPressKeyCtrl,
                        TestingPressKeyAlt,
                        TestingPressKeyKey,
                        castLabel,
                        TestingPressKeyCast,
                        pressedLabel,
                        TestingPressKeyPressedKeysLabel};
    auto* column = new QVBoxLayout;
    column->addWidget(box);
    return column;
}

void TTweakDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (ownerStayOnTop_) SetStayOnTop(this, true);
}

bool TTweakDialog::eventFilter(QObject* watched, QEvent* event) {
    // The colour picker must be able to come above the tester.
    if (watched == ColorSelect && event->type() == QEvent::MouseButtonPress) SetStayOnTop(this, false);
    return QDialog::eventFilter(watched, event);
}

TargetPreview* TTweakDialog::preview() const {
    return area_->PreviewPaintBox;
}

Rect TTweakDialog::area() const {
    return area_->area();
}

Point TTweakDialog::hotSpot() const {
    return Point{ColorSettingsXEdit->value(), ColorSettingsYEdit->value()};
}

TColorData TTweakDialog::result() const {
    TColorData pixel = pixel_;
    pixel.isNot = ColorSettingsNot->isChecked();
    pixel.x = ColorSettingsXEdit->value();
    pixel.y = ColorSettingsYEdit->value();
    pixel.colorRangeNeg = TriggerColorNeg->value();
    pixel.colorRangePos = TriggerColorPos->value();
    pixel.wizardRect = area();
    return pixel;
}

void TTweakDialog::showColour(TColor colour) {
    pixel_.color = colour;
    Screen& screen = target_.platform().screen;
    const Rgb rgb = ColourToRgb(colour, screen);
    SettingsTriggerColor->setText(QString::fromStdString(ColourToHexText(colour, screen)));
    SettingsTriggerColor->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                            .arg(ToQColor(rgb).name(), ToQColor(HexTextColour(rgb)).name()));
    TriggerPixelPaintBox->showRange(colour, TriggerColorNeg->value(), TriggerColorPos->value());
}

void TTweakDialog::updateCrosshair() {
    const Rect current = area();
    const Point spot = hotSpot();
    area_->PreviewPaintBox->setCrosshair(QPoint(spot.x - current.left, spot.y - current.top));
}

void TTweakDialog::ColorSettingsRefreshClick() {
    refreshColour(target_.locate());
}

void TTweakDialog::refreshColour(const FoundTarget& found) {
    const Point spot = hotSpot();
    if (PreviewRealTime->isChecked()) {
        // Without the target there is no colour to record.
        if (const Rgb colour = found.readPixel(spot); colour != kUnreadablePixel) showColour(colour);
        return;
    }
    const Rect current = area();
    const QImage& snapshot = area_->PreviewPaintBox->image();
    const QPoint inside(spot.x - current.left, spot.y - current.top);
    showColour(snapshot.valid(inside) ? ToRgb(snapshot.pixelColor(inside)) : 0);
}

void TTweakDialog::PreviewRefreshClick() {
    const Rect current = area();
    if (current.isEmpty() || inPreviewTimer_) return;
    inPreviewTimer_ = true;
    const QImage image = CaptureClientArea(target_.locate(), current, buffer_);
    if (!image.isNull()) area_->PreviewPaintBox->setImage(image);
    inPreviewTimer_ = false;
}

void TTweakDialog::PreviewTimerTimer() {
    PreviewRefreshClick();
}

void TTweakDialog::realTimeClicked() {
    const bool realTime = PreviewRealTime->isChecked();
    PreviewRefresh->setEnabled(!realTime);
    for (QWidget* control : area_->posSizeControls) control->setEnabled(realTime);
}

void TTweakDialog::pressKeyClicked() {
    for (QWidget* control : keyTestControls_) control->setEnabled(TestingPressKey->isChecked());
}

void TTweakDialog::detectClicked() {
    if (TestingDetect->isChecked()) {
        DetectTimer->start();
    } else {
        DetectTimer->stop();
        area_->PreviewPaintBox->setIndicator(kNotDetectedColour);
    }
}

void TTweakDialog::XYTimerTimer() {
    if (inColorSettingsTimer_) return;
    const std::optional<CtrlPointing> pointing =
        ReadCtrlPointing(target_.platform().input, *this, area_->PreviewPaintBox);
    if (!pointing) return;
    inColorSettingsTimer_ = true;
    // One lookup serves the point and its colour.
    const FoundTarget found = target_.locate();
    if (const std::optional<Point> client = PointedClientPoint(found, *pointing, area())) {
        loading_ = true;
        ColorSettingsXEdit->setValue(client->x);
        ColorSettingsYEdit->setValue(client->y);
        loading_ = false;
        updateCrosshair();
        refreshColour(found);
    }
    inColorSettingsTimer_ = false;
}

void TTweakDialog::PosTimerTimer() {
    area_->followAlt(target_);
}

void TTweakDialog::DetectTimerTimer() {
    if (inDetectTimer_ || !TestingDetect->isChecked()) return;
    inDetectTimer_ = true;
    Screen& screen = target_.platform().screen;
    const Rgb seen = target_.readPixel(hotSpot());
    TSharedGlobal_RGBInfo low{};
    TSharedGlobal_RGBInfo high{};
    const bool matched = ColourInRange(seen, pixel_.color, TriggerColorNeg->value(), TriggerColorPos->value(),
                                       low, high, screen);
    detected_ = matched != ColorSettingsNot->isChecked();
    area_->PreviewPaintBox->setIndicator(detected_ ? kDetectedColour : kNotDetectedColour);
    const QString key = TestingPressKeyKey->text();
    if (detected_ && TestingPressKey->isChecked() && !key.isEmpty()) {
        const int virtualKey = target_.platform().input.virtualKeyForChar(key.front().unicode());
        presser_->PressTestKey(virtualKey < 0 ? virtualKey : virtualKey & 0xFF,
                               TestingPressKeyShift->isChecked(), TestingPressKeyCtrl->isChecked(),
                               TestingPressKeyAlt->isChecked());
        recordPressed(key);
        if (!presser_->aborted())
            presser_->WaitProcessingMessages(static_cast<std::uint32_t>(TestingPressKeyCast->value()));
    }
    area_->PreviewPaintBox->update();
    inDetectTimer_ = false;
}

void TTweakDialog::recordPressed(const QString& key) {
    QLabel* label = TestingPressKeyPressedKeysLabel;
    QString text = label->text();
    text = text.isEmpty() ? key : text + QLatin1Char(',') + key;
    // A full label starts again.
    if (label->fontMetrics().horizontalAdvance(text) > label->width()) text = key;
    label->setText(text);
}

void TTweakDialog::done(int result) {
    presser_->Abort();
    for (QTimer* timer : {PreviewTimer, XYTimer, DetectTimer, PosTimer}) timer->stop();
    QDialog::done(result);
}

}  // namespace quill::gui
