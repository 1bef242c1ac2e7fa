#include "gui/dialogs/area_scan/area_scan_frame_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QToolButton>

#include "gui/pointing/device_pixels.h"

namespace quill::gui {
namespace {

const QColor kStripColour(0x33, 0x33, 0x33);
const QColor kFrameColour(Qt::red);

}  // namespace

TAreaScanFrameDialog::TAreaScanFrameDialog(const Rect& screenRect, const QString& description,
                                           std::function<void()> close)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      close_(std::move(close)),
      CaptionLabel(new QLabel(description)),
      CloseButton(new QToolButton) {
    setObjectName(QStringLiteral("AreaScanFrameDialog"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);

    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    QPalette captionPalette = CaptionLabel->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    CaptionLabel->setPalette(captionPalette);
    QFont small = CaptionLabel->font();
    small.setPixelSize(11);
    CaptionLabel->setFont(small);
    // The strip is cut to the rectangle's width: the caption asks for no width of its own.
    CaptionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    CaptionLabel->setMinimumWidth(0);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setText(QStringLiteral("x"));
    CloseButton->setFont(small);
    CloseButton->setFocusPolicy(Qt::NoFocus);
    CloseButton->setFixedSize(kCloseButtonHeight, kCloseButtonHeight);
    connect(CloseButton, &QToolButton::clicked, this, [this] {
        // The owner frees the frame, and this window with it.
        if (close_) close_();
    });

    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(3, 0, 0, 0);
    strip->setSpacing(2);
    strip->addWidget(CaptionLabel, 1, Qt::AlignTop);
    strip->addWidget(CloseButton, 0, Qt::AlignTop);
    strip->setAlignment(Qt::AlignTop);
    // The window is as wide as the rectangle, however narrow: the strip's least width is no limit.
    strip->setSizeConstraint(QLayout::SetNoConstraint);

    // Left and Top one pixel outside the rectangle, the title strip above it; the rectangle is
    // in the X server's pixels, the window in Qt's.
    const QRect scanned =
        FromDevicePixels(QRect(screenRect.left, screenRect.top, std::max(screenRect.width(), 0),
                               std::max(screenRect.height(), 0)),
                         nullptr);
    setGeometry(scanned.left() - 1, scanned.top() - kCloseButtonHeight - 1, scanned.width() + 2,
                scanned.height() + kCloseButtonHeight + 2);
    cutToOutline();
}

void TAreaScanFrameDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kFrameColour);
    // The strip's last row is the rectangle's top edge.
    painter.fillRect(QRect(0, 0, width(), kTitleStripHeight), kStripColour);
}

void TAreaScanFrameDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    cutToOutline();
}

void TAreaScanFrameDialog::cutToOutline() {
    // The whole window minus the rectangle: only the strip and the border remain, and clicks in
    // the rectangle go to whatever lies below.
    const QRect inner(QPoint(1, kTitleStripHeight), QPoint(width() - 2, height() - 2));
    setMask(QRegion(rect()).subtracted(QRegion(inner)));
}

QtAreaScanFrame::~QtAreaScanFrame() {
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
}

std::unique_ptr<QtAreaScanFrame> ShowAreaScanFrame(const AreaScanFrameRequest& request) {
    auto* window = new TAreaScanFrameDialog(request.screenRect, QString::fromStdString(request.description),
                                            request.close);
    window->show();
    // Shown last and raised: above the program's own stay-on-top windows.
    window->raise();
    return std::make_unique<QtAreaScanFrame>(window);
}

}  // namespace quill::gui
