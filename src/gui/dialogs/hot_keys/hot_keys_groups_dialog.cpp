#include "gui/dialogs/hot_keys/hot_keys_groups_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/settings_io_quillane.h"
#include "gui/dialogs/hot_keys/hot_key_groups_kind.h"
#include "gui/dialogs/hot_keys/hot_key_validators.h"
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"

namespace quill::gui {
namespace {

constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 546;
constexpr int kDesignedWidth = 480;
constexpr int kToggleIndent = 20;

QLineEdit* makeSoundEdit(const QString& name, const std::string& path) {
    auto* edit = new QLineEdit(QString::fromStdString(path));
    edit->setObjectName(name);
    // A path that held a separator of the stored text would break the hot keys behind it.
    edit->setValidator(new HotKeyTextValidator(edit));
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Base, QColor(0x33, 0x33, 0x33));
    colours.setColor(QPalette::Text, QColor(0xEF, 0xEF, 0xEF));
    edit->setPalette(colours);
    return edit;
}

QToolButton* makeBrowseButton(const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    return button;
}

QHBoxLayout* soundLine(QLabel* label, QLineEdit* edit, QToolButton* button, int indent) {
    auto* line = new QHBoxLayout;
    line->addSpacing(indent);
    line->addWidget(label);
    line->addWidget(edit, 1);
    line->addWidget(button);
    return line;
}

}  // namespace

THotKeysGroupsDialog::THotKeysGroupsDialog(QWidget* owner, TSettingsIO_Quillane& settings,
                                           const TSettingsIO_User& configuration,
                                           const HotKeyGroupsValues& values, Prompter& prompter,
                                           const QWidget* mainWindow)
    : QDialog(owner), settings_(settings), prompter_(prompter), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("HotKeysGroupsDialog"));
    UseDesignedFont(this);
    setWindowTitle(QStringLiteral(" Status Hot Key Groups"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(
        QStringLiteral("The Status Hot Key can turn Groups Off, Execute Groups & turn Groups On."));
    // At the smallest width the sentence takes two lines rather than lose its end.
    instruction->setWordWrap(true);
    layout->addWidget(instruction);
    const std::string* stored[3] = {&values.groupsOff, &values.groupsExec, &values.groupsOn};
    const QString titles[3] = {QStringLiteral("Turn Off"), QStringLiteral("Execute"),
                               QStringLiteral("Turn On")};
    for (int kind = 0; kind < 3; ++kind) {
        kinds_[kind] = new HotKeyGroupsKind(configuration, titles[kind],
                                            QString(titles[kind]).remove(QLatin1Char(' ')), this);
        kinds_[kind]->fill(*stored[kind]);
        layout->addWidget(kinds_[kind], 1);
    }

    PlaySoundEdit = makeSoundEdit(QStringLiteral("PlaySoundEdit"), values.playSound);
    PlaySoundButton = makeBrowseButton(QStringLiteral("PlaySoundButton"));
    layout->addLayout(
        soundLine(new QLabel(QStringLiteral("Play Sound :")), PlaySoundEdit, PlaySoundButton, 0));
    ToggleCheckBox = new QCheckBox(QStringLiteral(" Toggle Off / On Status "));
    ToggleCheckBox->setObjectName(QStringLiteral("ToggleCheckBox"));
    ToggleCheckBox->setChecked(values.toggle);
    layout->addWidget(ToggleCheckBox);
    TogglePlaySoundLabel = new QLabel(QStringLiteral("Play Sound :"));
    TogglePlaySoundEdit = makeSoundEdit(QStringLiteral("TogglePlaySoundEdit"), values.togglePlaySound);
    TogglePlaySoundButton = makeBrowseButton(QStringLiteral("TogglePlaySoundButton"));
    layout->addLayout(
        soundLine(TogglePlaySoundLabel, TogglePlaySoundEdit, TogglePlaySoundButton, kToggleIndent));

    auto* ok = new QPushButton(QStringLiteral(" Ok "));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral(" Cancel "));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(PlaySoundButton, &QToolButton::clicked, this, [this] { chooseWave(PlaySoundEdit); });
    connect(TogglePlaySoundButton, &QToolButton::clicked, this, [this] { chooseWave(TogglePlaySoundEdit); });
    connect(ToggleCheckBox, &QCheckBox::toggled, this, &THotKeysGroupsDialog::updateToggleSound);
    updateToggleSound();

    if (settings.ShowQuillHints()) {
        for (HotKeyGroupsKind* kind : kinds_) kind->loadHints();
        SetControlHint(ToggleCheckBox, u"ToggleOffOnStatus");
    }

    SetStayOnTop(this, settings.StayOnTop());
    UseCompactLayout(this);
    resize(kDesignedWidth, kMinimumHeight);
    RestoreDialogPlace(this, mainWindow,
                       DialogPlace{settings.HotKeyDialogWidth(), settings.HotKeyDialogHeight(),
                                   settings.HotKeyDialogLeft(), settings.HotKeyDialogTop()});
}

std::string THotKeysGroupsDialog::GetGroupsOff() const {
    return kinds_[0]->groupIds();
}

std::string THotKeysGroupsDialog::GetGroupsExec() const {
    return kinds_[1]->groupIds();
}

std::string THotKeysGroupsDialog::GetGroupsOn() const {
    return kinds_[2]->groupIds();
}

void THotKeysGroupsDialog::chooseWave(QLineEdit* edit) {
    const QString path = prompter_.openFileName(this, QStringLiteral(" Open Wave File"), edit->text(),
                                                QStringLiteral("Wave Files (*.wav)"));
    if (path.isEmpty()) return;
    if (HoldsHotKeySeparator(path)) {
        prompter_.messageDialog(this, QStringLiteral("A status hot key cannot keep this file name."),
                                MessageKind::Warning, static_cast<int>(MessageButton::Ok));
        return;
    }
    edit->setText(path);
}

void THotKeysGroupsDialog::updateToggleSound() {
    const bool toggle = ToggleCheckBox->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(TogglePlaySoundLabel), static_cast<QWidget*>(TogglePlaySoundEdit),
          static_cast<QWidget*>(TogglePlaySoundButton)}) {
        control->setEnabled(toggle);
    }
}

void THotKeysGroupsDialog::done(int result) {
    const DialogPlace place = CurrentDialogPlace(this, mainWindow_);
    settings_.SetHotKeyDialogWidth(place.width);
    settings_.SetHotKeyDialogHeight(place.height);
    settings_.SetHotKeyDialogLeft(place.leftOffset);
    settings_.SetHotKeyDialogTop(place.topOffset);
    QDialog::done(result);
}

}  // namespace quill::gui
