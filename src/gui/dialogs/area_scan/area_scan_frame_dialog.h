#pragma once

// The red frame that marks an area-scan rectangle on screen while the engine runs: a dark title
// strip with the Group's description and a close button above a 1-pixel red border. The window
// is cut to that outline, so the rectangle itself stays uncovered and clicks in it reach the
// target; it never takes the focus and stays out of the window manager's hands (no Send To
// lookup or foreground check ever sees it).

#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "engine/engine_host.h"

class QLabel;
class QToolButton;

namespace quill::gui {

class TAreaScanFrameDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitleStripHeight = 18;
    // The title strip's last row is the border's top edge, so the button is one pixel lower.
    static constexpr int kCloseButtonHeight = kTitleStripHeight - 1;

    // screenRect: the scan rectangle on screen; close: the owner's CloseAreaScanFrameDialog.
    TAreaScanFrameDialog(const Rect& screenRect, const QString& description, std::function<void()> close);

    QToolButton* closeButton() const { return CloseButton; }
    QLabel* captionLabel() const { return CaptionLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cutToOutline();

    std::function<void()> close_;
    QLabel* CaptionLabel;
    QToolButton* CloseButton;
};

// The frame as the engine holds it: freeing it takes the window off the screen. The window is
// deleted later, since the close button that asks for it is still handling its click.
class QtAreaScanFrame final : public AreaScanFrame {
public:
    explicit QtAreaScanFrame(TAreaScanFrameDialog* window) : window_(window) {}
    ~QtAreaScanFrame() override;
    TAreaScanFrameDialog* window() const { return window_; }

private:
    QPointer<TAreaScanFrameDialog> window_;
};

// Makes and shows the frame for a request, above the program's own stay-on-top windows.
std::unique_ptr<QtAreaScanFrame> ShowAreaScanFrame(const AreaScanFrameRequest& request);

}  // namespace quill::gui
