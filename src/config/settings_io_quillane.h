#pragma once

// The application settings: window places, the start/stop hot key, sounds, the loop delay,
// dialog options, the update check's proxy and the recent files. Stored in the data folder
// with the application-settings pass phrase; no extra data after the component stream.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/published_property.h"
#include "config/shared_settings_io.h"

namespace quill {

constexpr std::string_view kApplicationSettingsFile = "Quill.face";
constexpr std::string_view kSettingsFileInvalidText =
    "The Quillane settings file is invalid. Quillane will revert to its default settings.\r"
    "A new settings file will be created when you exit Quillane.";

class TSettingsIO_Quillane : public TSharedSettingsIO {
public:
    // The recent files to show in the File menu, most recent first, at most five.
    using RecentFilesListener = std::function<void(const std::vector<std::string>& AEntries)>;

    TSettingsIO_Quillane() = default;
    // As a settings file makes it: the setters only store (no recent-files update).
    static std::unique_ptr<TSettingsIO_Quillane> CreateForReading();

    static std::span<const PublishedProperty<TSettingsIO_Quillane>> publishedProperties();
    std::string_view StreamClassName() const override;
    void WriteComponent(ByteWriter& AOut) const override;

    void SetRecentFilesListener(RecentFilesListener AListener) {
        FRecentFilesListener = std::move(AListener);
    }
    // Cuts MRU to five entries and hands them to the listener.
    void UpdateMainFormMenu();

    // Negative values store 0.
    void SetInternalDelay(std::int32_t AValue) { FInternalDelay = AValue < 0 ? 0 : AValue; }
    // Stores the path; outside a load it also moves the path to the front of MRU and
    // updates the menu.
    void SetSettingsFileName(std::string AValue);

