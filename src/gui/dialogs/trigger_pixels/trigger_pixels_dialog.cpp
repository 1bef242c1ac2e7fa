#include "gui/dialogs/trigger_pixels/trigger_pixels_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/colour_expression_text.h"
#include "conditions/manual_expression_check.h"
#include "conditions/trigger_clipboard.h"
#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/dialogs/trigger_pixels/colour_range_editor.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_columns.h"
#include "gui/dialogs/trigger_pixels/trigger_pixels_model.h"
#include "gui/dialogs/trigger_pixels/trigger_tester_dialog.h"
#include "gui/grids/grid_cell_painter.h"
#include "gui/grids/grid_delegate.h"
#include "gui/grids/grid_editing.h"
#include "gui/grids/grid_editors.h"
#include "gui/grids/grid_header_buttons.h"
#include "gui/grids/grid_view.h"
#include "gui/grids/group_trigger_pixels.h"
#include "gui/pointing/ctrl_pointing.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"
#include "hotkeys/hot_key_registration.h"

namespace quill::gui {
namespace {

constexpr int kPollInterval = 50;
constexpr int kClientWidth = 522;
constexpr int kClientHeight = 288;
constexpr int kPlaceGap = 8;
constexpr int kPlaceLift = 16;
// The caption line's buttons: as high as the line, after the caption and at the right end.
constexpr int kCaptionButtonHeight = 16;
constexpr int kCaptionIndent = 10;
constexpr int kCaptionGap = 8;

QToolButton* rowButton(QWidget* parent, const char* name, const QString& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* captionButton(QWidget* box, const char* name, const QString& text) {
    auto* button = MakeHeaderButton(box, name, text, u"");
    button->setFixedSize(text.size() > 1 ? 40 : kHeaderButtonSize, kCaptionButtonHeight);
    return button;
}

}  // namespace

TriggerPixelsValue ReadTriggerPixelsValue(const TSettingsIO_UserProfile& group,
                                          const TSettingsIO_Quillane& settings) {
    return TriggerPixelsValue{ReadGroupTriggerPixels(group), group.ColorExpressionManual(),
                              group.ColorExpressionManualUse(), settings.StayOnTopColorExpr()};
}

TColorExprDialog::TColorExprDialog(QWidget* owner, const QRect& buttonRect, int profileIndex,
                                   ColorExprDeps deps)
    : TColorExprDialog(owner, buttonRect,
                       ReadTriggerPixelsValue(deps.configuration.Profile(profileIndex), deps.settings),
                       deps) {}

TColorExprDialog::TColorExprDialog(QWidget* owner, const QRect& buttonRect, TriggerPixelsValue value,
                                   ColorExprDeps deps)
    : QDialog(owner),
      deps_(deps),
      target_(deps.platform, deps.configuration.SendToName(), deps.configuration.SendToInstNo()),
      colorData_(std::move(value.pixels)),
      editing_(std::make_unique<GridEditing>()),
      stayOnTop_(value.stayOnTop) {
    setObjectName(QStringLiteral("ColorExprDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Trigger Pixel(s)"));

    buildControls(value);
    connectControls();
    place(owner, buttonRect);
    SetStayOnTop(this, stayOnTop_);
    registerRefreshHotKey();
    Timer->start();
}

void TColorExprDialog::buildControls(const TriggerPixelsValue& value) {
    auto* info = new QLabel(QStringLiteral(
        "Move the mouse pointer to the required position in-game then press and release the Ctrl key to "
        "record the X and Y coordinates and Colour of the Trigger Pixel. If necessary, refresh the Colour "
        "using the Refresh button or Shift-R."));
    info->setObjectName(QStringLiteral("Label4"));
    info->setWordWrap(true);

    auto* box = new QGroupBox(QStringLiteral("Expression"));
    box->setObjectName(QStringLiteral("ColorsGroupBox"));
    ColorAdd = captionButton(box, "ColorAdd", QStringLiteral("+"));
    ColorDelete = captionButton(box, "ColorDelete", QStringLiteral("\u2212"));
    ColorCopy = captionButton(box, "ColorCopy", QStringLiteral("Copy"));
    ColorPaste = captionButton(box, "ColorPaste", QStringLiteral("Paste"));

    model_ = new TriggerPixelsModel(deps_.configuration, colorData_, deps_.platform.screen);
    ColorsGrid = new GridView(*model_, *editing_, TriggerColSizes);
    ColorsGrid->setObjectName(QStringLiteral("ColorsGrid"));
    model_->setParent(ColorsGrid);
    ColorsScrollBar = new QScrollBar(Qt::Vertical);
    ColorsScrollBar->setObjectName(QStringLiteral("ColorsScrollBar"));
    GridEditorHooks hooks;
    hooks.colorRangeEditor = [this](QWidget* parent, int row) -> QWidget* {
        auto* editor = new ColourRangeEditor(*model_, model_->index(row, kTriggerColColour),
                                             deps_.platform.screen, parent);
        if (deps_.settings.ShowQuillHints()) {
            SetControlHint(editor->negativeEdit(), u"NegColourRangeAdv");
            SetControlHint(editor->positiveEdit(), u"PosColourRangeAdv");
        }
        return editor;
    };
    hooks.editsAlignedAsColumns = true;
    ColorsGrid->setItemDelegate(new GridDelegate(*ColorsGrid, deps_.platform.screen, std::move(hooks)));
    ColorsGrid->attachScrollBar(ColorsScrollBar);

    InPlaceButtonsPanel = new QWidget(ColorsGrid->viewport());
    InPlaceButtonsPanel->setObjectName(QStringLiteral("InPlaceButtonsPanel"));
    TweakButton = rowButton(InPlaceButtonsPanel, "TweakButton", QStringLiteral("\u2699"));
    RefreshButton = rowButton(InPlaceButtonsPanel, "RefreshButton", QStringLiteral("\u21BB"));
    auto* panelLayout = new QHBoxLayout(InPlaceButtonsPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(TweakButton);
    panelLayout->addWidget(RefreshButton);
    InPlaceButtonsPanel->hide();

    ManualExprCheckBox = new QCheckBox(QStringLiteral(" Use Manual Expression : "));
    ManualExprCheckBox->setObjectName(QStringLiteral("ManualExprCheckBox"));
    ManualExprEdit = new QLineEdit;
    ManualExprEdit->setObjectName(QStringLiteral("ManualExprEdit"));
    SetEditorColours(ManualExprEdit, kGridCellColour);
    ManualEgExprLabel = new QLabel(QStringLiteral("e.g. ((A and B) or not C) and D"));
    ManualEgExprLabel->setObjectName(QStringLiteral("ManualEgExprLabel"));

    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    gridRow->addWidget(ColorsGrid, 1);
    gridRow->addWidget(ColorsScrollBar);
    auto* manualRow = new QHBoxLayout;
    manualRow->addWidget(ManualExprCheckBox);
    manualRow->addWidget(ManualExprEdit, 1);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 2, 6, 4);
    boxLayout->setSpacing(3);
    boxLayout->addLayout(gridRow, 1);
    boxLayout->addLayout(manualRow);
    boxLayout->addWidget(ManualEgExprLabel, 0, Qt::AlignRight);

    const StayOnTopRow buttons = MakeStayOnTopRow(this, stayOnTop_, false);
    StayOnTop = buttons.stayOnTop;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(info);
    layout->addWidget(box, 1);
    layout->addLayout(buttons.layout);
    UseCompactLayout(this);
    // The box's buttons sit on its caption line, placed as the box takes its size.
    box->installEventFilter(this);
    setFixedSize(kClientWidth, kClientHeight);

    ColorPaste->setEnabled(deps_.clipboard.Filled());
    ColorDelete->setEnabled(colorData_.size() >= 2);
    ManualExprEdit->setText(QString::fromStdString(value.manualText));
    ManualExprCheckBox->setChecked(value.manualUse);
    ManualExprEdit->setEnabled(value.manualUse);
    ManualEgExprLabel->setEnabled(value.manualUse);

    if (deps_.settings.ShowQuillHints()) {
        SetControlHint(ColorCopy, u"CopyTrigger");
        SetControlHint(ColorPaste, u"PasteTrigger");
        SetControlHint(TweakButton, u"TriggerAdvanced");
        SetControlHint(RefreshButton, u"TriggerRefresh");
        SetControlHint(ManualExprCheckBox, u"TriggerUseManual");
        SetControlHint(ManualExprEdit, u"TriggerManualExpression");
        SetControlHint(StayOnTop, u"TriggerStayOnTop");
    }

    Timer = new QTimer(this);
    Timer->setInterval(kPollInterval);
}

void TColorExprDialog::connectControls() {
    connect(ColorAdd, &QToolButton::clicked, this, &TColorExprDialog::ColorAddClick);
    connect(ColorDelete, &QToolButton::clicked, this, &TColorExprDialog::ColorDeleteClick);
    connect(ColorCopy, &QToolButton::clicked, this, &TColorExprDialog::ColorCopyClick);
    connect(ColorPaste, &QToolButton::clicked, this, &TColorExprDialog::ColorPasteClick);
    connect(TweakButton, &QToolButton::clicked, this, &TColorExprDialog::TweakButtonClick);
    connect(RefreshButton, &QToolButton::clicked, this, &TColorExprDialog::RefreshColour);
    connect(ColorsGrid, &GridView::insertRequested, this, &TColorExprDialog::ColorAddClick);
    connect(ColorsGrid, &GridView::deleteRequested, this, [this] {
        if (colorData_.size() >= 2) ColorDeleteClick();
    });
    connect(ColorsGrid, &GridView::rowMoveRequested, this, &TColorExprDialog::rowMoved);
    connect(ColorsGrid, &GridView::currentRowChanged, this, [this] { placeButtonsPanel(); });
    connect(ColorsGrid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { placeButtonsPanel(); });
    ColorsGrid->viewport()->installEventFilter(this);
    connect(model_, &TriggerPixelsModel::editorWrote, this, [this](int row, int field) {
        if (field == tpfX || field == tpfY) {
            if (row == currentRow()) RefreshColour();
        }
    });
    connect(model_, &TriggerPixelsModel::pixelFieldWritten, this, [this](int /*row*/, int field) {
        if (field == tpfAnd || field == tpfOr || field == tpfNot) rebuildManualText();
    });
    connect(ManualExprCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        ManualExprEdit->setEnabled(on);
        ManualEgExprLabel->setEnabled(on);
    });
    connect(Timer, &QTimer::timeout, this, &TColorExprDialog::TimerTimer);
}

TColorExprDialog::~TColorExprDialog() {
    Timer->stop();
    unregisterRefreshHotKey();
    // The editors reach the model; they go first.
    editing_->end();
}

void TColorExprDialog::place(QWidget* owner, const QRect& buttonRect) {
    if (!owner) {
        CentreOnWindow(this, nullptr);
        return;
    }
    const QRect frame = owner->frameGeometry();
    const QRect work = WorkAreaOf(owner);
    // The window's height, its frame with it.
    const int outerHeight = height() + ExpectedFrameMargins(this).top() + ExpectedFrameMargins(this).bottom();
    int top = owner->mapToGlobal(buttonRect.bottomLeft()).y() + 1 + kPlaceGap;
    if (top + outerHeight > work.bottom() + 1) top -= outerHeight + kGridRowHeight + kPlaceLift;
    move(frame.left() + (frame.width() - width()) / 2, top);
}

std::string TColorExprDialog::EncodeColorData() const {
    return quill::EncodeColorData(colorData_);
}

TriggerPixelsValue TColorExprDialog::value() const {
    return TriggerPixelsValue{colorData_, ManualExprEdit->text().toStdString(),
                              ManualExprCheckBox->isChecked(), StayOnTop->isChecked()};
}

void TColorExprDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    StayOnTop->setChecked(stayOnTop_);
    if (!ManualExprCheckBox->isChecked()) rebuildManualText();
    QMetaObject::invokeMethod(
        this,
        [this] {
            ColorsGrid->viewport()->update();
            ColorsGrid->selectCell(0, kTriggerColButtons);
            placeButtonsPanel();
        },
        Qt::QueuedConnection);
}

