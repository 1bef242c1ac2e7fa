#pragma once

// The "When Started" box below the Groups grid: the options that apply to a whole run. The
// loop delay belongs to the application settings, the others to the configuration.

#include <functional>

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

constexpr int kWhenStartedDelayLength = 6;

class WhenStartedBox final : public QGroupBox {
    Q_OBJECT
public:
    // stopSending: the owner's StopSending(False), which a loop delay change calls first.
    WhenStartedBox(TSettingsIO_User& configuration, TSettingsIO_Quillane& settings,
                   std::function<void()> stopSending, QWidget* parent = nullptr);

    // The controls show the configuration and the loop delay; nothing is written.
    void ShowConfiguration();
    // Only the Randomize box, the delay box and the delay edit, as an import sets them.
    void ShowImportedSettings();
    // The delay edit, its label and the Random box follow the delay box.
    void UpdateGroupDelayControls();

    QCheckBox* GroupsRandomizeCheckBox;
    QCheckBox* GroupsDelayCheckBox;
    QLineEdit* GroupsDelayEdit;
    QLabel* GroupsDelayLabel;
    QCheckBox* GroupsDelayRandomCheckBox;
    QLineEdit* InternalDelayEdit;
    QCheckBox* AttachThreadCheckBox;

private:
    void modified();

    TSettingsIO_User& configuration_;
    TSettingsIO_Quillane& settings_;
    std::function<void()> stopSending_;
};

}  // namespace quill::gui