    std::int32_t ButtonWizardHeight() const { return FButtonWizardHeight; }
    void SetButtonWizardHeight(std::int32_t AValue) { FButtonWizardHeight = AValue; }
    std::int32_t ButtonWizardLeft() const { return FButtonWizardLeft; }
    void SetButtonWizardLeft(std::int32_t AValue) { FButtonWizardLeft = AValue; }
    std::int32_t ButtonWizardTop() const { return FButtonWizardTop; }
    void SetButtonWizardTop(std::int32_t AValue) { FButtonWizardTop = AValue; }
    std::int32_t ButtonWizardWidth() const { return FButtonWizardWidth; }
    void SetButtonWizardWidth(std::int32_t AValue) { FButtonWizardWidth = AValue; }
    std::int32_t ExportDialogHeight() const { return FExportDialogHeight; }
    void SetExportDialogHeight(std::int32_t AValue) { FExportDialogHeight = AValue; }
    std::int32_t ExportDialogLeft() const { return FExportDialogLeft; }
    void SetExportDialogLeft(std::int32_t AValue) { FExportDialogLeft = AValue; }
    std::int32_t ExportDialogProfilesWidth() const { return FExportDialogProfilesWidth; }
    void SetExportDialogProfilesWidth(std::int32_t AValue) { FExportDialogProfilesWidth = AValue; }
    std::int32_t ExportDialogTop() const { return FExportDialogTop; }
    void SetExportDialogTop(std::int32_t AValue) { FExportDialogTop = AValue; }
    std::int32_t ExportDialogWidth() const { return FExportDialogWidth; }
    void SetExportDialogWidth(std::int32_t AValue) { FExportDialogWidth = AValue; }
    std::int32_t HotKeyDialogHeight() const { return FHotKeyDialogHeight; }
    void SetHotKeyDialogHeight(std::int32_t AValue) { FHotKeyDialogHeight = AValue; }
    std::int32_t HotKeyDialogLeft() const { return FHotKeyDialogLeft; }
    void SetHotKeyDialogLeft(std::int32_t AValue) { FHotKeyDialogLeft = AValue; }
    std::int32_t HotKeyDialogTop() const { return FHotKeyDialogTop; }
    void SetHotKeyDialogTop(std::int32_t AValue) { FHotKeyDialogTop = AValue; }
    std::int32_t HotKeyDialogWidth() const { return FHotKeyDialogWidth; }
    void SetHotKeyDialogWidth(std::int32_t AValue) { FHotKeyDialogWidth = AValue; }
    std::int32_t ImportDialogHeight() const { return FImportDialogHeight; }
    void SetImportDialogHeight(std::int32_t AValue) { FImportDialogHeight = AValue; }
    std::int32_t ImportDialogLeft() const { return FImportDialogLeft; }
    void SetImportDialogLeft(std::int32_t AValue) { FImportDialogLeft = AValue; }
    std::int32_t ImportDialogTop() const { return FImportDialogTop; }
    void SetImportDialogTop(std::int32_t AValue) { FImportDialogTop = AValue; }
    std::int32_t ImportDialogWidth() const { return FImportDialogWidth; }
    void SetImportDialogWidth(std::int32_t AValue) { FImportDialogWidth = AValue; }
    std::int32_t InternalDelay() const { return FInternalDelay; }
    std::int32_t MainFormHeight() const { return FMainFormHeight; }
    void SetMainFormHeight(std::int32_t AValue) { FMainFormHeight = AValue; }
    std::int32_t MainFormLeft() const { return FMainFormLeft; }
    void SetMainFormLeft(std::int32_t AValue) { FMainFormLeft = AValue; }
    std::int32_t MainFormTop() const { return FMainFormTop; }
    void SetMainFormTop(std::int32_t AValue) { FMainFormTop = AValue; }
    std::int32_t MainFormWidth() const { return FMainFormWidth; }
    void SetMainFormWidth(std::int32_t AValue) { FMainFormWidth = AValue; }
    const std::string& MRU() const { return FMRU; }
    void SetMRU(std::string AValue) { FMRU = std::move(AValue); }
    bool PlaySounds() const { return FPlaySounds; }
    void SetPlaySounds(bool AValue) { FPlaySounds = AValue; }
    bool ProfilesGroupClosed() const { return FProfilesGroupClosed; }
    void SetProfilesGroupClosed(bool AValue) { FProfilesGroupClosed = AValue; }
    std::int32_t ProfilesGroupHeight() const { return FProfilesGroupHeight; }
    void SetProfilesGroupHeight(std::int32_t AValue) { FProfilesGroupHeight = AValue; }
    bool ProxyAuthenticate() const { return FProxyAuthenticate; }
    void SetProxyAuthenticate(bool AValue) { FProxyAuthenticate = AValue; }
    const std::string& ProxyPassword() const { return FProxyPassword; }
    void SetProxyPassword(std::string AValue) { FProxyPassword = std::move(AValue); }
    const std::string& ProxyPort() const { return FProxyPort; }
    void SetProxyPort(std::string AValue) { FProxyPort = std::move(AValue); }
    const std::string& ProxyServer() const { return FProxyServer; }
    void SetProxyServer(std::string AValue) { FProxyServer = std::move(AValue); }
    const std::string& ProxyUserName() const { return FProxyUserName; }
    void SetProxyUserName(std::string AValue) { FProxyUserName = std::move(AValue); }
    bool SendsGroupClosed() const { return FSendsGroupClosed; }
    void SetSendsGroupClosed(bool AValue) { FSendsGroupClosed = AValue; }
    const std::string& SettingsFileName() const { return FSettingsFileName; }
    bool ShowQuillHints() const { return FShowQuillHints; }
    void SetShowQuillHints(bool AValue) { FShowQuillHints = AValue; }
    bool ShowNotificationPanel() const { return FShowNotificationPanel; }
    void SetShowNotificationPanel(bool AValue) { FShowNotificationPanel = AValue; }
    const std::string& SkinName() const { return FSkinName; }
    void SetSkinName(std::string AValue) { FSkinName = std::move(AValue); }
    bool SSAlt() const { return FSSAlt; }
    void SetSSAlt(bool AValue) { FSSAlt = AValue; }
    bool SSCtrl() const { return FSSCtrl; }
    void SetSSCtrl(bool AValue) { FSSCtrl = AValue; }
    const std::string& SSKey() const { return FSSKey; }
    void SetSSKey(std::string AValue) { FSSKey = std::move(AValue); }
    bool SSShift() const { return FSSShift; }
    void SetSSShift(bool AValue) { FSSShift = AValue; }
    const std::string& StartSoundFile() const { return FStartSoundFile; }
    void SetStartSoundFile(std::string AValue) { FStartSoundFile = std::move(AValue); }
    std::int32_t StatusHotKeyDialogHeight() const { return FStatusHotKeyDialogHeight; }
    void SetStatusHotKeyDialogHeight(std::int32_t AValue) { FStatusHotKeyDialogHeight = AValue; }
    std::int32_t StatusHotKeyDialogLeft() const { return FStatusHotKeyDialogLeft; }
    void SetStatusHotKeyDialogLeft(std::int32_t AValue) { FStatusHotKeyDialogLeft = AValue; }
    std::int32_t StatusHotKeyDialogTop() const { return FStatusHotKeyDialogTop; }
    void SetStatusHotKeyDialogTop(std::int32_t AValue) { FStatusHotKeyDialogTop = AValue; }
    std::int32_t StatusHotKeyDialogWidth() const { return FStatusHotKeyDialogWidth; }
    void SetStatusHotKeyDialogWidth(std::int32_t AValue) { FStatusHotKeyDialogWidth = AValue; }
    bool StayOnTop() const { return FStayOnTop; }
    void SetStayOnTop(bool AValue) { FStayOnTop = AValue; }
    bool StayOnTopAreaScan() const { return FStayOnTopAreaScan; }
    void SetStayOnTopAreaScan(bool AValue) { FStayOnTopAreaScan = AValue; }
    bool StayOnTopButtonWizard() const { return FStayOnTopButtonWizard; }
    void SetStayOnTopButtonWizard(bool AValue) { FStayOnTopButtonWizard = AValue; }
    bool StayOnTopColorExpr() const { return FStayOnTopColorExpr; }
    void SetStayOnTopColorExpr(bool AValue) { FStayOnTopColorExpr = AValue; }
    bool StayOnTopMouseCoords() const { return FStayOnTopMouseCoords; }
    void SetStayOnTopMouseCoords(bool AValue) { FStayOnTopMouseCoords = AValue; }
    const std::string& StopSoundFile() const { return FStopSoundFile; }
    void SetStopSoundFile(std::string AValue) { FStopSoundFile = std::move(AValue); }
    bool UpdateOnStartup() const { return FUpdateOnStartup; }
    void SetUpdateOnStartup(bool AValue) { FUpdateOnStartup = AValue; }
    std::int32_t WizardRectTop() const { return FWizardRectTop; }
    void SetWizardRectTop(std::int32_t AValue) { FWizardRectTop = AValue; }
    std::int32_t WizardRectLeft() const { return FWizardRectLeft; }
    void SetWizardRectLeft(std::int32_t AValue) { FWizardRectLeft = AValue; }
    std::int32_t WizardRectWidth() const { return FWizardRectWidth; }
    void SetWizardRectWidth(std::int32_t AValue) { FWizardRectWidth = AValue; }
    std::int32_t WizardRectHeight() const { return FWizardRectHeight; }
    void SetWizardRectHeight(std::int32_t AValue) { FWizardRectHeight = AValue; }
    std::int32_t WizardX() const { return FWizardX; }
    void SetWizardX(std::int32_t AValue) { FWizardX = AValue; }
    std::int32_t WizardY() const { return FWizardY; }
    void SetWizardY(std::int32_t AValue) { FWizardY = AValue; }
    bool XPModePrompt() const { return FXPModePrompt; }
    void SetXPModePrompt(bool AValue) { FXPModePrompt = AValue; }
    bool StopOnNoSendTo() const { return FStopOnNoSendTo; }
    void SetStopOnNoSendTo(bool AValue) { FStopOnNoSendTo = AValue; }

protected:
    // Copies every published property; the recent files are taken as stored, not updated.
    void AssignSettings(StreamedObject& ASource) override;

private:
    bool FReading = false;
    RecentFilesListener FRecentFilesListener;