bool TColorExprDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ColorsGrid->viewport() && event->type() == QEvent::Resize) placeButtonsPanel();
    if (watched == ColorAdd->parentWidget() && event->type() == QEvent::Resize) placeCaptionButtons();
    return QDialog::eventFilter(watched, event);
}

void TColorExprDialog::placeCaptionButtons() {
    auto* box = static_cast<QGroupBox*>(ColorAdd->parentWidget());
    // Add and Delete after the caption, Copy and Paste at the right end.
    int left = kCaptionIndent + box->fontMetrics().horizontalAdvance(box->title()) + kCaptionGap;
    for (QToolButton* button : {ColorAdd, ColorDelete}) {
        button->move(left, 0);
        left += button->width() + kCaptionGap / 2;
    }
    int right = box->width() - kCaptionIndent;
    for (QToolButton* button : {ColorPaste, ColorCopy}) {
        right -= button->width();
        button->move(right, 0);
        right -= kCaptionGap / 2;
    }
    for (QToolButton* button : {ColorAdd, ColorDelete, ColorCopy, ColorPaste}) button->raise();
}

int TColorExprDialog::currentRow() const {
    const QModelIndex current = ColorsGrid->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(colorData_.size())) return -1;
    return current.row();
}

void TColorExprDialog::registerRefreshHotKey() {
    HotKeyWarnings report;
    deps_.hotKeyRegistered.RegisterHotKeyItem(this, true, false, &report, kRefreshHotKeyId, "R", false);
    // A refusal is told once; the dialog works on without the hot key.
    if (report.empty() || hotKeyReported_) return;
    hotKeyReported_ = true;
    for (const std::string& warning : report) {
        deps_.prompter.messageDialog(parentWidget(), QString::fromStdString(warning), MessageKind::Warning,
                                     static_cast<int>(MessageButton::Ok));
    }
}

