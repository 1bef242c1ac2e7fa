#include "gui/dialogs/area_scan/area_scan_dialog.h"

#include <climits>
#include <optional>
#include <utility>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "common/int_parse.h"
#include "common/quill_error.h"
#include "conditions/area_scan.h"
#include "conditions/luminosity_range.h"
#include "config/message_format.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "engine/send_to_lookup.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/pointing/send_to_target.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/named_controls.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kVkB = 0x42;
constexpr int kVkT = 0x54;
constexpr int kTimerInterval = 100;
constexpr int kDesignedWidth = 315;
const QString kToleranceText = QStringLiteral("Colour Range (-       / +      ) %1 %");

// The spin box's own text field: what the user typed, before the box corrects it.
QLineEdit* textField(const QSpinBox* edit) {
    return edit->findChild<QLineEdit*>();
}

// What an edit holds as an integer; none when its text is not one.
std::optional<int> integerOf(const QSpinBox* edit) {
    return TryStrToInt(textField(edit)->text().trimmed().toStdString());
}

int integerOr0(const QSpinBox* edit) {
    return integerOf(edit).value_or(0);
}

void setInteger(QSpinBox* edit, int value) {
    // The edit shows what it is given, also beyond its range (a damaged text).
    edit->setValue(value);
    textField(edit)->setText(QString::number(value));
}

QString hexOfLowBytes(TColor colour) {
    return QStringLiteral("%1%2%3")
        .arg(colour & 0xFFu, 2, 16, QLatin1Char('0'))
        .arg((colour >> 8) & 0xFFu, 2, 16, QLatin1Char('0'))
        .arg((colour >> 16) & 0xFFu, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void paintSwatch(QLabel* swatch, Rgb rgb) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ToQColor(rgb));
    swatch->setPalette(palette);
}