    std::int32_t FButtonWizardHeight = 0;
    std::int32_t FButtonWizardLeft = 0;
    std::int32_t FButtonWizardTop = 0;
    std::int32_t FButtonWizardWidth = 0;
    std::int32_t FExportDialogHeight = 0;
    std::int32_t FExportDialogLeft = 0;
    std::int32_t FExportDialogProfilesWidth = 0;
    std::int32_t FExportDialogTop = 0;
    std::int32_t FExportDialogWidth = 0;
    std::int32_t FHotKeyDialogHeight = 0;
    std::int32_t FHotKeyDialogLeft = 0;
    std::int32_t FHotKeyDialogTop = 0;
    std::int32_t FHotKeyDialogWidth = 0;
    std::int32_t FImportDialogHeight = 0;
    std::int32_t FImportDialogLeft = 0;
    std::int32_t FImportDialogTop = 0;
    std::int32_t FImportDialogWidth = 0;
    std::int32_t FInternalDelay = 100;
    std::int32_t FMainFormHeight = 0;
    std::int32_t FMainFormLeft = 0;
    std::int32_t FMainFormTop = 0;
    std::int32_t FMainFormWidth = 0;
    std::string FMRU;
    bool FPlaySounds = true;
    bool FProfilesGroupClosed = false;
    std::int32_t FProfilesGroupHeight = 0;
    bool FProxyAuthenticate = false;
    std::string FProxyPassword;
    std::string FProxyPort;
    std::string FProxyServer;
    std::string FProxyUserName;
    bool FSendsGroupClosed = false;
    std::string FSettingsFileName;
    bool FShowQuillHints = true;
    bool FShowNotificationPanel = true;
    std::string FSkinName;
    bool FSSAlt = false;
    bool FSSCtrl = false;
    std::string FSSKey;
    bool FSSShift = false;
    std::string FStartSoundFile;
    std::int32_t FStatusHotKeyDialogHeight = 0;
    std::int32_t FStatusHotKeyDialogLeft = 0;
    std::int32_t FStatusHotKeyDialogTop = 0;
    std::int32_t FStatusHotKeyDialogWidth = 0;
    bool FStayOnTop = false;
    bool FStayOnTopAreaScan = true;
    bool FStayOnTopButtonWizard = true;
    bool FStayOnTopColorExpr = true;
    bool FStayOnTopMouseCoords = true;
    std::string FStopSoundFile;
    bool FUpdateOnStartup = true;
    std::int32_t FWizardRectTop = 0;
    std::int32_t FWizardRectLeft = 0;
    std::int32_t FWizardRectWidth = 0;
    std::int32_t FWizardRectHeight = 0;
    std::int32_t FWizardX = 0;
    std::int32_t FWizardY = 0;
    bool FXPModePrompt = true;
    bool FStopOnNoSendTo = true;
};

// The settings file: the value of a "face=" switch among AParams (the parameters after the
// program name) when there is one, else "Quill.face" in the data folder.
std::string ApplicationSettingsFileName(std::string_view ADataFolder,
                                        const std::vector<std::string>& AParams);

}  // namespace quill
