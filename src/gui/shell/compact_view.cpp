#include "gui/shell/compact_view.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/shell/shell_glyphs.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/dialog_placement.h"

namespace quill::gui {
namespace {

constexpr int kHeight = 104;
constexpr int kMinWidth = 62;
// Wide enough for the window manager's title with its buttons.
constexpr int kDesignedWidth = 200;

}  // namespace

// Topmost from the start: changing the flag of a window on screen would re-show it. A title but
// no buttons: Esc and the CompactView button close it.
CompactViewForm::CompactViewForm()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("CompactViewForm"));
    UseDesignedFont(this);
    setWindowTitle(QStringLiteral("Quillane"));
    setFixedHeight(kHeight);
    setMinimumWidth(kMinWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Stands in for the title bar button, which belongs to the window manager here.
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch();
    CompactView = new QToolButton;
    CompactView->setObjectName(QStringLiteral("CompactView"));
    CompactView->setIcon(CompactViewGlyph());
    CompactView->setAutoRaise(true);
    CompactView->setFixedHeight(22);
    titleRow->addWidget(CompactView);
    column->addLayout(titleRow);

    ActiveButton = new QPushButton;
    ActiveButton->setObjectName(QStringLiteral("ActiveButton"));
    ActiveButton->setIconSize(QSize(32, 32));
    ActiveButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(ActiveButton, 1);

    StatusBar = new QFrame;
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::StyledPanel);
    // A line at least; the waiting sentence wraps rather than being cut.
    StatusBar->setMinimumHeight(20);
    auto* statusRow = new QHBoxLayout(StatusBar);
    statusRow->setContentsMargins(3, 0, 3, 1);
    SentLabel = new QLabel;
    SentLabel->setObjectName(QStringLiteral("SentLabel"));
    SentLabel->setTextFormat(Qt::PlainText);
    SentLabel->setMinimumWidth(1);
    SentLabel->setWordWrap(true);
    statusRow->addWidget(SentLabel, 1);
    column->addWidget(StatusBar);

    connect(ActiveButton, &QPushButton::clicked, this, &CompactViewForm::startStopClicked);
    connect(CompactView, &QToolButton::clicked, this, [this] {
        CompactView->setEnabled(false);
        close();
    });
    // Esc is seen by the window before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    resize(kDesignedWidth, kHeight);
    CentreOnWindow(this, nullptr);
}

void CompactViewForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CompactView->setEnabled(true);
    // Two size changes, so that the window lays itself out anew on every show.
    resize(width() + 1, height());
    resize(width() - 1, height());
}

void CompactViewForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

void CompactViewForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CompactViewForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quill::gui
