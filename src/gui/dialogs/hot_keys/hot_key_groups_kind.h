#pragma once

// One kind of a status hot key's Groups (Turn Off, Execute or Turn On) in the groups dialog:
// the "Groups" list of the Groups not in the kind, the four move buttons, the kind's own list
// in its stored order, and its Up and Down buttons. Each entry shows a Group's description and
// carries its TGroupData.

#include <memory>
#include <string>
#include <vector>

#include <QMetaType>
#include <QWidget>

#include "hotkeys/hot_key_data.h"

class QListWidget;
class QToolButton;

namespace quill {
class TSettingsIO_User;
}

// The entries own their TGroupData.
Q_DECLARE_METATYPE(std::shared_ptr<const quill::TGroupData>)

namespace quill::gui {

class HotKeyGroupsKind final : public QWidget {
    Q_OBJECT
public:
    // title: "Turn Off", "Execute" or "Turn On"; name: the same without blanks, for the names of
    // the controls and their hints.
    HotKeyGroupsKind(const TSettingsIO_User& configuration, const QString& title, const QString& name,
                     QWidget* parent = nullptr);

    // Both lists from a stored group-ID list: the kind's Groups on the right in its order, the
    // others on the left in configuration order.
    void fill(const std::string& groupIds);
    // The IDs of the right list, in order, as a group-ID list.
    std::string groupIds() const;

    void moveAll(bool toRight);
    void moveSelected(bool toRight);
    void moveUp();
    void moveDown();

    // The hints of the lists and the move buttons, by their keys.
    void loadHints();

    QListWidget* groupsList() const { return left_; }
    QListWidget* kindList() const { return right_; }
    // Top to bottom: all to the right, selected to the right, selected to the left, all to the left.
    QToolButton* moveButton(int position) const { return moveButtons_[static_cast<std::size_t>(position)]; }

private:
    void refill(const std::vector<std::string>& rightIds);
    void selectIds(QListWidget* list, const std::vector<std::string>& ids);
    void updateButtons();

    const TSettingsIO_User& configuration_;
    QString name_;
    QListWidget* left_;
    QListWidget* right_;
    std::vector<QToolButton*> moveButtons_;
    QToolButton* up_;
    QToolButton* down_;
};

// The ID an entry carries.
std::string EntryId(const QListWidget* list, int row);

}  // namespace quill::gui
