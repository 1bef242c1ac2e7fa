#include "gui/dialogs/hot_keys/hot_key_groups_kind.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_user.h"
#include "gui/widgets/control_hints.h"
#include "hotkeys/hot_key_text.h"

namespace quill::gui {
namespace {

// Edits and lists are dark with light text.
const QColor kListColour{0x33, 0x33, 0x33};
const QColor kListTextColour{0xEF, 0xEF, 0xEF};

QListWidget* makeList(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, kListColour);
    colours.setColor(QPalette::Text, kListTextColour);
    list->setPalette(colours);
    return list;
}

QGroupBox* boxed(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(content);
    return box;
}

QToolButton* makeButton(const QString& name, const QString& text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setFixedSize(28, 22);
    return button;
}

void addEntry(QListWidget* list, const TSettingsIO_UserProfile& profile) {
    auto* item = new QListWidgetItem(QString::fromStdString(profile.GetDescription(false)), list);
    item->setData(Qt::UserRole, QVariant::fromValue(std::make_shared<const TGroupData>(profile.ID())));
}

std::vector<std::string> allIds(const QListWidget* list) {
    std::vector<std::string> ids;
    for (int row = 0; row < list->count(); ++row) ids.push_back(EntryId(list, row));
    return ids;
}

std::vector<std::string> selectedIds(const QListWidget* list) {
    std::vector<std::string> ids;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) ids.push_back(EntryId(list, row));
    return ids;
}

}  // namespace

std::string EntryId(const QListWidget* list, int row) {
    const auto data = list->item(row)->data(Qt::UserRole).value<std::shared_ptr<const TGroupData>>();
    return data ? data->guid_ : std::string();
}

