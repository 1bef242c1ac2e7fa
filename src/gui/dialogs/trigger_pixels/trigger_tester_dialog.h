#pragma once

// The Advanced Trigger Pixel Settings dialog (the trigger tester): one trigger pixel tuned
// against the live screen. A preview of the pixel's area with a crosshair on the pixel, an
// indicator that turns green while the pixel's condition holds, and a key test that presses
// a key in the Send To window whenever it holds. It changes nothing itself: the caller takes
// the pixel back on Ok.

#include <memory>

#include <QDialog>
#include <QImage>

#include "conditions/colour.h"
#include "conditions/trigger_pixel_record.h"
#include "platform/platform.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class ColourRangeSwatch;
class FoundTarget;
class SendToTarget;
class TargetAreaBox;
class TargetPreview;
class TrialKeyPresser;

// The indicator's colours.
inline const QColor kNotDetectedColour(0xFF, 0xFF, 0xFF);
inline const QColor kDetectedColour(0x82, 0xC0, 0x27);

class TTweakDialog final : public QDialog {
    Q_OBJECT
public:
    // ownerStayOnTop: the Stay On Top box of the Trigger Pixel(s) dialog that opens the tester.
    // The pixel's wizard rectangle is the area of the Position & Size group.
    TTweakDialog(QWidget* owner, SendToTarget& target, const TSettingsIO_Quillane& settings,
                 const TColorData& pixel, bool ownerStayOnTop);
    ~TTweakDialog() override;

    // The pixel as opened, with what the tester edits: Not, X, Y, colour, offsets and area.
    TColorData result() const;
    bool detected() const { return detected_; }
    TargetPreview* preview() const;

    // The timers' steps, every 100 ms.
    void PreviewTimerTimer();
    void XYTimerTimer();
    void DetectTimerTimer();
    void PosTimerTimer();
    // Takes a snapshot of the area now.
    void PreviewRefreshClick();
    // The colour at X, Y: live with Real Time, else from the snapshot.
    void ColorSettingsRefreshClick();

    // Both buttons end a running key-test wait at once.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const TSettingsIO_Quillane& settings);
    QLayout* buildAreaBox();
    QLayout* buildTriggerBox();
    QLayout* buildTestingBox();
    void showColour(TColor colour);
    void realTimeClicked();
    void pressKeyClicked();
    void detectClicked();
    void updateCrosshair();
    void refreshColour(const FoundTarget& found);
    Rect area() const;
    Point hotSpot() const;
    void recordPressed(const QString& key);

    SendToTarget& target_;
    std::unique_ptr<TrialKeyPresser> presser_;
    bool ownerStayOnTop_;
    TColorData pixel_;
    bool detected_ = false;
    bool inColorSettingsTimer_ = false;
    bool inDetectTimer_ = false;
    bool inPreviewTimer_ = false;
    bool loading_ = true;
    Image buffer_;

    std::unique_ptr<TargetAreaBox> area_;
    QCheckBox* PreviewRealTime;
    QPushButton* PreviewRefresh;
    QSpinBox* ColorSettingsXEdit;
    QSpinBox* ColorSettingsYEdit;
    QCheckBox* ColorSettingsNot;
    QLineEdit* SettingsTriggerColor;
    QPushButton* ColorSelect;
    QPushButton* ColorSettingsRefresh;
    ColourRangeSwatch* TriggerPixelPaintBox;
    QSpinBox* TriggerColorNeg;
    QSpinBox* TriggerColorPos;
    QCheckBox* TestingDetect;
    QCheckBox* TestingPressKey;
    QCheckBox* TestingPressKeyShift;
    QCheckBox* TestingPressKeyCtrl;
    QCheckBox* TestingPressKeyAlt;
    QLineEdit* TestingPressKeyKey;
    QSpinBox* TestingPressKeyCast;
    QLabel* TestingPressKeyPressedKeysLabel;
    QList<QWidget*> keyTestControls_;
    QTimer* PreviewTimer;
    QTimer* XYTimer;
    QTimer* DetectTimer;
    QTimer* PosTimer;
};

}  // namespace quill::gui
