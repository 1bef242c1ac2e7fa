#include "gui/grids/groups_when_started.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "config/settings_io_quillane.h"
#include "config/settings_user.h"
#include "gui/grids/grid_editors.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/named_controls.h"

namespace quill::gui {
namespace {

QLineEdit* delayEdit(const char* name) {
    auto* edit = new QLineEdit(QStringLiteral("0"));
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(kWhenStartedDelayLength);
    edit->setValidator(new DigitsValidator(edit));
    edit->setFixedWidth(56);
    return edit;
}

QCheckBox* checkBox(const QString& caption, const char* name, QStringView hintKey) {
    QCheckBox* box = NamedCheckBox(name, caption);
    SetControlHint(box, hintKey);
    return box;
}

// An emptied edit stands for 0.
int delayValue(const QString& text) {
    return text.isEmpty() ? 0 : text.toInt();
}

}  // namespace

WhenStartedBox::WhenStartedBox(TSettingsIO_User& configuration, TSettingsIO_Quillane& settings,
                               std::function<void()> stopSending, QWidget* parent)
    : QGroupBox(QStringLiteral("When Started"), parent),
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
      configuration_(configuration),
      settings_(settings),
      stopSending_(std::move(stopSending)) {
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
    // The delay row on a line of its own: beside the Randomize box it is cut at the window's
    // least width with the stock fonts.
    grid->addWidget(GroupsRandomizeCheckBox, 0, 0);
    grid->addWidget(AttachThreadCheckBox, 0, 1);
    grid->addLayout(delayRow, 1, 0, 1, 2);
    grid->addLayout(loopRow, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(GroupsRandomizeCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        configuration_.SetRandomizeGroups(checked);
        modified();
    });
    connect(GroupsDelayCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        configuration_.SetDelayBetweenGroups(checked);
        modified();
        UpdateGroupDelayControls();
    });
    connect(GroupsDelayRandomCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        configuration_.SetDelayBetweenGroupsRandom(checked);
        modified();
    });
    connect(AttachThreadCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        configuration_.SetThreadAttach(checked);
        modified();
    });
    connect(GroupsDelayEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        configuration_.SetGroupDelay(delayValue(text));
        modified();
    });
    connect(InternalDelayEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The loop delay is the application's: a change stops sending but leaves the
        // configuration unmodified.
        if (stopSending_) stopSending_();
        settings_.SetInternalDelay(delayValue(text));
    });
    // The real values from the start, also when no configuration opens.
    ShowConfiguration();
}

void WhenStartedBox::ShowConfiguration() {
    GroupsRandomizeCheckBox->setChecked(configuration_.RandomizeGroups());
    GroupsDelayCheckBox->setChecked(configuration_.DelayBetweenGroups());
    GroupsDelayEdit->setText(QString::number(configuration_.GroupDelay()));
    GroupsDelayRandomCheckBox->setChecked(configuration_.DelayBetweenGroupsRandom());
    InternalDelayEdit->setText(QString::number(settings_.InternalDelay()));
    AttachThreadCheckBox->setChecked(configuration_.ThreadAttach());
    UpdateGroupDelayControls();
}

void WhenStartedBox::ShowImportedSettings() {
    GroupsRandomizeCheckBox->setChecked(configuration_.RandomizeGroups());
    GroupsDelayCheckBox->setChecked(configuration_.DelayBetweenGroups());
    GroupsDelayEdit->setText(QString::number(configuration_.GroupDelay()));
    UpdateGroupDelayControls();
}

void WhenStartedBox::UpdateGroupDelayControls() {
    GroupsDelayEdit->setEnabled(GroupsDelayCheckBox->isChecked());
    GroupsDelayLabel->setEnabled(GroupsDelayEdit->isEnabled());
    GroupsDelayRandomCheckBox->setEnabled(GroupsDelayLabel->isEnabled());
}

void WhenStartedBox::modified() {
    configuration_.SetModified(true);
}

}  // namespace quill::gui
