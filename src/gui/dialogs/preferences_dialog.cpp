#include "gui/dialogs/preferences_dialog.h"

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
#include "gui/widgets/compact_layout.h"
#include "gui/widgets/control_hints.h"
#include "gui/widgets/dialog_placement.h"
#include "gui/widgets/named_controls.h"
#include "gui/widgets/prompter.h"
#include "gui/widgets/stay_on_top.h"
#include "gui/widgets/typed_char_filter.h"

namespace quill::gui {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ss(const QString& text) {
    return text.toStdString();
}

}  // namespace

TPreferencesDialog::TPreferencesDialog(const TSettingsIO_Quillane& settings, Prompter& prompter,
                                       QWidget* mainWindow)
    : QDialog(mainWindow), prompter_(prompter) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    UseDesignedFont(this);
    SetFixedDialogBorder(this);
    setWindowTitle(QStringLiteral(" Preferences"));

    UpdateCheckBox = Named(new QCheckBox(QStringLiteral(" Check For Updates On Startup ")), "UpdateCheckBox");
    NotificationCheckBox =
        Named(new QCheckBox(QStringLiteral(" Show Notification Panel ")), "NotificationCheckBox");
    StopOnNoSendToCheckBox =
        Named(new QCheckBox(QStringLiteral(" Stop If Send To Not Found ")), "StopOnNoSendToCheckBox");
    auto* general = new QGroupBox(QStringLiteral(" General Settings "));
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(UpdateCheckBox);
    generalLayout->addWidget(NotificationCheckBox);
    generalLayout->addWidget(StopOnNoSendToCheckBox);

    StartSoundEdit = Named(new QLineEdit, "StartSoundEdit");
    StartSoundButton = Named(new QPushButton(QStringLiteral("...")), "StartSoundButton");
    StopSoundEdit = Named(new QLineEdit, "StopSoundEdit");
    StopSoundButton = Named(new QPushButton(QStringLiteral("...")), "StopSoundButton");
    PlaySoundsCheckBox = Named(new QCheckBox(QStringLiteral(" Play Sounds ")), "PlaySoundsCheckBox");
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

    UserNameEdit = Named(new QLineEdit, "UserNameEdit");
    PasswordEdit = Named(new QLineEdit, "PasswordEdit");
    PasswordEdit->setEchoMode(QLineEdit::Password);
    PasswordEdit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    ServerEdit = Named(new QLineEdit, "ServerEdit");
    PortEdit = Named(new QLineEdit, "PortEdit");
    PortEdit->setAlignment(Qt::AlignRight);
    AcceptTypedChars(PortEdit, QStringLiteral("0123456789"));
    AuthenticateCheckBox = Named(new QCheckBox(QStringLiteral(" Authenticate ")), "AuthenticateCheckBox");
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

    auto* ok = Named(new QPushButton(QStringLiteral(" Ok ")), "OkButton");
    ok->setDefault(true);
    auto* cancel = Named(new QPushButton(QStringLiteral(" Cancel ")), "CancelButton");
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
    UseCompactLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    loadFrom(settings);
    if (settings.ShowQuillHints()) {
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
    SetStayOnTop(this, settings.StayOnTop());
    adjustSize();
    CentreOnWindow(this, mainWindow);
}

void TPreferencesDialog::loadFrom(const TSettingsIO_Quillane& settings) {
    UpdateCheckBox->setChecked(settings.UpdateOnStartup());
    NotificationCheckBox->setChecked(settings.ShowNotificationPanel());
    StopOnNoSendToCheckBox->setChecked(settings.StopOnNoSendTo());
    StartSoundEdit->setText(qs(settings.StartSoundFile()));
    StopSoundEdit->setText(qs(settings.StopSoundFile()));
    PlaySoundsCheckBox->setChecked(settings.PlaySounds());
    UserNameEdit->setText(qs(settings.ProxyUserName()));
    PasswordEdit->setText(qs(settings.ProxyPassword()));
    ServerEdit->setText(qs(settings.ProxyServer()));
    PortEdit->setText(qs(settings.ProxyPort()));
    AuthenticateCheckBox->setChecked(settings.ProxyAuthenticate());
}

void TPreferencesDialog::CopyToSettings(TSettingsIO_Quillane& settings) const {
    settings.SetStartSoundFile(ss(StartSoundEdit->text()));
    settings.SetStopSoundFile(ss(StopSoundEdit->text()));
    settings.SetPlaySounds(PlaySoundsCheckBox->isChecked());
    settings.SetUpdateOnStartup(UpdateCheckBox->isChecked());
    settings.SetShowNotificationPanel(NotificationCheckBox->isChecked());
    settings.SetProxyUserName(ss(UserNameEdit->text()));
    settings.SetProxyPassword(ss(PasswordEdit->text()));
    settings.SetProxyServer(ss(ServerEdit->text()));
    settings.SetProxyPort(ss(PortEdit->text()));
    settings.SetProxyAuthenticate(AuthenticateCheckBox->isChecked());
    settings.SetStopOnNoSendTo(StopOnNoSendToCheckBox->isChecked());
}

void TPreferencesDialog::chooseWaveFile(QLineEdit* edit) {
    const QString path = prompter_.openFileName(this, QStringLiteral(" Open Wave File"), edit->text(),
                                                QStringLiteral("Wave Files (*.wav)"));
    if (!path.isEmpty()) edit->setText(path);
}

bool TPreferencesDialog::canClose() {
    for (QLineEdit* edit : {StartSoundEdit, StopSoundEdit}) {
        if (!edit->text().isEmpty() && !QFileInfo(edit->text()).isFile()) {
            const std::string message = FormatMessage("File not found. \"%s\"", {ss(edit->text())});
            ShowMessageAndFocus(prompter_, this, qs(message), MessageKind::Warning, edit);
            return false;
        }
    }
    if (!PortEdit->text().isEmpty() && !TryStrToInt(ss(PortEdit->text()))) {
        const std::string message = FormatMessage("Invalid Port specified. \"%s\"", {ss(PortEdit->text())});
        ShowMessageAndFocus(prompter_, this, qs(message), MessageKind::Warning, PortEdit);
        return false;
    }
    return true;
}

void TPreferencesDialog::done(int result) {
    if (result == QDialog::Accepted && !canClose()) return;
    QDialog::done(result);
}

}  // namespace quill::gui