void TColorExprDialog::unregisterRefreshHotKey() {
    if (deps_.hotKeyRegistered.IsRegistered(kRefreshHotKeyId))
        deps_.hotKeyRegistered.UnregisterHotKeyItem(this, "R", kRefreshHotKeyId, nullptr);
}

void TColorExprDialog::hotKeyPressed(int id) {
    if (id != kRefreshHotKeyId) return;
    RefreshColour();
    deps_.platform.sound.beep();
}

void TColorExprDialog::TimerTimer() {
    if (inTimer_) return;
    inTimer_ = true;
    const int row = currentRow();
    const std::optional<CtrlPointing> pointing =
        row >= 0 ? ReadCtrlPointing(target_.platform().input, *this) : std::nullopt;
    if (pointing) {
        if (const std::optional<Point> client = target_.screenToClient(pointing->screen)) {
            model_->writePixelField(row, tpfX, client->x);
            model_->writePixelField(row, tpfY, client->y);
            if (auto* edit = qobject_cast<InPlaceLineEdit*>(ColorsGrid->inPlaceEditor())) {
                const int column = ColorsGrid->inPlaceEditorIndex().column();
                if (column == kTriggerColX || column == kTriggerColY)
                    edit->load(QString::number(column == kTriggerColX ? client->x : client->y));
            }
            RefreshColour();
        }
    }
    inTimer_ = false;
}

