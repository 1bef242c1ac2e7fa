#include "gui/preferences_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/int_parse.h"
#include "config/message_format.h"
#include "config/settings_io_quillane.h"
#include "gui/control_hints.h"
#include "gui/dialog_placement.h"
#include "gui/prompter.h"
#include "gui/stay_on_top.h"
#include "gui/typed_char_filter.h"

namespace quill::gui {
namespace {

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ss(const QString& text) {
    return text.toStdString();
}

}  // namespace

TPreferencesDialog::TPreferencesDialog(const TSettingsIO_Quillane& ASettings, Prompter& APrompter,
                                       QWidget* AMainWindow)
    : QDialog(AMainWindow), FPrompter(APrompter) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Preferences"));

    UpdateCheckBox = named(new QCheckBox(QStringLiteral(" Check For Updates On Startup ")), "UpdateCheckBox");
    NotificationCheckBox =
        named(new QCheckBox(QStringLiteral(" Show Notification Panel ")), "NotificationCheckBox");
    StopOnNoSendToCheckBox =
        named(new QCheckBox(QStringLiteral(" Stop If Send To Not Found ")), "StopOnNoSendToCheckBox");
    auto* general = new QGroupBox(QStringLiteral(" General Settings "));
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(UpdateCheckBox);
    generalLayout->addWidget(NotificationCheckBox);
    generalLayout->addWidget(StopOnNoSendToCheckBox);

    StartSoundEdit = named(new QLineEdit, "StartSoundEdit");
    StartSoundButton = named(new QPushButton(QStringLiteral("...")), "StartSoundButton");
    StopSoundEdit = named(new QLineEdit, "StopSoundEdit");
    StopSoundButton = named(new QPushButton(QStringLiteral("...")), "StopSoundButton");
    PlaySoundsCheckBox = named(new QCheckBox(QStringLiteral(" Play Sounds ")), "PlaySoundsCheckBox");
    for (QPushButton* button : {StartSoundButton, StopSoundButton}) {
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral(" ... ")) + 12);
    }
    connect(StartSoundButton, &QPushButton::clicked, this, [this] { chooseWaveFile(StartSoundEdit); });
    connect(StopSoundButton, &QPushButton::clicked, this, [this] { chooseWaveFile(StopSoundEdit); });
    // A doubled ampersand shows as one.
    auto* sounds = new QGroupBox(QStringLiteral("Sounds Played when Quillane Starts && Stops"));
    auto* soundsLayout = new QGridLayout(sounds);
    soundsLayout->addWidget(new QLabel(QStringLiteral("Start :")), 0, 0);
    soundsLayout->addWidget(StartSoundEdit, 0, 1);
    soundsLayout->addWidget(StartSoundButton, 0, 2);
    soundsLayout->addWidget(new QLabel(QStringLiteral("Stop :")), 1, 0);
    soundsLayout->addWidget(StopSoundEdit, 1, 1);
    soundsLayout->addWidget(StopSoundButton, 1, 2);
    soundsLayout->addWidget(PlaySoundsCheckBox, 2, 1, 1, 2);

    UserNameEdit = named(new QLineEdit, "UserNameEdit");
    PasswordEdit = named(new QLineEdit, "PasswordEdit");
    PasswordEdit->setEchoMode(QLineEdit::Password);
    PasswordEdit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    ServerEdit = named(new QLineEdit, "ServerEdit");
    PortEdit = named(new QLineEdit, "PortEdit");
    PortEdit->setAlignment(Qt::AlignRight);
    AcceptTypedChars(PortEdit, QStringLiteral("0123456789"));
    AuthenticateCheckBox = named(new QCheckBox(QStringLiteral(" Authenticate ")), "AuthenticateCheckBox");
    auto* proxy = new QGroupBox(QStringLiteral("Proxy Settings"));
    auto* proxyLayout = new QGridLayout(proxy);
    proxyLayout->addWidget(new QLabel(QStringLiteral("User Name :")), 0, 0);
    proxyLayout->addWidget(UserNameEdit, 0, 1);
    proxyLayout->addWidget(new QLabel(QStringLiteral("Password :")), 1, 0);
    proxyLayout->addWidget(PasswordEdit, 1, 1);
    proxyLayout->addWidget(new QLabel(QStringLiteral("Server :")), 2, 0);
    proxyLayout->addWidget(ServerEdit, 2, 1);
    proxyLayout->addWidget(new QLabel(QStringLiteral("Port :")), 3, 0);
    proxyLayout->addWidget(PortEdit, 3, 1);
    proxyLayout->addWidget(AuthenticateCheckBox, 4, 1);

    auto* ok = named(new QPushButton(QStringLiteral(" Ok ")), "OkButton");
    ok->setDefault(true);
    auto* cancel = named(new QPushButton(QStringLiteral(" Cancel ")), "CancelButton");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(sounds);
    layout->addWidget(proxy);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    loadFrom(ASettings);
    if (ASettings.ShowQuillHints()) {
        SetControlHint(UpdateCheckBox, u"PreferencesUpdate");
        SetControlHint(NotificationCheckBox, u"PreferencesNotification");
        SetControlHint(StartSoundEdit, u"PreferencesStartSound");
        SetControlHint(StopSoundEdit, u"PreferencesStopSound");
        SetControlHint(PlaySoundsCheckBox, u"PreferencesPlaySounds");
        SetControlHint(UserNameEdit, u"PreferencesUserName");
        SetControlHint(PasswordEdit, u"PreferencesPassword");
        SetControlHint(ServerEdit, u"PreferencesServer");
        SetControlHint(PortEdit, u"PreferencesPort");
        SetControlHint(AuthenticateCheckBox, u"PreferencesAuthenticate");
    }
    SetStayOnTop(this, ASettings.StayOnTop());
    adjustSize();
    CentreOnWindow(this, AMainWindow);
}