// One to two hex digits; none otherwise.
std::optional<int> hexByte(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

TAreaScanDialog::TAreaScanDialog(QWidget* owner, int profileIndex, AreaScanDialogDeps deps)
    : QDialog(owner),
      deps_(std::move(deps)),
      target_(std::make_unique<SendToTarget>(deps_.platform, deps_.configuration.SendToName(),
                                             deps_.configuration.SendToInstNo())),
      profileIndex_(profileIndex) {
    setObjectName(QStringLiteral("AreaScanDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Area Scan"));

    // Create, step 1.
    hpsTimerCount_ = deps_.platform.clock.tickCount();
    stayOnTop_ = deps_.settings.StayOnTopAreaScan();

    auto* area = new QGroupBox(QStringLiteral("Area To Scan"));
    area->setObjectName(QStringLiteral("AreaGroupBox"));
    buildArea(area);
    auto* colourBox = new QGroupBox(QStringLiteral("Colour To Find"));
    colourBox->setObjectName(QStringLiteral("ColourGroupBox"));
    buildColour(colourBox);
    auto* actionOn = new QGroupBox(QStringLiteral("Action On"));
    actionOn->setObjectName(QStringLiteral("ActionOnGroupBox"));
    buildActionOn(actionOn);

    const StayOnTopRow buttons = MakeStayOnTopRow(this, stayOnTop_);
    StayOnTop = buttons.stayOnTop;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addWidget(colourBox);
    layout->addWidget(actionOn);
    layout->addLayout(buttons.layout);
    UseCompactLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(kDesignedWidth);

    // Steps 2 and 3.
    AreaScanSettings settings;
    try {
        const WindowId window = target_->find().window;
        const Rect client = deps_.platform.windows.clientRect(window).value_or(Rect{});
        settings = DecodeAreaScanData(deps_.configuration.Profile(profileIndex_).AreaScanData(),
                                      Size{client.width(), client.height()});
    } catch (const QuillError& error) {
        loadError_ = error.what();
        settings = AreaScanSettings{};
    }
    loadSettings(settings);

    // Step 4.
    if (deps_.settings.ShowQuillHints()) {
        SetControlHint(TopEdit, u"Area_ScanTop");
        SetControlHint(LeftEdit, u"Area_ScanLeft");
        SetControlHint(BottomEdit, u"Area_ScanBottom");
        SetControlHint(RightEdit, u"Area_ScanRight");
        SetControlHint(FrameCheckBox, u"Area_ShowAreaToScan");
        SetControlHint(ColorPickedEdit, u"Area_ScanColour");
        SetControlHint(ColorSelect, u"Area_ScanSpecifyColour");
        SetControlHint(ToleranceTrackBar, u"Area_Tolerance");
        SetControlHint(HPSCountLabel, u"Area_HitsPS");
        SetControlHint(findChild<QLabel*>(QStringLiteral("HPSLabel")), u"Area_HitsPS");
        SetControlHint(NotFoundRadioButton, u"Area_ColourNotFound");
        SetControlHint(FoundRadioButton, u"Area_ColourFound");
        SetControlHint(TrackCheckBox, u"Area_TrackMouse");
        SetControlHint(XOfsEdit, u"Area_OffsetX");
        SetControlHint(YOfsEdit, u"Area_OffsetY");
        SetControlHint(UseXCheckBox, u"Area_UseX");
        SetControlHint(UseYCheckBox, u"Area_UseY");
        SetControlHint(XThresholdEdit, u"Area_ThresholdX");
        SetControlHint(YThresholdEdit, u"Area_ThresholdY");
        SetControlHint(StayOnTop, u"StayOnTop");
    }

    SettingsTimer = new QTimer(this);
    SettingsTimer->setInterval(kTimerInterval);
    connect(SettingsTimer, &QTimer::timeout, this, &TAreaScanDialog::SettingsTimerTimer);
    HPSTimer = new QTimer(this);
    HPSTimer->setInterval(kTimerInterval);
    connect(HPSTimer, &QTimer::timeout, this, &TAreaScanDialog::HPSTimerTimer);
    SettingsTimer->start();
    HPSTimer->start();

    adjustSize();
    CentreOnWindow(this, owner);
}

TAreaScanDialog::~TAreaScanDialog() = default;

void TAreaScanDialog::loadSettings(const AreaScanSettings& settings) {
    setInteger(LeftEdit, settings.areaScanRect.left);
    setInteger(TopEdit, settings.areaScanRect.top);
    setInteger(RightEdit, settings.areaScanRect.right);
    setInteger(BottomEdit, settings.areaScanRect.bottom);
    FrameCheckBox->setChecked(settings.areaScanFrame == 1);
    colour_ = settings.areaScanColor;
    {
        // The slider's change refreshes the display below, once the colour is in place.
        const QSignalBlocker quiet(ToleranceTrackBar);
        ToleranceTrackBar->setValue(settings.areaScanTolerance);
    }
    (settings.areaScanNFF == 1 ? FoundRadioButton : NotFoundRadioButton)->setChecked(true);
    TrackCheckBox->setChecked(settings.areaScanTrack == 1);
    setInteger(XOfsEdit, settings.areaScanOfsX);
    setInteger(YOfsEdit, settings.areaScanOfsY);
    UseXCheckBox->setChecked(settings.areaScanUseX == 1);
    setInteger(XThresholdEdit, settings.areaScanXThreshold);
    UseYCheckBox->setChecked(settings.areaScanUseY == 1);
    setInteger(YThresholdEdit, settings.areaScanYThreshold);
    refreshColourDisplay();
    ToleranceTrackBarChange();
    NotFoundRadioButtonClick();
}

AreaScanSettings TAreaScanDialog::currentSettings() const {
    AreaScanSettings s;
    s.areaScanRect =
        Rect{integerOr0(LeftEdit), integerOr0(TopEdit), integerOr0(RightEdit), integerOr0(BottomEdit)};
    s.areaScanFrame = FrameCheckBox->isChecked() ? 1 : 0;
    s.areaScanColor = colour_;
    s.areaScanTolerance = ToleranceTrackBar->value();
    s.areaScanNFF = FoundRadioButton->isChecked() ? 1 : 0;
    s.areaScanTrack = TrackCheckBox->isChecked() ? 1 : 0;
    s.areaScanOfsX = integerOr0(XOfsEdit);
    s.areaScanOfsY = integerOr0(YOfsEdit);
    s.areaScanUseX = UseXCheckBox->isChecked() ? 1 : 0;
    s.areaScanXThreshold = integerOr0(XThresholdEdit);
    s.areaScanUseY = UseYCheckBox->isChecked() ? 1 : 0;
    s.areaScanYThreshold = integerOr0(YThresholdEdit);
    return s;
}

std::string TAreaScanDialog::EncodeAreaScanData(Size client, char decimalSeparator) const {
    return quill::EncodeAreaScanData(currentSettings(), client, decimalSeparator);
}

void TAreaScanDialog::refreshColourDisplay() {
    // The text shows the value's three low bytes as they are; the field is painted in the colour
    // the screen shows for it.
    const Rgb shown = ColourToRgb(colour_, deps_.platform.screen);
    QPalette palette = ColorPickedEdit->palette();
    palette.setColor(QPalette::Base, ToQColor(shown));
    palette.setColor(QPalette::Text, ToQColor(HexTextColour(shown)));
    ColorPickedEdit->setPalette(palette);
    ColorPickedEdit->setText(hexOfLowBytes(colour_));
    TColor rangeColour = colour_;
    const LuminosityRange range =
        GetLuminosityRange(rangeColour, ToleranceTrackBar->value(), deps_.platform.screen);
    paintSwatch(ColorMinLabel, range.low);
    paintSwatch(ColorMaxLabel, range.high);
}

void TAreaScanDialog::ColorPickedEditChange() {
    if (inColourChange_) return;
    inColourChange_ = true;
    const QString text = ColorPickedEdit->text();
    const auto red = hexByte(text.mid(0, 2));
    const auto green = hexByte(text.mid(2, 2));
    const auto blue = hexByte(text.mid(4, 2));
    if (red && green && blue) {
        colour_ = static_cast<TColor>(*red + *green * 256 + *blue * 65536);
    } else {
        ShowMessageAndFocus(deps_.prompter, this, QStringLiteral("Invalid RGB colour specified."),
                            MessageKind::Warning, nullptr);
    }
    refreshColourDisplay();
    inColourChange_ = false;
}

void TAreaScanDialog::ColorSelectClick() {
    if (!deps_.chooseColour) return;
    // The picker must come up above this dialog.
    SetStayOnTop(this, false);
    const QColor chosen = deps_.chooseColour(this, ToQColor(ColourToRgb(colour_, deps_.platform.screen)));
    if (stayOnTop_) SetStayOnTop(this, true);
    if (!chosen.isValid()) return;
    colour_ = ToRgb(chosen);
    refreshColourDisplay();
}

void TAreaScanDialog::ToleranceTrackBarChange() {
    refreshColourDisplay();
    ToleranceLabel->setText(kToleranceText.arg(ToleranceTrackBar->value()));
}

void TAreaScanDialog::NotFoundRadioButtonClick() {
    const bool found = FoundRadioButton->isChecked();
    trackRow_->setEnabled(found);
    GroupBox1->setEnabled(found);
}

ConditionContext TAreaScanDialog::context(const PlacedWindow& window) const {
    const Platform& p = deps_.platform;
    return ConditionContext{
        p.windows, p.screen, p.input, p.sound, [window] { return window; }, [](const std::string&) {}};
}

void TAreaScanDialog::SettingsTimerTimer() {
    if (inSettingsTimer_) return;
    inSettingsTimer_ = true;
    Input& input = deps_.platform.input;
    const bool alt = input.isKeyDown(kVkMenu);
    const bool top = alt && input.isKeyDown(kVkT);
    const bool bottom = alt && input.isKeyDown(kVkB);
    const std::optional<CtrlPointing> ctrl = ReadCtrlPointing(input, *this);
    if (top || bottom || ctrl) {
        // Looked up anew: the target may have been closed and opened again.
        const FoundTarget found = target_->locate();
        if (const std::optional<Point> client =
                found.screenToClient(ctrl ? ctrl->screen : input.cursorPos())) {
            if (top) {
                setInteger(LeftEdit, client->x);
                setInteger(TopEdit, client->y);
            }
            if (bottom) {
                setInteger(RightEdit, client->x);
                setInteger(BottomEdit, client->y);
            }
            // A point off the screen has no colour to record.
            const Rgb pixel = ctrl ? found.readPixel(*client) : kUnreadablePixel;
            if (pixel != kUnreadablePixel) {
                colour_ = pixel;
                refreshColourDisplay();
            }
        }
    }
    inSettingsTimer_ = false;
}

void TAreaScanDialog::HPSTimerTimer() {
    if (inHPSTimer_) return;
    inHPSTimer_ = true;
    const PlacedWindow window = target_->find();
    if (window.window != kNoWindow) {
        const Rect rect{integerOr0(LeftEdit), integerOr0(TopEdit), integerOr0(RightEdit),
                        integerOr0(BottomEdit)};
        const ConditionContext scan = context(window);
        Point hit{};
        const bool found = ScanAreaForColour(scan, colour_, ToleranceTrackBar->value(), rect, hit, image_);
        if (FoundRadioButton->isChecked()) {
            if (found) {
                ++hpsCount_;
                UpdateMotionExtents(hit, minX_, maxX_, minY_, maxY_);
                showExtents();
                if (TrackCheckBox->isChecked()) {
                    const Point client{hit.x + integerOr0(XOfsEdit) + rect.left,
                                       hit.y + integerOr0(YOfsEdit) + rect.top};
                    MoveCursorToHit(scan, window.ToScreen(deps_.platform.windows, client));
                }
            } else {
                hpsCount_ = 0;
            }
        } else {
            hpsCount_ = found ? 0 : hpsCount_ + 1;
        }
    } else {
        // No target, no hits: the count must not freeze at what it showed last.
        hpsCount_ = 0;
    }
    HPSCountLabel->setText(QString::number(hpsCount_));
    const std::uint32_t now = deps_.platform.clock.tickCount();
    if (now - hpsTimerCount_ >= 1000) {
        hpsCount_ = 0;
        hpsTimerCount_ = now;
    }
    inHPSTimer_ = false;
}

void TAreaScanDialog::showExtents() {
    RTXMinLabel->setText(QString::number(minX_));
    RTXMaxLabel->setText(QString::number(maxX_));
    RTYMinLabel->setText(QString::number(minY_));
    RTYMaxLabel->setText(QString::number(maxY_));
}

bool TAreaScanDialog::canClose() {
    const auto fail = [this](const char* format, const char* name, QSpinBox* edit) {
        const std::string text = FormatMessage(format, {std::string(name)});
        ShowMessageAndFocus(deps_.prompter, this, QString::fromStdString(text), MessageKind::Warning, edit);
        return false;
    };
    const std::pair<const char*, QSpinBox*> corners[] = {
        {"Left", LeftEdit}, {"Top", TopEdit}, {"Right", RightEdit}, {"Bottom", BottomEdit}};
    for (const auto& [name, edit] : corners)
        if (!integerOf(edit)) return fail("Invalid %s coordinate specified.", name, edit);
    if (!FoundRadioButton->isChecked()) return true;
    if (!integerOf(XOfsEdit)) return fail("Invalid %s offset specified.", "X", XOfsEdit);
    if (!integerOf(YOfsEdit)) return fail("Invalid %s offset specified.", "Y", YOfsEdit);
    if (!integerOf(XThresholdEdit)) return fail("Invalid %s threshold specified.", "X", XThresholdEdit);
    if (!integerOf(YThresholdEdit)) return fail("Invalid %s threshold specified.", "Y", YThresholdEdit);
    return true;
}

void TAreaScanDialog::done(int result) {
    if (result == QDialog::Accepted && !canClose()) return;
    SettingsTimer->stop();
    HPSTimer->stop();
    QDialog::done(result);
}

void TAreaScanDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow: the box's toggle applies the setting.
    StayOnTop->setChecked(stayOnTop_);
    SetStayOnTop(this, stayOnTop_);
}

bool TAreaScanDialog::eventFilter(QObject* watched, QEvent* event) {
    // Typed keys never change the colour field; the dialog's own keys still reach it.
    if (watched == ColorPickedEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool dialogKey = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
                               key == Qt::Key_Return || key == Qt::Key_Enter;
        return !dialogKey;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quill::gui