void TColorExprDialog::RefreshColour() {
    const int row = currentRow();
    if (row < 0) return;
    const TColorData& pixel = colorData_[static_cast<std::size_t>(row)];
    const Rgb colour = target_.readPixel(Point{pixel.x, pixel.y});
    // Without the target there is no colour to record.
    if (colour == kUnreadablePixel) return;
    model_->writePixelField(row, tpfColor, static_cast<int>(colour));
    reloadRangeEditor();
}

void TColorExprDialog::reloadRangeEditor() {
    if (auto* editor = qobject_cast<ColourRangeEditor*>(ColorsGrid->inPlaceEditor())) editor->reload();
}

void TColorExprDialog::pixelsChanged(int selectRow) {
    const int column = ColorsGrid->currentColumnOrLast();
    model_->refresh();
    ColorDelete->setEnabled(colorData_.size() >= 2);
    ColorsGrid->selectCell(selectRow, column);
    ColorsGrid->syncScrollBar();
    placeButtonsPanel();
    rebuildManualText();
}

void TColorExprDialog::ColorAddClick() {
    addSucceeded_ = false;
    if (colorData_.size() >= static_cast<std::size_t>(kMaxTriggerPixels)) {
        deps_.prompter.messageDialog(this, QStringLiteral("Max. colours reached."), MessageKind::Warning,
                                     static_cast<int>(MessageButton::Ok));
        return;
    }
    colorData_.emplace_back(true, false, false, 0, 0, 0, 0, 0, 0, Rect{});
    pixelsChanged(static_cast<int>(colorData_.size()) - 1);
    // Until the user records a position, the colour at (0, 0).
    const int row = static_cast<int>(colorData_.size()) - 1;
    if (const Rgb colour = target_.readPixel(Point{0, 0}); colour != kUnreadablePixel)
        model_->writePixelField(row, tpfColor, static_cast<int>(colour));
    addSucceeded_ = true;
}

