#include "gui/area_scan_frame_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QToolButton>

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

    // Left and Top one pixel outside the rectangle, the title strip above it.
    const int width = std::max(screenRect.width(), 0) + 2;
    const int height = std::max(screenRect.height(), 0) + kCloseButtonHeight + 2;
    setGeometry(screenRect.left - 1, screenRect.top - kCloseButtonHeight - 1, width, height);
    cutToOutline();
}

void TAreaScanFrameDialog::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kFrameColour);
    painter.fillRect(QRect(0, 0, width(), kTitleStripHeight - 1), kStripColour);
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
