#include "config/settings_io_quillane.h"

#include <array>

#include "common/command_line.h"
#include "config/component_stream.h"
#include "config/recent_files.h"
#include "config/streamed_object.h"

namespace quill {
namespace {

using Q = TSettingsIO_Quillane;
using Property = PublishedProperty<Q>;

Property intProperty(std::string_view name, std::int32_t (Q::*get)() const, void (Q::*set)(std::int32_t)) {
    return {name,
            PropertyKind::Integer,
            {},
            [get](const Q& q) { return FieldValue((q.*get)()); },
            [set](Q& q, const FieldValue& v) { (q.*set)(v.toInteger()); }};
}

Property boolProperty(std::string_view name, bool (Q::*get)() const, void (Q::*set)(bool)) {
    return {name,
            PropertyKind::Boolean,
            {},
            [get](const Q& q) { return FieldValue((q.*get)()); },
            [set](Q& q, const FieldValue& v) { (q.*set)(v.toBoolean()); }};
}

Property textProperty(std::string_view name, const std::string& (Q::*get)() const,
                      void (Q::*set)(std::string)) {
    return {name,
            PropertyKind::String,
            {},
            [get](const Q& q) { return FieldValue((q.*get)()); },
            [set](Q& q, const FieldValue& v) { (q.*set)(v.toString()); }};
}

}  // namespace

std::unique_ptr<TSettingsIO_Quillane> TSettingsIO_Quillane::CreateForReading() {
    auto settings = std::make_unique<TSettingsIO_Quillane>();
    settings->FReading = true;
    return settings;
}

std::span<const PublishedProperty<TSettingsIO_Quillane>> TSettingsIO_Quillane::publishedProperties() {
    // Declaration order, which is also the order in the stored file.
    static const std::array<Property, 60> table{{
        intProperty("ButtonWizardHeight", &Q::ButtonWizardHeight, &Q::SetButtonWizardHeight),
        intProperty("ButtonWizardLeft", &Q::ButtonWizardLeft, &Q::SetButtonWizardLeft),
        intProperty("ButtonWizardTop", &Q::ButtonWizardTop, &Q::SetButtonWizardTop),
        intProperty("ButtonWizardWidth", &Q::ButtonWizardWidth, &Q::SetButtonWizardWidth),
        intProperty("ExportDialogHeight", &Q::ExportDialogHeight, &Q::SetExportDialogHeight),
        intProperty("ExportDialogLeft", &Q::ExportDialogLeft, &Q::SetExportDialogLeft),
        intProperty("ExportDialogProfilesWidth", &Q::ExportDialogProfilesWidth,
                    &Q::SetExportDialogProfilesWidth),
        intProperty("ExportDialogTop", &Q::ExportDialogTop, &Q::SetExportDialogTop),
        intProperty("ExportDialogWidth", &Q::ExportDialogWidth, &Q::SetExportDialogWidth),
        intProperty("HotKeyDialogHeight", &Q::HotKeyDialogHeight, &Q::SetHotKeyDialogHeight),
        intProperty("HotKeyDialogLeft", &Q::HotKeyDialogLeft, &Q::SetHotKeyDialogLeft),
        intProperty("HotKeyDialogTop", &Q::HotKeyDialogTop, &Q::SetHotKeyDialogTop),
        intProperty("HotKeyDialogWidth", &Q::HotKeyDialogWidth, &Q::SetHotKeyDialogWidth),
        intProperty("ImportDialogHeight", &Q::ImportDialogHeight, &Q::SetImportDialogHeight),
        intProperty("ImportDialogLeft", &Q::ImportDialogLeft, &Q::SetImportDialogLeft),
        intProperty("ImportDialogTop", &Q::ImportDialogTop, &Q::SetImportDialogTop),
        intProperty("ImportDialogWidth", &Q::ImportDialogWidth, &Q::SetImportDialogWidth),
        intProperty("InternalDelay", &Q::InternalDelay, &Q::SetInternalDelay),
        intProperty("MainFormHeight", &Q::MainFormHeight, &Q::SetMainFormHeight),
        intProperty("MainFormLeft", &Q::MainFormLeft, &Q::SetMainFormLeft),
        intProperty("MainFormTop", &Q::MainFormTop, &Q::SetMainFormTop),
        intProperty("MainFormWidth", &Q::MainFormWidth, &Q::SetMainFormWidth),
        textProperty("MRU", &Q::MRU, &Q::SetMRU),
        boolProperty("PlaySounds", &Q::PlaySounds, &Q::SetPlaySounds),
        boolProperty("ProfilesGroupClosed", &Q::ProfilesGroupClosed, &Q::SetProfilesGroupClosed),
        intProperty("ProfilesGroupHeight", &Q::ProfilesGroupHeight, &Q::SetProfilesGroupHeight),
        boolProperty("ProxyAuthenticate", &Q::ProxyAuthenticate, &Q::SetProxyAuthenticate),
        textProperty("ProxyPassword", &Q::ProxyPassword, &Q::SetProxyPassword),
        textProperty("ProxyPort", &Q::ProxyPort, &Q::SetProxyPort),
        textProperty("ProxyServer", &Q::ProxyServer, &Q::SetProxyServer),
        textProperty("ProxyUserName", &Q::ProxyUserName, &Q::SetProxyUserName),
        boolProperty("SendsGroupClosed", &Q::SendsGroupClosed, &Q::SetSendsGroupClosed),
        textProperty("SettingsFileName", &Q::SettingsFileName, &Q::SetSettingsFileName),
        boolProperty("ShowQuillHints", &Q::ShowQuillHints, &Q::SetShowQuillHints),
        boolProperty("ShowNotificationPanel", &Q::ShowNotificationPanel, &Q::SetShowNotificationPanel),
        textProperty("SkinName", &Q::SkinName, &Q::SetSkinName),
        boolProperty("SSAlt", &Q::SSAlt, &Q::SetSSAlt),
        boolProperty("SSCtrl", &Q::SSCtrl, &Q::SetSSCtrl),
        textProperty("SSKey", &Q::SSKey, &Q::SetSSKey),
        boolProperty("SSShift", &Q::SSShift, &Q::SetSSShift),
        textProperty("StartSoundFile", &Q::StartSoundFile, &Q::SetStartSoundFile),
        intProperty("StatusHotKeyDialogHeight", &Q::StatusHotKeyDialogHeight,
                    &Q::SetStatusHotKeyDialogHeight),
        intProperty("StatusHotKeyDialogLeft", &Q::StatusHotKeyDialogLeft, &Q::SetStatusHotKeyDialogLeft),
        intProperty("StatusHotKeyDialogTop", &Q::StatusHotKeyDialogTop, &Q::SetStatusHotKeyDialogTop),
        intProperty("StatusHotKeyDialogWidth", &Q::StatusHotKeyDialogWidth, &Q::SetStatusHotKeyDialogWidth),
        boolProperty("StayOnTop", &Q::StayOnTop, &Q::SetStayOnTop),
        boolProperty("StayOnTopAreaScan", &Q::StayOnTopAreaScan, &Q::SetStayOnTopAreaScan),
        boolProperty("StayOnTopButtonWizard", &Q::StayOnTopButtonWizard, &Q::SetStayOnTopButtonWizard),
        boolProperty("StayOnTopColorExpr", &Q::StayOnTopColorExpr, &Q::SetStayOnTopColorExpr),
        boolProperty("StayOnTopMouseCoords", &Q::StayOnTopMouseCoords, &Q::SetStayOnTopMouseCoords),
        textProperty("StopSoundFile", &Q::StopSoundFile, &Q::SetStopSoundFile),
        boolProperty("UpdateOnStartup", &Q::UpdateOnStartup, &Q::SetUpdateOnStartup),
        intProperty("WizardRectTop", &Q::WizardRectTop, &Q::SetWizardRectTop),
        intProperty("WizardRectLeft", &Q::WizardRectLeft, &Q::SetWizardRectLeft),
        intProperty("WizardRectWidth", &Q::WizardRectWidth, &Q::SetWizardRectWidth),
        intProperty("WizardRectHeight", &Q::WizardRectHeight, &Q::SetWizardRectHeight),
        intProperty("WizardX", &Q::WizardX, &Q::SetWizardX),
        intProperty("WizardY", &Q::WizardY, &Q::SetWizardY),
        boolProperty("XPModePrompt", &Q::XPModePrompt, &Q::SetXPModePrompt),
        boolProperty("StopOnNoSendTo", &Q::StopOnNoSendTo, &Q::SetStopOnNoSendTo),
    }};
    return table;
}

std::string_view TSettingsIO_Quillane::StreamClassName() const {
    return "TSettingsIO_Quillane";
}

void TSettingsIO_Quillane::WriteComponent(ByteWriter& AOut) const {
    quill::WriteComponent(AOut, *this, StreamClassName());
}

void TSettingsIO_Quillane::AssignSettings(StreamedObject& ASource) {
    const TSettingsIO_Quillane* source = ASource.as<TSettingsIO_Quillane>();
    if (!source) return;
    const bool reading = FReading;
    FReading = true;
    AssignPublishedProperties(*this, *source);
    FReading = reading;
}

void TSettingsIO_Quillane::SetSettingsFileName(std::string AValue) {
    FSettingsFileName = std::move(AValue);
    if (FReading) return;
    FMRU = MoveToFrontOfRecentFiles(FMRU, FSettingsFileName);
    UpdateMainFormMenu();
}

void TSettingsIO_Quillane::UpdateMainFormMenu() {
    FMRU = KeepRecentFiles(FMRU, kRecentFilesShown);
    if (FRecentFilesListener) FRecentFilesListener(RecentFileEntries(FMRU));
}

std::string ApplicationSettingsFileName(std::string_view ADataFolder,
                                        const std::vector<std::string>& AParams) {
    std::string value;
    if (GetCmdLineValue(AParams, "face=", value)) return value;
    std::string path(ADataFolder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(kApplicationSettingsFile);
}

}  // namespace quill