void TColorExprDialog::ColorDeleteClick() {
    const int row = currentRow();
    if (row < 0 || colorData_.size() < 2) return;
    const QString question =
        QStringLiteral("Delete Colour \"%1\". Are You Sure ?").arg(QChar::fromLatin1(PixelLetter(row)));
    const MessageButton answer = deps_.prompter.messageDialog(
        this, question, MessageKind::Confirmation,
        static_cast<int>(MessageButton::Yes) | static_cast<int>(MessageButton::No), MessageButton::No);
    if (answer != MessageButton::Yes) return;
    editing_->end();
    colorData_.erase(colorData_.begin() + row);
    if (row == 0) {
        colorData_.front().isAnd = false;
        colorData_.front().isOr = false;
    }
    // Told at once, also when the dialog is cancelled later.
    deps_.configuration.SetModified(true);
    pixelsChanged(std::min(row, static_cast<int>(colorData_.size()) - 1));
}

void TColorExprDialog::rowMoved(int from, int to) {
    model_->moveItem(from, to);
    if (from == 0 || to == 0) {
        colorData_.front().isAnd = false;
        colorData_.front().isOr = false;
        editing_->end();
        model_->repaintAll();
    }
    ColorsGrid->syncScrollBar();
    placeButtonsPanel();
    rebuildManualText();
}

void TColorExprDialog::ColorCopyClick() {
    const int row = currentRow();
    if (row < 0) return;
    deps_.clipboard.Copy(colorData_[static_cast<std::size_t>(row)]);
    ColorPaste->setEnabled(true);
}