void TPreferencesDialog::loadFrom(const TSettingsIO_Quillane& ASettings) {
    UpdateCheckBox->setChecked(ASettings.UpdateOnStartup());
    NotificationCheckBox->setChecked(ASettings.ShowNotificationPanel());
    StopOnNoSendToCheckBox->setChecked(ASettings.StopOnNoSendTo());
    StartSoundEdit->setText(qs(ASettings.StartSoundFile()));
    StopSoundEdit->setText(qs(ASettings.StopSoundFile()));
    PlaySoundsCheckBox->setChecked(ASettings.PlaySounds());
    UserNameEdit->setText(qs(ASettings.ProxyUserName()));
    PasswordEdit->setText(qs(ASettings.ProxyPassword()));
    ServerEdit->setText(qs(ASettings.ProxyServer()));
    PortEdit->setText(qs(ASettings.ProxyPort()));
    AuthenticateCheckBox->setChecked(ASettings.ProxyAuthenticate());
}

void TPreferencesDialog::CopyToSettings(TSettingsIO_Quillane& ASettings) const {
    ASettings.SetStartSoundFile(ss(StartSoundEdit->text()));
    ASettings.SetStopSoundFile(ss(StopSoundEdit->text()));
    ASettings.SetPlaySounds(PlaySoundsCheckBox->isChecked());
    ASettings.SetUpdateOnStartup(UpdateCheckBox->isChecked());
    ASettings.SetShowNotificationPanel(NotificationCheckBox->isChecked());
    ASettings.SetProxyUserName(ss(UserNameEdit->text()));
    ASettings.SetProxyPassword(ss(PasswordEdit->text()));
    ASettings.SetProxyServer(ss(ServerEdit->text()));
    ASettings.SetProxyPort(ss(PortEdit->text()));
    ASettings.SetProxyAuthenticate(AuthenticateCheckBox->isChecked());
    ASettings.SetStopOnNoSendTo(StopOnNoSendToCheckBox->isChecked());
}

void TPreferencesDialog::chooseWaveFile(QLineEdit* AEdit) {
    const QString path = FPrompter.openFileName(this, QStringLiteral(" Open Wave File"), AEdit->text(),
                                                QStringLiteral("Wave Files (*.wav)"));
    if (!path.isEmpty()) AEdit->setText(path);
}

bool TPreferencesDialog::canClose() {
    for (QLineEdit* edit : {StartSoundEdit, StopSoundEdit}) {
        if (!edit->text().isEmpty() && !QFileInfo(edit->text()).isFile()) {
            const std::string message = FormatMessage("File not found. \"%s\"", {ss(edit->text())});
            ShowMessageAndFocus(FPrompter, this, qs(message), MessageKind::Warning, edit);
            return false;
        }
    }
    if (!PortEdit->text().isEmpty() && !TryStrToInt(ss(PortEdit->text()))) {
        const std::string message = FormatMessage("Invalid Port specified. \"%s\"", {ss(PortEdit->text())});
        ShowMessageAndFocus(FPrompter, this, qs(message), MessageKind::Warning, PortEdit);
        return false;
    }
    return true;
}

void TPreferencesDialog::done(int AResult) {
    if (AResult == QDialog::Accepted && !canClose()) return;
    QDialog::done(AResult);
}

}  // namespace quill::gui
