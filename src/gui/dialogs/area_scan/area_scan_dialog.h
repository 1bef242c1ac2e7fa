#pragma once

// The Area Scan dialog: sets up a Group's area scan by pointing at the Send To window. Alt+T and
// Alt+B record the rectangle's corners at the pointer, Ctrl its colour; while the dialog is
// open the scan runs ten times a second with the settings on screen and shows how often the
// colour is found and where, so the settings can be tuned live.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QDialog>

#include "conditions/area_scan_data.h"
#include "conditions/condition_context.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class Prompter;
class SendToTarget;

struct AreaScanDialogDeps {
    Platform platform;
    TSettingsIO_Quillane& settings;
    TSettingsIO_User& configuration;
    Prompter& prompter;
    // The colour picker: the chosen colour, or an invalid one when the user cancels.
    std::function<QColor(QWidget* parent, const QColor& initial)> chooseColour;
};

class TAreaScanDialog : public QDialog {
    Q_OBJECT
public:
    // Loads the Group's AreaScanData against the Send To window's client size now; centred on
    // owner. A text that cannot be read leaves the defaults and the reason in loadError().
    TAreaScanDialog(QWidget* owner, int profileIndex, AreaScanDialogDeps deps);
    ~TAreaScanDialog() override;

    // The settings on screen as the AreaScanData text, against the client size given.
    std::string EncodeAreaScanData(Size client, char decimalSeparator) const;
    bool stayOnTop() const { return stayOnTop_; }
    const std::string& loadError() const { return loadError_; }
    TColor colour() const { return colour_; }

    // One step of each 100 ms timer: the held keys record, the scan counts.
    void SettingsTimerTimer();
    void HPSTimerTimer();

    // Ok checks the numbers and stays open on a failure; Cancel closes at once.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildArea(QGroupBox* box);
    void buildColour(QGroupBox* box);
    void buildActionOn(QGroupBox* box);
    void loadSettings(const AreaScanSettings& settings);
    AreaScanSettings currentSettings() const;
    void refreshColourDisplay();
    void ColorPickedEditChange();
    void ColorSelectClick();
    void ToleranceTrackBarChange();
    void NotFoundRadioButtonClick();
    void showExtents();
    bool canClose();
    ConditionContext context(const PlacedWindow& window) const;

    AreaScanDialogDeps deps_;
    std::unique_ptr<SendToTarget> target_;
    int profileIndex_;
    std::string loadError_;
    TColor colour_ = clBtnFace;
    bool inColourChange_ = false;

    int hpsCount_ = 0;
    std::uint32_t hpsTimerCount_ = 0;
    bool inHPSTimer_ = false;
    bool inSettingsTimer_ = false;
    int minX_ = 0;
    int maxX_ = 0;
    int minY_ = 0;
    int maxY_ = 0;
    bool stayOnTop_ = true;
    Image image_;

    QSpinBox* TopEdit;
    QSpinBox* LeftEdit;
    QSpinBox* BottomEdit;
    QSpinBox* RightEdit;
    QCheckBox* FrameCheckBox;
    QLineEdit* ColorPickedEdit;
    QPushButton* ColorSelect;
    QSlider* ToleranceTrackBar;
    QLabel* ToleranceLabel;
    QLabel* ColorMinLabel;
    QLabel* ColorMaxLabel;
    QLabel* HPSCountLabel;
    QRadioButton* NotFoundRadioButton;
    QRadioButton* FoundRadioButton;
    QCheckBox* TrackCheckBox;
    QSpinBox* XOfsEdit;
    QSpinBox* YOfsEdit;
    QGroupBox* GroupBox1;
    QLabel* RTXMinLabel;
    QLabel* RTXMaxLabel;
    QLabel* RTYMinLabel;
    QLabel* RTYMaxLabel;
    QCheckBox* UseXCheckBox;
    QCheckBox* UseYCheckBox;
    QSpinBox* XThresholdEdit;
    QSpinBox* YThresholdEdit;
    QCheckBox* StayOnTop;
    QWidget* trackRow_ = nullptr;
    QTimer* SettingsTimer;
    QTimer* HPSTimer;
};

}  // namespace quill::gui