HotKeyGroupsKind::HotKeyGroupsKind(const TSettingsIO_User& configuration, const QString& title,
                                   const QString& name, QWidget* parent)
    : QWidget(parent),
      configuration_(configuration),
      name_(name),
      left_(makeList(QStringLiteral("Groups") + name + QStringLiteral("List"))),
      right_(makeList(name + QStringLiteral("List"))),
      up_(makeButton(name + QStringLiteral("UpButton"), QStringLiteral("\u25B2"))),
      down_(makeButton(name + QStringLiteral("DownButton"), QStringLiteral("\u25BC"))) {
    setObjectName(name + QStringLiteral("Panel"));
    const QStringList names = {QStringLiteral("MoveAllTo%1Button"), QStringLiteral("MoveSelectedTo%1Button"),
                               QStringLiteral("MoveSelectedTo%1GroupsButton"),
                               QStringLiteral("MoveAllTo%1GroupsButton")};
    const QStringList glyphs = {QStringLiteral(">>"), QStringLiteral(">"), QStringLiteral("<"),
                                QStringLiteral("<<")};
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (int i = 0; i < 4; ++i) {
        moveButtons_.push_back(makeButton(names[i].arg(name), glyphs[i]));
        moves->addWidget(moveButtons_.back());
    }
    moves->addStretch();
    connect(moveButtons_[0], &QToolButton::clicked, this, [this] { moveAll(true); });
    connect(moveButtons_[1], &QToolButton::clicked, this, [this] { moveSelected(true); });
    connect(moveButtons_[2], &QToolButton::clicked, this, [this] { moveSelected(false); });
    connect(moveButtons_[3], &QToolButton::clicked, this, [this] { moveAll(false); });
    auto* order = new QVBoxLayout;
    order->addStretch();
    order->addWidget(up_);
    order->addWidget(down_);
    order->addStretch();
    connect(up_, &QToolButton::clicked, this, &HotKeyGroupsKind::moveUp);
    connect(down_, &QToolButton::clicked, this, &HotKeyGroupsKind::moveDown);
    for (QListWidget* list : {left_, right_})
        connect(list, &QListWidget::itemSelectionChanged, this, &HotKeyGroupsKind::updateButtons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(boxed(QStringLiteral("Groups"), left_), 1);
    layout->addLayout(moves);
    layout->addWidget(boxed(title, right_), 1);
    layout->addLayout(order);
    updateButtons();
}

void HotKeyGroupsKind::fill(const std::string& groupIds) {
    const std::vector<std::string> stored = SplitGroupIds(groupIds);
    left_->clear();
    right_->clear();
    for (const auto& profile : configuration_.Profiles()) {
        const bool inKind = std::ranges::find(stored, profile->ID()) != stored.end();
        addEntry(inKind ? right_ : left_, *profile);
    }
    // The kind's list in its stored order; an ID without a Group still takes its position.
    const int entries = right_->count();
    for (int i = 0; i < entries && i < static_cast<int>(stored.size()); ++i) {
        for (int row = 0; row < entries; ++row) {
            if (EntryId(right_, row) != stored[static_cast<std::size_t>(i)] || row == i) continue;
            const int low = std::min(row, i);
            const int high = std::max(row, i);
            QListWidgetItem* later = right_->takeItem(high);
            QListWidgetItem* earlier = right_->takeItem(low);
            right_->insertItem(low, later);
            right_->insertItem(high, earlier);
            break;
        }
    }
    updateButtons();
}

std::string HotKeyGroupsKind::groupIds() const {
    return JoinGroupIds(allIds(right_));
}

void HotKeyGroupsKind::refill(const std::vector<std::string>& rightIds) {
    fill(JoinGroupIds(rightIds));
}

void HotKeyGroupsKind::moveAll(bool toRight) {
    QListWidget* source = toRight ? left_ : right_;
    const std::vector<std::string> moved = allIds(source);
    std::vector<std::string> right = allIds(right_);
    if (toRight) {
        right.insert(right.end(), moved.begin(), moved.end());
    } else {
        right.clear();
    }
    setUpdatesEnabled(false);
    refill(right);
    selectIds(toRight ? right_ : left_, moved);
    setUpdatesEnabled(true);
}

void HotKeyGroupsKind::moveSelected(bool toRight) {
    QListWidget* source = toRight ? left_ : right_;
    const std::vector<std::string> remembered = allIds(source);
    std::vector<std::string> right = allIds(right_);
    // From the last selected to the first: several arrive in reverse order.
    for (int row = source->count() - 1; row >= 0; --row) {
        if (!source->item(row)->isSelected()) continue;
        const std::string id = EntryId(source, row);
        if (toRight) {
            right.push_back(id);
        } else {
            right.erase(right.begin() + row);
        }
    }
    setUpdatesEnabled(false);
    refill(right);
    selectIds(toRight ? right_ : left_, remembered);
    setUpdatesEnabled(true);
}

void HotKeyGroupsKind::moveUp() {
    const std::vector<std::string> selected = selectedIds(right_);
    for (int row = 1; row < right_->count(); ++row) {
        if (!right_->item(row)->isSelected()) continue;
        right_->insertItem(row - 1, right_->takeItem(row));
    }
    selectIds(right_, selected);
}

void HotKeyGroupsKind::moveDown() {
    const std::vector<std::string> selected = selectedIds(right_);
    for (int row = right_->count() - 2; row >= 0; --row) {
        if (!right_->item(row)->isSelected()) continue;
        right_->insertItem(row + 1, right_->takeItem(row));
    }
    selectIds(right_, selected);
}

void HotKeyGroupsKind::selectIds(QListWidget* list, const std::vector<std::string>& ids) {
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) {
        if (std::ranges::find(ids, EntryId(list, row)) != ids.end()) list->item(row)->setSelected(true);
    }
    updateButtons();
}

void HotKeyGroupsKind::updateButtons() {
    moveButtons_[0]->setEnabled(left_->count() > 0);
    moveButtons_[1]->setEnabled(!left_->selectedItems().isEmpty());
    moveButtons_[2]->setEnabled(!right_->selectedItems().isEmpty());
    moveButtons_[3]->setEnabled(right_->count() > 0);
}

void HotKeyGroupsKind::loadHints() {
    SetControlHint(left_, QStringLiteral("Groups") + name_);
    SetControlHint(right_, name_);
    for (QToolButton* button : moveButtons_) SetControlHint(button, button->objectName());
}

}  // namespace quill::gui
