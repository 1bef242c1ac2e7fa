#pragma once

// The "Status Hot Keys" dialog: a grid of the configuration's status hot keys (description,
// Shift, Ctrl, Alt, key, and the button to their Groups) edited in place on a copy of them.
// While it is open every hot key is registered for the dialog, so a combination the system
// refuses is reported and rolled back at once, and pressing one selects its key cell. It
// remembers its size and its offset from the main window.

#include <string>

#include <QDialog>

#include "gui/grids/grid_editing.h"
#include "hotkeys/hot_key_registration.h"

class QGroupBox;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace quill {
class TSettingsIO_Quillane;
class TSettingsIO_User;
}  // namespace quill

namespace quill::gui {

class GridView;
class HotKeysDelegate;
class HotKeysModel;
class Prompter;

struct HotKeysDialogDeps {
    TSettingsIO_Quillane& settings;
    TSettingsIO_User& configuration;
    HotKeyRegistered& registered;
    Prompter& prompter;
    Screen& screen;
};

class THotKeysDialog final : public QDialog, public HotKeySink {
    Q_OBJECT
public:
    // Throws QuillError when the stored hot keys cannot be read; nothing is registered then.
    THotKeysDialog(const HotKeysDialogDeps& deps, QWidget* mainWindow);
    ~THotKeysDialog() override;

    // The edited hot keys as the configuration stores them.
    std::string EncodeHotKeyData() const;

    const THotKeyDataList& hotKeys() const { return hotKeyData_; }
    GridView* grid() const { return HotKeysGrid; }
    HotKeysModel& model() const { return *model_; }

    void AddHotKey();
    // Asks first; the hot keys behind the deleted one move up an id.
    void DeleteHotKey();
    // The groups dialog of the hot key at row, as its Groups button opens it.
    void OpenGroups(int row);

    // A registered combination was pressed: its key cell becomes current.
    void hotKeyPressed(int id) override;

    QGroupBox* HotKeysGroupBox;
    QToolButton* AddButton;
    QToolButton* DeleteButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ModifierClicked(int row, int field, bool checked);
    void KeyChanged(int row, const QString& key);
    void RestoreHotKey(int row, int result);
    ReregisterResult ReregisterRow(int row);
    bool RegisterRow(int row, HotKeyWarnings* report);
    void ShowWarnings(const HotKeyWarnings& warnings);
    void UpdateRows();
    void RepaintGrid();

    HotKeysDialogDeps deps_;
    QWidget* mainWindow_;
    THotKeyDataList hotKeyData_;
    std::string hotKeyOldValue_;
    GridEditing editing_;
    HotKeysModel* model_;
    GridView* HotKeysGrid;
    HotKeysDelegate* delegate_;
    QScrollBar* HotKeysScrollBar;
};

// The status hot keys button's command: the dialog over the main window; on Ok the
// configuration's hot keys become the edited ones and it is modified. A text that cannot be
// read is reported and left as it is.
void GroupsHotKeysClick(const HotKeysDialogDeps& deps, QWidget* mainWindow);

}  // namespace quill::gui
