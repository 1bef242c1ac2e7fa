#pragma once

// The Trigger Pixel(s) dialog: edits the trigger pixels of one Group and its manual
// expression. Pixels are recorded by pointing at the Send To window with Ctrl held; Shift+R
// and the row's Refresh button re-read the colour; the row's Tweak button opens the trigger
// tester. Nothing reaches the Group here: the caller stores value() on Ok, except that a
// deletion marks the configuration modified at once.

#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QRect>

#include "conditions/trigger_pixel_record.h"
#include "gui/pointing/send_to_target.h"
#include "platform/platform.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class QToolButton;
class QWidget;

namespace quill {
class HotKeyRegistered;
class TSettingsIO_Quillane;
class TSettingsIO_User;
class TSettingsIO_UserProfile;
class TriggerClipboard;
}  // namespace quill

namespace quill::gui {

class GridEditing;
class GridView;
class Prompter;
class TriggerPixelsModel;

struct ColorExprDeps {
    TSettingsIO_User& configuration;
    TSettingsIO_Quillane& settings;
    Platform platform;
    Prompter& prompter;
    HotKeyRegistered& hotKeyRegistered;
    TriggerClipboard& clipboard;
};

// What the dialog edits: a Group's pixels and manual expression, and the Stay On Top setting.
struct TriggerPixelsValue {
    std::vector<TColorData> pixels;
    std::string manualText;
    bool manualUse = false;
    bool stayOnTop = false;
};

// The Group's value, its single pixel standing in for an empty list; throws QuillError on a
// damaged list.
TriggerPixelsValue ReadTriggerPixelsValue(const TSettingsIO_UserProfile& group,
                                          const TSettingsIO_Quillane& settings);

// Shift+R's hot key id, which no status hot key takes.
constexpr int kRefreshHotKeyId = 255;

class TColorExprDialog final : public QDialog, private HotKeySink {
    Q_OBJECT
public:
    // buttonRect: the button that opened the dialog, in owner's client coordinates.
    TColorExprDialog(QWidget* owner, const QRect& buttonRect, TriggerPixelsValue value, ColorExprDeps deps);
    // The value of the Group at profileIndex.
    TColorExprDialog(QWidget* owner, const QRect& buttonRect, int profileIndex, ColorExprDeps deps);
    ~TColorExprDialog() override;

    TriggerPixelsValue value() const;
    std::string EncodeColorData() const;
    const std::vector<TColorData>& pixels() const { return colorData_; }
    GridView* grid() const { return ColorsGrid; }
    bool stayOnTop() const { return stayOnTop_; }

    // One step of the 50 ms timer: while Ctrl is held the current pixel follows the pointer.
    void TimerTimer();
    // The current pixel's colour read from the screen anew.
    void RefreshColour();
    void ColorAddClick();
    void ColorDeleteClick();
    void ColorCopyClick();
    void ColorPasteClick();
    void TweakButtonClick();

    // Ok checks the expression and stays open on a failure; Cancel closes at once.
    void done(int result) override;

    QLineEdit* ManualExprEdit;
    QCheckBox* ManualExprCheckBox;
    QCheckBox* StayOnTop;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const TriggerPixelsValue& value);
    void connectControls();
    void hotKeyPressed(int id) override;
    void registerRefreshHotKey();
    void unregisterRefreshHotKey();
    int currentRow() const;
    void pixelsChanged(int selectRow);
    void rebuildManualText();
    void reloadRangeEditor();
    void placeButtonsPanel();
    void placeCaptionButtons();
    void rowMoved(int from, int to);
    bool canClose();
    void place(QWidget* owner, const QRect& buttonRect);

    ColorExprDeps deps_;
    SendToTarget target_;
    std::vector<TColorData> colorData_;
    std::unique_ptr<GridEditing> editing_;
    TriggerPixelsModel* model_;
    bool stayOnTop_;
    bool inTimer_ = false;
    bool addSucceeded_ = false;
    bool hotKeyReported_ = false;

    GridView* ColorsGrid;
    QScrollBar* ColorsScrollBar;
    QToolButton* ColorAdd;
    QToolButton* ColorDelete;
    QToolButton* ColorCopy;
    QToolButton* ColorPaste;
    QLabel* ManualEgExprLabel;
    QWidget* InPlaceButtonsPanel;
    QToolButton* TweakButton;
    QToolButton* RefreshButton;
    QTimer* Timer;
};

}  // namespace quill::gui
