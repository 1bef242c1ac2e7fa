#pragma once

// The Group/Action Wizard: on-screen buttons of the Send To window turned into entries, each an
// area, a trigger pixel with its colour and the key that uses the button. While it is open a
// preview worker shows the area and the pixel's colour, and a detect worker runs the entries
// live (green frame, key pressed in the Send To window). The caller turns the entries into
// Groups on Ok.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QDialog>

#include "gui/dialogs/wizard/wizard_workers.h"
#include "platform/platform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace quill {
class TSettingsIO_Quillane;
}

namespace quill::gui {

class Prompter;
class SendToTarget;
class TargetAreaBox;
class TargetPreview;
class TDizaWizardDialogFrame;
class TrialKeyPresser;

class TDizaWizardDialog final : public QDialog {
    Q_OBJECT
public:
    // placeOver: the main window the dialog is placed over (it has no owner).
    TDizaWizardDialog(QWidget* placeOver, SendToTarget& target, TSettingsIO_Quillane& settings,
                      Prompter& prompter);
    ~TDizaWizardDialog() override;

    const std::vector<TDizaWizardDialogFrame*>& entries() const { return buttonsList_; }
    TDizaWizardDialogFrame* ButtonSelected() const { return buttonSelected_; }
    // Selects the entry and loads its area and pixel into the settings controls; none only
    // clears the selection.
    void SetButtonSelected(TDizaWizardDialogFrame* entry);

    Rect area() const;
    Point hotSpot() const;
    // The colour the "Trigger Pixel" swatch shows.
    Rgb triggerColour() const { return triggerColour_; }
    TargetPreview* preview() const { return PreviewPaintBox; }
    bool stayOnTop() const { return stayOnTop_; }
    // Both workers have ended.
    bool workersStopped() const;

    // The pointing timers' steps, every 50 ms.
    void PosTimerTimer();
    void TriggerPixelTimerTimer();

    void AddButtonClick();
    void UpdateButtonClick();
    // Asks first; No changes nothing.
    void DeleteButtonClick();

    // Ok and Cancel end a running key-test wait at once and stop the workers.
    void done(int result) override;

    QSpinBox* PosSizeTop;
    QSpinBox* PosSizeLeft;
    QSpinBox* PosSizeWidth;
    QSpinBox* PosSizeHeight;
    QSpinBox* ColorSettingsXEdit;
    QSpinBox* ColorSettingsYEdit;
    QLabel* SettingsTriggerColorLabel;
    QPushButton* AddButton;
    QPushButton* UpdateButton;
    QToolButton* DeleteButton;
    QLabel* ButtonsInfoLabel;
    QCheckBox* StayOnTop;
    QPushButton* OkButton;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the workers found since the GUI thread last looked: the latest preview and colour,
    // and every entry's detection in order.
    struct WorkerResults {
        std::optional<std::pair<QImage, Rgb>> preview;
        std::vector<std::pair<std::uint64_t, bool>> detections;
        bool posted = false;
    };

    // Called by the workers: the results wait under a lock, and one queued call at a time
    // tells the GUI thread to take them.
    template <typename Add>
    void postResults(Add add);
    Q_INVOKABLE void takeWorkerResults();
    void buildControls(bool showHints);
    QGroupBox* buildSettingsBox();
    QGroupBox* buildButtonsBox();
    void loadSettings();
    void areaChanged();
    void hotSpotEdited(QSpinBox* edit);
    void setHotSpot(Point spot);
    void updateRelHotSpot();
    void pointingChanged();
    void previewReady(const QImage& image, Rgb colour);
    void entryDetected(std::uint64_t id, bool detected);
    void selectEntry(TDizaWizardDialogFrame* entry, bool setFocus);
    void UpdateButtonStates();
    void publishEntries();
    void placeDeleteButton();
    void stopWorkers();
    void FormClose(bool accepted);

    QWidget* placeOver_;
    SendToTarget& target_;
    TSettingsIO_Quillane& settings_;
    Prompter& prompter_;
    std::unique_ptr<TrialKeyPresser> presser_;
    std::unique_ptr<TargetAreaBox> area_;
    WizardLiveState live_;
    std::unique_ptr<TPreviewThread> previewThread_;
    std::unique_ptr<TDetectThread> detectThread_;
    std::mutex resultsMutex_;
    WorkerResults results_;

    std::vector<TDizaWizardDialogFrame*> buttonsList_;
    TDizaWizardDialogFrame* buttonSelected_ = nullptr;
    double relHotSpotX_ = 0;
    double relHotSpotY_ = 0;
    Rgb triggerColour_ = 0;
    bool stayOnTop_ = true;
    bool inTriggerPixelTimer_ = false;
    bool settingHotSpot_ = false;
    std::uint64_t nextId_ = 1;

    TargetPreview* PreviewPaintBox;
    QGroupBox* ButtonsGroupBox;
    QScrollArea* ButtonsScrollBox;
    QVBoxLayout* buttonsLayout_;
    QTimer* PosTimer;
    QTimer* TriggerPixelTimer;
};

}  // namespace quill::gui
