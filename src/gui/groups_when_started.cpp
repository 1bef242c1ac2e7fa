#include "gui/groups_when_started.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/control_hints.h"
#include "gui/grid_editors.h"

namespace quill::gui {
namespace {

QLineEdit* delayEdit(const char* AName) {
    auto* edit = new QLineEdit(QStringLiteral("0"));
    edit->setObjectName(QString::fromLatin1(AName));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(kWhenStartedDelayLength);
    edit->setValidator(new DigitsValidator(edit));
    edit->setFixedWidth(56);
    return edit;
}

QCheckBox* checkBox(const QString& ACaption, const char* AName, QStringView AHintKey) {
    auto* box = new QCheckBox(ACaption);
    box->setObjectName(QString::fromLatin1(AName));
    SetControlHint(box, AHintKey);
    return box;
}

// An emptied edit stands for 0.
int delayValue(const QString& AText) {
    return AText.isEmpty() ? 0 : AText.toInt();
}

}  // namespace

WhenStartedBox::WhenStartedBox(TSettingsIO_User& AConfiguration, TSettingsIO_Quillane& ASettings,
                               std::function<void()> AStopSending, QWidget* AParent)
    : QGroupBox(QStringLiteral("When Started"), AParent),
      GroupsRandomizeCheckBox(checkBox(QStringLiteral(" Randomize Groups Order "), "GroupsRandomizeCheckBox",
                                       u"RadomizeGroupsOrder")),
      GroupsDelayCheckBox(
          checkBox(QStringLiteral(" Delay Between Groups :"), "GroupsDelayCheckBox", u"DelayBetweenGroups")),
      GroupsDelayEdit(delayEdit("GroupsDelayEdit")),
      GroupsDelayLabel(new QLabel(QStringLiteral(" (milliseconds)"))),
      GroupsDelayRandomCheckBox(checkBox(QStringLiteral(" Random "), "GroupsDelayRandomCheckBox", u"Random")),
      InternalDelayEdit(delayEdit("InternalDelayEdit")),
      AttachThreadCheckBox(
          checkBox(QStringLiteral(" Attach to \"Send To\" "), "AttachThreadCheckBox", u"AttachToSendTo")),
      FConfiguration(AConfiguration),
      FSettings(ASettings),
      FStopSending(std::move(AStopSending)) {
    setObjectName(QStringLiteral("WhenStartedBox"));
    GroupsDelayLabel->setObjectName(QStringLiteral("GroupsDelayLabel"));
    SetControlHint(InternalDelayEdit, u"LoopDelay");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(GroupsDelayCheckBox);
    delayRow->addWidget(GroupsDelayEdit);
    delayRow->addWidget(GroupsDelayLabel);
    delayRow->addWidget(GroupsDelayRandomCheckBox);
    delayRow->addStretch(1);
    auto* loopRow = new QHBoxLayout;
    loopRow->addWidget(new QLabel(QStringLiteral("Loop Delay : ")));
    loopRow->addWidget(InternalDelayEdit);
    loopRow->addWidget(new QLabel(QStringLiteral(" (milliseconds)")));
    loopRow->addStretch(1);
    grid->addWidget(GroupsRandomizeCheckBox, 0, 0);
    grid->addLayout(delayRow, 0, 1);
    grid->addWidget(AttachThreadCheckBox, 1, 0);
    grid->addLayout(loopRow, 1, 1);
    grid->setColumnStretch(1, 1);

    connect(GroupsRandomizeCheckBox, &QCheckBox::clicked, this, [this](bool AChecked) {
        FConfiguration.SetRandomizeGroups(AChecked);
        modified();
    });
    connect(GroupsDelayCheckBox, &QCheckBox::clicked, this, [this](bool AChecked) {
        FConfiguration.SetDelayBetweenGroups(AChecked);
        modified();
        UpdateGroupDelayControls();
    });
    connect(GroupsDelayRandomCheckBox, &QCheckBox::clicked, this, [this](bool AChecked) {
        FConfiguration.SetDelayBetweenGroupsRandom(AChecked);
        modified();
    });
    connect(AttachThreadCheckBox, &QCheckBox::clicked, this, [this](bool AChecked) {
        FConfiguration.SetThreadAttach(AChecked);
        modified();
    });
    connect(GroupsDelayEdit, &QLineEdit::textEdited, this, [this](const QString& AText) {
        FConfiguration.SetGroupDelay(delayValue(AText));
        modified();
    });
    connect(InternalDelayEdit, &QLineEdit::textEdited, this, [this](const QString& AText) {
        // The loop delay is the application's: a change stops sending but leaves the
        // configuration unmodified.
        if (FStopSending) FStopSending();
        FSettings.SetInternalDelay(delayValue(AText));
    });
}

void WhenStartedBox::ShowConfiguration() {
    GroupsRandomizeCheckBox->setChecked(FConfiguration.RandomizeGroups());
    GroupsDelayCheckBox->setChecked(FConfiguration.DelayBetweenGroups());
    GroupsDelayEdit->setText(QString::number(FConfiguration.GroupDelay()));
    GroupsDelayRandomCheckBox->setChecked(FConfiguration.DelayBetweenGroupsRandom());
    InternalDelayEdit->setText(QString::number(FSettings.InternalDelay()));
    AttachThreadCheckBox->setChecked(FConfiguration.ThreadAttach());
    UpdateGroupDelayControls();
}

void WhenStartedBox::UpdateGroupDelayControls() {
    GroupsDelayEdit->setEnabled(GroupsDelayCheckBox->isChecked());
    GroupsDelayLabel->setEnabled(GroupsDelayEdit->isEnabled());
    GroupsDelayRandomCheckBox->setEnabled(GroupsDelayLabel->isEnabled());
}

void WhenStartedBox::modified() {
    FConfiguration.SetModified(true);
}

}  // namespace quill::gui
