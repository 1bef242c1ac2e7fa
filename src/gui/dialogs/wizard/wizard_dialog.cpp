#include "gui/dialogs/wizard/wizard_dialog.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/colour.h"
#include "config/settings_io_quillane.h"
#include "gui/dialogs/wizard/wizard_entry.h"
#include "gui/grids/grid_header_buttons.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/pointing/send_to_target.h"
#include "gui/pointing/target_area_box.h"
#include "gui/pointing/target_preview.h"
#include "gui/pointing/trial_key_press.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/named_controls.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kTimerInterval = 50;
constexpr int kClientWidth = 394;
constexpr int kClientHeight = 658;
constexpr int kAreaMinimum = 8;
constexpr int kAreaMaximum = 64;
constexpr double kFirstRelHotSpotX = 38;
constexpr double kFirstRelHotSpotY = 9;
constexpr int kPreviewSize = kAreaMaximum + 8;
constexpr int kSwatchSize = 24;

// The pixel's offset in an extent at a relative place in percent; halves go to the even
// neighbour, so the pixel keeps its place in the area as the area moves or changes size.
int placeInExtent(int extent, double percent) {
    return static_cast<int>(std::nearbyint(static_cast<double>(extent) / 100.0 * percent));
}

}  // namespace

TDizaWizardDialog::TDizaWizardDialog(QWidget* placeOver, SendToTarget& target, TSettingsIO_Quillane& settings,
                                     Prompter& prompter)
    : QDialog(nullptr),
      placeOver_(placeOver),
      target_(target),
      settings_(settings),
      prompter_(prompter),
      presser_(std::make_unique<TrialKeyPresser>(target.platform().input, target.platform().clock,
                                                 [this] { return target_.find().window; })) {
    setObjectName(QStringLiteral("WizardDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral(" Group/Action Wizard"));
    stayOnTop_ = settings_.StayOnTopButtonWizard();
    buildControls(settings_.ShowQuillHints());

    UseCompactLayout(this);
    setFixedWidth(kClientWidth);
    setMinimumHeight(kClientHeight);
    resize(kClientWidth, kClientHeight);
    RestoreDialogPlace(this, placeOver_,
                       DialogPlace{settings_.ButtonWizardWidth(), settings_.ButtonWizardHeight(),
                                   settings_.ButtonWizardLeft(), settings_.ButtonWizardTop()});
    SetStayOnTop(this, stayOnTop_);
    loadSettings();
    UpdateButtonStates();

    PosTimer = new QTimer(this);
    TriggerPixelTimer = new QTimer(this);
    for (QTimer* timer : {PosTimer, TriggerPixelTimer}) timer->setInterval(kTimerInterval);
    connect(PosTimer, &QTimer::timeout, this, &TDizaWizardDialog::PosTimerTimer);
    connect(TriggerPixelTimer, &QTimer::timeout, this, &TDizaWizardDialog::TriggerPixelTimerTimer);
    PosTimer->start();
    TriggerPixelTimer->start();

    previewThread_ =
        std::make_unique<TPreviewThread>(target_, live_, [this](const QImage& image, Rgb colour) {
            postResults([&](WorkerResults& results) { results.preview = std::make_pair(image, colour); });
        });
    detectThread_ =
        std::make_unique<TDetectThread>(target_, *presser_, live_, [this](std::uint64_t id, bool detected) {
            postResults([&](WorkerResults& results) { results.detections.emplace_back(id, detected); });
        });
    previewThread_->start();
    detectThread_->start();
}

TDizaWizardDialog::~TDizaWizardDialog() {
    stopWorkers();
}

void TDizaWizardDialog::buildControls(bool showHints) {
    auto* intro = new QLabel(QStringLiteral(
        "Create one or more Groups and associated Actions that press a key when the colour of a Trigger "
        "Pixel matches the colour of its corresponding pixel in-game."));
    intro->setObjectName(QStringLiteral("InfoLabel"));
    intro->setWordWrap(true);

    AddButton = NamedPushButton("AddButton", QStringLiteral(" Add Group/Action "));
    UpdateButton = NamedPushButton("UpdateButton", QStringLiteral(" Update Group/Action "));
    connect(AddButton, &QPushButton::clicked, this, &TDizaWizardDialog::AddButtonClick);
    connect(UpdateButton, &QPushButton::clicked, this, &TDizaWizardDialog::UpdateButtonClick);
    auto* commands = new QHBoxLayout;
    commands->addWidget(AddButton);
    commands->addWidget(UpdateButton);
    commands->addStretch();

    const StayOnTopRow bottom = MakeStayOnTopRow(this, stayOnTop_);
    StayOnTop = bottom.stayOnTop;
    OkButton = bottom.ok;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(intro);
    layout->addWidget(buildSettingsBox());
    layout->addLayout(commands);
    layout->addWidget(buildButtonsBox(), 1);
    layout->addLayout(bottom.layout);

    if (!showHints) return;
    const std::pair<QWidget*, QStringView> hints[] = {
        {PosSizeTop, u"WizardTop"},           {PosSizeLeft, u"WizardLeft"},
        {PosSizeWidth, u"WizardWidth"},       {PosSizeHeight, u"WizardHeight"},
        {PreviewPaintBox, u"WizardPreview"},  {ColorSettingsXEdit, u"WizardX"},
        {ColorSettingsYEdit, u"WizardY"},     {SettingsTriggerColorLabel, u"WizardColour"},
        {AddButton, u"WizardAddGroupAction"}, {UpdateButton, u"WizardUpdateGroupAction"},
        {DeleteButton, u"WizardDelete"},      {StayOnTop, u"WizardStayOnTop"},
    };
    for (const auto& [control, key] : hints) SetControlHint(control, key);
}

QGroupBox* TDizaWizardDialog::buildSettingsBox() {
    auto* steps = new QLabel(QStringLiteral(
        "1. Move the mouse pointer to the top left of an area in-game (such as a spell/ability button or "
        "icon) then press the Alt key.\n"
        "2. Adjust the Width and Height to match the size of the area in-game.\n"
        "3. Adjust the Trigger Pixel X and Y coordinates/crosshair until a suitable colour is found "
        "(position the mouse pointer inside the Preview panel or in-game then press the Ctrl key).\n"
        "4. Click the Add or Update Group/Action button to add a Group/Action or update the selected one."));
    steps->setObjectName(QStringLiteral("SettingsInfoLabel"));
    steps->setWordWrap(true);

    area_ = std::make_unique<TargetAreaBox>(TargetAreaBox::Look{kPreviewSize, true, true}, kAreaMinimum,
                                            kAreaMaximum);
    PosSizeTop = area_->PosSizeTop;
    PosSizeLeft = area_->PosSizeLeft;
    PosSizeWidth = area_->PosSizeWidth;
    PosSizeHeight = area_->PosSizeHeight;
    PreviewPaintBox = area_->PreviewPaintBox;

    ColorSettingsXEdit = CoordinateEdit("ColorSettingsXEdit");
    ColorSettingsYEdit = CoordinateEdit("ColorSettingsYEdit");
    SettingsTriggerColorLabel = new QLabel;
    SettingsTriggerColorLabel->setObjectName(QStringLiteral("SettingsTriggerColorLabel"));
    SettingsTriggerColorLabel->setFixedHeight(kSwatchSize);
    SettingsTriggerColorLabel->setAutoFillBackground(true);
    SettingsTriggerColorLabel->setFrameShape(QFrame::Box);
    auto* trigger = new QGroupBox(QStringLiteral("Trigger Pixel"));
    trigger->setObjectName(QStringLiteral("SettingsTriggerGroupBox"));
    auto* triggerFields = new QGridLayout(trigger);
    triggerFields->setContentsMargins(4, 2, 4, 4);
    triggerFields->setVerticalSpacing(2);
    triggerFields->addWidget(new QLabel(QStringLiteral("X : ")), 0, 0);
    triggerFields->addWidget(ColorSettingsXEdit, 0, 1);
    triggerFields->addWidget(new QLabel(QStringLiteral("Y : ")), 1, 0);
    triggerFields->addWidget(ColorSettingsYEdit, 1, 1);
    triggerFields->addWidget(SettingsTriggerColorLabel, 2, 0, 1, 2);
    triggerFields->setRowStretch(3, 1);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(4);
    boxes->addWidget(area_->posSizeBox);
    boxes->addWidget(area_->previewBox);
    boxes->addWidget(trigger);

    auto* box = new QGroupBox(QStringLiteral(" Trigger Pixel Settings "));
    box->setObjectName(QStringLiteral("SettingsGroupBox"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 4, 6, 6);
    boxLayout->addWidget(steps);
    boxLayout->addLayout(boxes);

    for (QSpinBox* edit : {PosSizeLeft, PosSizeTop, PosSizeWidth, PosSizeHeight})
        connect(edit, &QSpinBox::valueChanged, this, &TDizaWizardDialog::areaChanged);
    for (QSpinBox* edit : {ColorSettingsXEdit, ColorSettingsYEdit})
        connect(edit, &QSpinBox::valueChanged, this, [this, edit] { hotSpotEdited(edit); });
    return box;
}

QGroupBox* TDizaWizardDialog::buildButtonsBox() {
    ButtonsGroupBox = new QGroupBox(QStringLiteral("Groups/Actions"));
    ButtonsGroupBox->setObjectName(QStringLiteral("ButtonsGroupBox"));
    ButtonsInfoLabel = new QLabel(QStringLiteral(
        "For each Group/Action, specify a Name (such as the name of a spell/ability) and a Key (such as "
        "a key used to perform a spell/ability)."));
    ButtonsInfoLabel->setObjectName(QStringLiteral("ButtonsInfoLabel"));
    ButtonsInfoLabel->setWordWrap(true);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("ButtonsList"));
    buttonsLayout_ = new QVBoxLayout(list);
    buttonsLayout_->setContentsMargins(0, 0, 0, 0);
    buttonsLayout_->setSpacing(0);
    buttonsLayout_->addStretch();
    ButtonsScrollBox = new QScrollArea;
    ButtonsScrollBox->setObjectName(QStringLiteral("ButtonsScrollBox"));
    ButtonsScrollBox->setWidgetResizable(true);
    ButtonsScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ButtonsScrollBox->setWidget(list);

    auto* layout = new QVBoxLayout(ButtonsGroupBox);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(ButtonsInfoLabel);
    layout->addWidget(ButtonsScrollBox, 1);

    DeleteButton = MakeHeaderButton(ButtonsGroupBox, "DeleteButton", QStringLiteral("\u2212"), u"");
    connect(DeleteButton, &QToolButton::clicked, this, &TDizaWizardDialog::DeleteButtonClick);
    return ButtonsGroupBox;
}

void TDizaWizardDialog::placeDeleteButton() {
    // On the box's caption line, after the caption.
    const int captionEnd = ButtonsGroupBox->fontMetrics().horizontalAdvance(ButtonsGroupBox->title()) + 16;
    DeleteButton->move(captionEnd, 0);
    DeleteButton->raise();
}

void TDizaWizardDialog::loadSettings() {
    const Rect stored{settings_.WizardRectLeft(), settings_.WizardRectTop(),
                      settings_.WizardRectLeft() + settings_.WizardRectWidth(),
                      settings_.WizardRectTop() + settings_.WizardRectHeight()};
    settingHotSpot_ = true;
    PosSizeWidth->setValue(kAreaMaximum);
    PosSizeHeight->setValue(kAreaMaximum);
    if (stored.isEmpty()) {
        // First use: the area at the client's corner, the pixel near the top of a typical icon.
        relHotSpotX_ = kFirstRelHotSpotX;
        relHotSpotY_ = kFirstRelHotSpotY;
        settingHotSpot_ = false;
        areaChanged();
        return;
    }
    area_->setArea(stored);
    ColorSettingsXEdit->setValue(settings_.WizardX());
    ColorSettingsYEdit->setValue(settings_.WizardY());
    settingHotSpot_ = false;
    updateRelHotSpot();
    pointingChanged();
}

Rect TDizaWizardDialog::area() const {
    return area_->area();
}

Point TDizaWizardDialog::hotSpot() const {
    return Point{ColorSettingsXEdit->value(), ColorSettingsYEdit->value()};
}

void TDizaWizardDialog::areaChanged() {
    if (settingHotSpot_) return;
    setHotSpot(Point{PosSizeLeft->value() + placeInExtent(PosSizeWidth->value(), relHotSpotX_),
                     PosSizeTop->value() + placeInExtent(PosSizeHeight->value(), relHotSpotY_)});
}

void TDizaWizardDialog::setHotSpot(Point spot) {
    settingHotSpot_ = true;
    ColorSettingsXEdit->setValue(spot.x);
    ColorSettingsYEdit->setValue(spot.y);
    settingHotSpot_ = false;
    pointingChanged();
}

void TDizaWizardDialog::hotSpotEdited(QSpinBox* edit) {
    if (settingHotSpot_) return;
    // Only the user's own change moves the pixel's place in the area.
    if (edit->hasFocus()) {
        if (edit == ColorSettingsXEdit)
            relHotSpotX_ = (edit->value() - PosSizeLeft->value()) * 100.0 / PosSizeWidth->value();
        else
            relHotSpotY_ = (edit->value() - PosSizeTop->value()) * 100.0 / PosSizeHeight->value();
    }
    pointingChanged();
}

void TDizaWizardDialog::updateRelHotSpot() {
    relHotSpotX_ = (ColorSettingsXEdit->value() - PosSizeLeft->value()) * 100.0 / PosSizeWidth->value();
    relHotSpotY_ = (ColorSettingsYEdit->value() - PosSizeTop->value()) * 100.0 / PosSizeHeight->value();
}

void TDizaWizardDialog::pointingChanged() {
    const Rect current = area();
    const Point spot = hotSpot();
    live_.setPointing(current, spot);
    PreviewPaintBox->setCrosshair(QPoint(spot.x - current.left, spot.y - current.top));
}

template <typename Add>
void TDizaWizardDialog::postResults(Add add) {
    bool post = false;
    {
        std::lock_guard lock(resultsMutex_);
        add(results_);
        post = !results_.posted;
        results_.posted = true;
    }
    // By name, so that nothing of the call is handed from thread to thread but the results
    // above, under their lock. A call still queued when the dialog goes is dropped with it.
    if (post) QMetaObject::invokeMethod(this, "takeWorkerResults", Qt::QueuedConnection);
}

void TDizaWizardDialog::takeWorkerResults() {
    WorkerResults taken;
    {
        std::lock_guard lock(resultsMutex_);
        taken = std::move(results_);
        results_ = WorkerResults{};
    }
    if (taken.preview) previewReady(taken.preview->first, taken.preview->second);
    for (const auto& [id, detected] : taken.detections) entryDetected(id, detected);
}

void TDizaWizardDialog::previewReady(const QImage& image, Rgb colour) {
    PreviewPaintBox->setImage(image);
    // The area is never empty: no image means no target.
    PreviewPaintBox->setNote(image.isNull() ? QStringLiteral("Send To window not found") : QString());
    // An unreadable pixel keeps the last colour: it is no colour an entry could record.
    if (colour == kUnreadablePixel) return;
    triggerColour_ = colour;
    QPalette palette = SettingsTriggerColorLabel->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    SettingsTriggerColorLabel->setPalette(palette);
}

void TDizaWizardDialog::entryDetected(std::uint64_t id, bool detected) {
    for (TDizaWizardDialogFrame* entry : buttonsList_) {
        if (entry->id() == id) entry->setDetected(detected);
    }
}

bool TDizaWizardDialog::workersStopped() const {
    return (!previewThread_ || previewThread_->isFinished()) &&
           (!detectThread_ || detectThread_->isFinished());
}

void TDizaWizardDialog::PosTimerTimer() {
    area_->followAlt(target_);
}

void TDizaWizardDialog::TriggerPixelTimerTimer() {
    if (inTriggerPixelTimer_) return;
    const std::optional<CtrlPointing> pointing =
        ReadCtrlPointing(target_.platform().input, *this, PreviewPaintBox);
    if (!pointing) return;
    inTriggerPixelTimer_ = true;
    if (const std::optional<Point> client = PointedClientPoint(target_.locate(), *pointing, area())) {
        setHotSpot(*client);
        updateRelHotSpot();
    }
    inTriggerPixelTimer_ = false;
}

void TDizaWizardDialog::AddButtonClick() {
    auto* entry = new TDizaWizardDialogFrame(nullptr, area(), hotSpot(), triggerColour_, nextId_++,
                                             settings_.ShowQuillHints());
    connect(entry, &TDizaWizardDialogFrame::selectRequested, this, &TDizaWizardDialog::selectEntry);
    connect(entry, &TDizaWizardDialogFrame::deselected, this, [this](TDizaWizardDialogFrame* which) {
        if (buttonSelected_ == which) buttonSelected_ = nullptr;
    });
    connect(entry, &TDizaWizardDialogFrame::changed, this, &TDizaWizardDialog::publishEntries);
    ButtonsScrollBox->setUpdatesEnabled(false);
    buttonsLayout_->insertWidget(static_cast<int>(buttonsList_.size()), entry);
    buttonsList_.push_back(entry);
    ButtonsScrollBox->setUpdatesEnabled(true);
    selectEntry(entry, true);
    QMetaObject::invokeMethod(
        this,
        [this, entry] {
            if (std::find(buttonsList_.begin(), buttonsList_.end(), entry) == buttonsList_.end()) return;
            // The new entry has its place only once the list is laid out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            ButtonsScrollBox->ensureWidgetVisible(entry, 0, 0);
        },
        Qt::QueuedConnection);
    UpdateButtonStates();
    publishEntries();
}

void TDizaWizardDialog::UpdateButtonClick() {
    if (!buttonSelected_) return;
    buttonSelected_->setPixel(area(), hotSpot(), triggerColour_);
}

void TDizaWizardDialog::DeleteButtonClick() {
    if (!buttonSelected_) return;
    if (prompter_.messageDialog(this, QStringLiteral("Delete Group/Action. Are you sure ?"),
                                MessageKind::Confirmation,
                                static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No),
                                MessageButton::No) != MessageButton::Yes)
        return;
    const auto found = std::find(buttonsList_.begin(), buttonsList_.end(), buttonSelected_);
    if (found == buttonsList_.end()) return;
    const auto index = static_cast<std::size_t>(found - buttonsList_.begin());
    TDizaWizardDialogFrame* gone = buttonSelected_;
    buttonSelected_ = nullptr;
    buttonsList_.erase(found);
    // The detect worker works on copies: once the list is published without the entry, nothing
    // of it is in use.
    publishEntries();
    delete gone;
    if (!buttonsList_.empty()) selectEntry(buttonsList_[std::min(index, buttonsList_.size() - 1)], true);
    UpdateButtonStates();
}

void TDizaWizardDialog::selectEntry(TDizaWizardDialogFrame* entry, bool setFocus) {
    for (TDizaWizardDialogFrame* other : buttonsList_) {
        if (other != entry && other->selected()) other->markSelected(false);
    }
    entry->markSelected(true);
    if (setFocus) entry->NameEdit->setFocus();
    SetButtonSelected(entry);
}

void TDizaWizardDialog::SetButtonSelected(TDizaWizardDialogFrame* entry) {
    buttonSelected_ = entry;
    if (!entry) return;
    const Rect& rect = entry->rect();
    settingHotSpot_ = true;
    area_->setArea(rect);
    ColorSettingsXEdit->setValue(entry->hotSpot().x);
    ColorSettingsYEdit->setValue(entry->hotSpot().y);
    settingHotSpot_ = false;
    updateRelHotSpot();
    pointingChanged();
}

void TDizaWizardDialog::UpdateButtonStates() {
    const bool any = !buttonsList_.empty();
    for (QWidget* control : {static_cast<QWidget*>(UpdateButton), static_cast<QWidget*>(DeleteButton),
                             static_cast<QWidget*>(ButtonsInfoLabel), static_cast<QWidget*>(OkButton)})
        control->setEnabled(any);
}

void TDizaWizardDialog::publishEntries() {
    std::vector<WizardEntryData> copies;
    copies.reserve(buttonsList_.size());
    for (const TDizaWizardDialogFrame* entry : buttonsList_) copies.push_back(entry->data());
    live_.setEntries(std::move(copies));
}

void TDizaWizardDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeDeleteButton();
}

void TDizaWizardDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeDeleteButton();
}

void TDizaWizardDialog::stopWorkers() {
    presser_->Close();
    // The detect worker first: it may be pressing a key.
    if (detectThread_) detectThread_->Terminate();
    if (previewThread_) previewThread_->Terminate();
}

void TDizaWizardDialog::FormClose(bool accepted) {
    const DialogPlace place = CurrentDialogPlace(this, placeOver_);
    settings_.SetButtonWizardWidth(place.width);
    settings_.SetButtonWizardHeight(place.height);
    settings_.SetButtonWizardLeft(place.leftOffset);
    settings_.SetButtonWizardTop(place.topOffset);
    if (!accepted) return;
    settings_.SetWizardRectTop(PosSizeTop->value());
    settings_.SetWizardRectLeft(PosSizeLeft->value());
    settings_.SetWizardRectWidth(PosSizeWidth->value());
    settings_.SetWizardRectHeight(PosSizeHeight->value());
    settings_.SetWizardX(ColorSettingsXEdit->value());
    settings_.SetWizardY(ColorSettingsYEdit->value());
}

void TDizaWizardDialog::done(int result) {
    presser_->Abort();
    for (QTimer* timer : {PosTimer, TriggerPixelTimer}) timer->stop();
    stopWorkers();
    FormClose(result == QDialog::Accepted);
    QDialog::done(result);
}

}  // namespace quill::gui