void TColorExprDialog::ColorPasteClick() {
    if (!deps_.clipboard.Filled()) return;
    ColorAddClick();
    if (!addSucceeded_) return;
    const TColorData& copy = deps_.clipboard.Pixel();
    const int row = static_cast<int>(colorData_.size()) - 1;
    // Through the field writer, so that And and Or stay exclusive.
    model_->writePixelField(row, tpfAnd, copy.isAnd);
    model_->writePixelField(row, tpfOr, copy.isOr);
    model_->writePixelField(row, tpfNot, copy.isNot);
    model_->writePixelField(row, tpfX, copy.x);
    model_->writePixelField(row, tpfY, copy.y);
    model_->writePixelField(row, tpfColor, static_cast<int>(copy.color));
    model_->writePixelField(row, tpfRangeNeg, copy.colorRangeNeg);
    model_->writePixelField(row, tpfRangePos, copy.colorRangePos);
    model_->writePixelField(row, tpfRadius, copy.radius);
    colorData_[static_cast<std::size_t>(row)].wizardRect = copy.wizardRect;
    // An editor opened on the new row before the paste shows the pasted values.
    editing_->end();
    ColorsGrid->beginInPlaceEdit();
}

void TColorExprDialog::TweakButtonClick() {
    const int row = currentRow();
    if (row < 0) return;
    Timer->stop();
    unregisterRefreshHotKey();
    TTweakDialog tester(this, target_, deps_.settings, colorData_[static_cast<std::size_t>(row)], stayOnTop_);
    if (tester.exec() == QDialog::Accepted && row < static_cast<int>(colorData_.size())) {
        const TColorData result = tester.result();
        model_->writePixelField(row, tpfNot, result.isNot);
        model_->writePixelField(row, tpfX, result.x);
        model_->writePixelField(row, tpfY, result.y);
        model_->writePixelField(row, tpfColor, static_cast<int>(result.color));
        model_->writePixelField(row, tpfRangeNeg, result.colorRangeNeg);
        model_->writePixelField(row, tpfRangePos, result.colorRangePos);
        colorData_[static_cast<std::size_t>(row)].wizardRect = result.wizardRect;
        reloadRangeEditor();
        rebuildManualText();
    }
    registerRefreshHotKey();
    Timer->start();
}

void TColorExprDialog::rebuildManualText() {
    if (!ManualExprCheckBox->isChecked())
        ManualExprEdit->setText(QString::fromStdString(BuildColourExpression(colorData_)));
}

void TColorExprDialog::placeButtonsPanel() {
    const int row = currentRow();
    if (row < 0) {
        InPlaceButtonsPanel->hide();
        return;
    }
    const QRect cell = CellArea(ColorsGrid->visualRect(model_->index(row, kTriggerColButtons)));
    if (cell.isEmpty()) {
        InPlaceButtonsPanel->hide();
        return;
    }
    InPlaceButtonsPanel->setGeometry(cell);
    InPlaceButtonsPanel->show();
    InPlaceButtonsPanel->raise();
}

bool TColorExprDialog::canClose() {
    if (ManualExprCheckBox->isChecked()) {
        const std::string problem =
            CheckManualExpression(ManualExprEdit->text().toStdString(), colorData_.size());
        if (problem.empty()) return true;
        ShowMessageAndFocus(deps_.prompter, this, QString::fromStdString(problem), MessageKind::Warning,
                            ManualExprEdit);
        return false;
    }
    for (std::size_t i = 1; i < colorData_.size(); ++i) {
        if (colorData_[i].isAnd || colorData_[i].isOr) continue;
        ColorsGrid->selectCell(static_cast<int>(i), kTriggerColAnd);
        deps_.prompter.messageDialog(
            this, QStringLiteral("Missing \"And\" or \"Or\" in expression. Please select one."),
            MessageKind::Information, static_cast<int>(MessageButton::Ok));
        return false;
    }
    return true;
}

void TColorExprDialog::done(int result) {
    if (result == QDialog::Accepted && !canClose()) return;
    Timer->stop();
    editing_->end();
    QDialog::done(result);
}

}  // namespace quill::gui
