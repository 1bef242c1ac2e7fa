#include "gui/dialogs/wizard/wizard_entry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "conditions/colour.h"
#include "gui/dialogs/hot_keys/hot_key_validators.h"
#include "gui/dialogs/wizard/wizard_workers.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

constexpr int kSwatchSize = 26;
constexpr int kFrameWidth = 2;
constexpr int kCastTimeMaxLength = 9;
constexpr int kDefaultCastTime = 100;

// The drop-down as wide as its widest entry, as the list draws it, + 1, beside its scroll bar.
void fitDropDown(QComboBox* combo) {
    QAbstractItemView* list = combo->view();
    int width = list->sizeHintForColumn(0) + 1 + 2 * list->frameWidth();
    if (combo->count() > combo->maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(width);
}

}  // namespace

TDizaWizardDialogFrame::TDizaWizardDialogFrame(QWidget* owner, const Rect& rect, Point hotSpot, Rgb colour,
                                               std::uint64_t id, bool showHints)
    : QFrame(owner), FRect(rect), FHotSpot(hotSpot), colour_(colour), id_(id) {
    setObjectName(QStringLiteral("WizardEntry"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    ColorLabel = new QLabel;
    ColorLabel->setObjectName(QStringLiteral("ColorLabel"));
    ColorLabel->setFixedSize(kSwatchSize, kSwatchSize);
    ColorLabel->setAutoFillBackground(true);
    ColorPanel = new QFrame;
    ColorPanel->setObjectName(QStringLiteral("ColorPanel"));
    // Their own colours, not the selection's that the entry's background takes.
    ColorLabel->setBackgroundRole(QPalette::Window);
    ColorPanel->setBackgroundRole(QPalette::Window);
    auto* panelLayout = new QHBoxLayout(ColorPanel);
    panelLayout->setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
    panelLayout->addWidget(ColorLabel);

    auto* nameLabel = new QLabel(QStringLiteral("Spell/Ability Name : "));
    NameEdit = new QLineEdit;
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    ShiftCheckBox = NamedCheckBox("ShiftCheckBox", QStringLiteral("Shift"));
    CtrlCheckBox = NamedCheckBox("CtrlCheckBox", QStringLiteral("Ctrl"));
    AltCheckBox = NamedCheckBox("AltCheckBox", QStringLiteral("Alt"));
    auto* keyLabel = new QLabel(QStringLiteral(" Key"));
    KeyEdit = new QComboBox;
    KeyEdit->setObjectName(QStringLiteral("KeyEdit"));
    KeyEdit->setEditable(true);
    KeyEdit->setInsertPolicy(QComboBox::NoInsert);
    KeyEdit->setCompleter(nullptr);
    KeyEdit->setMaxVisibleItems(20);
    // Narrow in the entry; the drop-down shows the long names whole.
    KeyEdit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    KeyEdit->setMinimumContentsLength(4);
    KeyEdit->addItems(HotKeyKeyNames());
    KeyEdit->setCurrentIndex(-1);
    KeyEdit->setEditText(QString());
    fitDropDown(KeyEdit);
    auto* castLabel = new QLabel(QStringLiteral("Cast Time"));
    CastTimeEdit = new QLineEdit(QString::number(kDefaultCastTime));
    CastTimeEdit->setObjectName(QStringLiteral("CastTimeEdit"));
    CastTimeEdit->setMaxLength(kCastTimeMaxLength);
    CastTimeEdit->setFixedWidth(CastTimeEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    CastTimeEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CastTimeEdit));

    auto* fields = new QGridLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setVerticalSpacing(1);
    fields->setHorizontalSpacing(3);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(NameEdit, 1);
    fields->addLayout(nameRow, 0, 0, 1, 5);
    // The labels stand above their controls, in the same columns.
    fields->addWidget(keyLabel, 1, 3);
    fields->addWidget(castLabel, 1, 4);
    fields->addWidget(ShiftCheckBox, 2, 0);
    fields->addWidget(CtrlCheckBox, 2, 1);
    fields->addWidget(AltCheckBox, 2, 2);
    fields->addWidget(KeyEdit, 2, 3);
    fields->addWidget(CastTimeEdit, 2, 4);
    fields->setColumnStretch(3, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);
    layout->addWidget(ColorPanel, 0, Qt::AlignVCenter);
    layout->addLayout(fields, 1);

    showColour();
    setDetected(false);

    // Clicking the entry or one of its labels selects it with the focus on the name; entering
    // one of its controls selects it and leaves the focus there.
    for (QWidget* label :
         {static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(keyLabel), static_cast<QWidget*>(castLabel),
          static_cast<QWidget*>(ColorPanel), static_cast<QWidget*>(ColorLabel)})
        label->installEventFilter(this);
    for (QWidget* control : {static_cast<QWidget*>(NameEdit), static_cast<QWidget*>(ShiftCheckBox),
                             static_cast<QWidget*>(CtrlCheckBox), static_cast<QWidget*>(AltCheckBox),
                             static_cast<QWidget*>(KeyEdit), static_cast<QWidget*>(CastTimeEdit)})
        control->installEventFilter(this);
    if (KeyEdit->lineEdit()) KeyEdit->lineEdit()->installEventFilter(this);

    connect(NameEdit, &QLineEdit::textChanged, this, &TDizaWizardDialogFrame::changed);
    connect(KeyEdit, &QComboBox::currentTextChanged, this, &TDizaWizardDialogFrame::changed);
    connect(CastTimeEdit, &QLineEdit::textChanged, this, &TDizaWizardDialogFrame::changed);
    for (QCheckBox* box : {ShiftCheckBox, CtrlCheckBox, AltCheckBox})
        connect(box, &QCheckBox::toggled, this, &TDizaWizardDialogFrame::changed);

    if (!showHints) return;
    const std::pair<QWidget*, QStringView> hints[] = {
        {NameEdit, u"WizardName"},   {ShiftCheckBox, u"WizardShift"}, {CtrlCheckBox, u"WizardCtrl"},
        {AltCheckBox, u"WizardAlt"}, {KeyEdit, u"WizardKey"},         {CastTimeEdit, u"WizardCastTime"},
    };
    for (const auto& [control, key] : hints) SetControlHint(control, key);
}

void TDizaWizardDialogFrame::setPixel(const Rect& rect, Point hotSpot, Rgb colour) {
    FRect = rect;
    FHotSpot = hotSpot;
    colour_ = colour;
    showColour();
    emit changed();
}

WizardEntryData TDizaWizardDialogFrame::data() const {
    return WizardEntryData{id_,
                           FHotSpot,
                           colour_,
                           KeyEdit->currentText().toStdString(),
                           ShiftCheckBox->isChecked(),
                           CtrlCheckBox->isChecked(),
                           AltCheckBox->isChecked(),
                           CastTimeEdit->text().toStdString()};
}

void TDizaWizardDialogFrame::showColour() {
    QPalette palette = ColorLabel->palette();
    palette.setColor(QPalette::Window, ToQColor(colour_));
    ColorLabel->setPalette(palette);
}

void TDizaWizardDialogFrame::setDetected(bool detected) {
    detected_ = detected;
    // Undetected, the frame is the entry's own background, selected or not.
    QPalette palette = ColorPanel->palette();
    palette.setColor(QPalette::Window, kWizardDetectedColour);
    ColorPanel->setPalette(palette);
    ColorPanel->setAutoFillBackground(detected);
    ColorPanel->update();
}

void TDizaWizardDialogFrame::SetSelectedState(bool selected, bool setFocus) {
    if (selected) {
        emit selectRequested(this, setFocus);
        return;
    }
    markSelected(false);
    emit deselected(this);
}

void TDizaWizardDialogFrame::markSelected(bool selected) {
    selected_ = selected;
    setBackgroundRole(selected ? QPalette::Highlight : QPalette::Window);
}

bool TDizaWizardDialogFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched) != nullptr) {
        emit selectRequested(this, true);
    } else if (event->type() == QEvent::MouseButtonPress && watched == ColorPanel) {
        emit selectRequested(this, true);
    } else if (event->type() == QEvent::FocusIn && !selected_) {
        emit selectRequested(this, false);
    }
    return QFrame::eventFilter(watched, event);
}

void TDizaWizardDialogFrame::mousePressEvent(QMouseEvent* event) {
    emit selectRequested(this, true);
    QFrame::mousePressEvent(event);
}

}  // namespace quill::gui
