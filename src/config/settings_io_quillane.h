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
#include <utility>
#include <vector>

#include "config/published_property.h"
#include "config/shared_settings_io.h"

namespace quill {

constexpr std::string_view kApplicationSettingsFile = "Quill.face";
constexpr std::string_view kSettingsFileInvalidText =
    "The Quillane settings file is invalid. Quillane will revert to its default settings.\r"
    "A new settings file will be created when you exit Quillane.";

// Every application setting, in the order of the stored file: its kind, its stored name (also
// the name of its reader; its writer is Set<name>), its default, and whether its writer only
// stores (Plain) or is written by hand (Own). Adding a setting is adding its line.
#define QUILL_APPLICATION_SETTINGS(X)               \
    X(Integer, ButtonWizardHeight, 0, Plain)        \
    X(Integer, ButtonWizardLeft, 0, Plain)          \
    X(Integer, ButtonWizardTop, 0, Plain)           \
    X(Integer, ButtonWizardWidth, 0, Plain)         \
    X(Integer, ExportDialogHeight, 0, Plain)        \
    X(Integer, ExportDialogLeft, 0, Plain)          \
    X(Integer, ExportDialogProfilesWidth, 0, Plain) \
    X(Integer, ExportDialogTop, 0, Plain)           \
    X(Integer, ExportDialogWidth, 0, Plain)         \
    X(Integer, HotKeyDialogHeight, 0, Plain)        \
    X(Integer, HotKeyDialogLeft, 0, Plain)          \
    X(Integer, HotKeyDialogTop, 0, Plain)           \
    X(Integer, HotKeyDialogWidth, 0, Plain)         \
    X(Integer, ImportDialogHeight, 0, Plain)        \
    X(Integer, ImportDialogLeft, 0, Plain)          \
    X(Integer, ImportDialogTop, 0, Plain)           \
    X(Integer, ImportDialogWidth, 0, Plain)         \
    X(Integer, InternalDelay, 100, Own)             \
    X(Integer, MainFormHeight, 0, Plain)            \
    X(Integer, MainFormLeft, 0, Plain)              \
    X(Integer, MainFormTop, 0, Plain)               \
    X(Integer, MainFormWidth, 0, Plain)             \
    X(String, MRU, "", Plain)                       \
    X(Boolean, PlaySounds, true, Plain)             \
    X(Boolean, ProfilesGroupClosed, false, Plain)   \
    X(Integer, ProfilesGroupHeight, 0, Plain)       \
    X(Boolean, ProxyAuthenticate, false, Plain)     \
    X(String, ProxyPassword, "", Plain)             \
    X(String, ProxyPort, "", Plain)                 \
    X(String, ProxyServer, "", Plain)               \
    X(String, ProxyUserName, "", Plain)             \
    X(Boolean, SendsGroupClosed, false, Plain)      \
    X(String, SettingsFileName, "", Own)            \
    X(Boolean, ShowQuillHints, true, Plain)         \
    X(Boolean, ShowNotificationPanel, true, Plain)  \
    X(String, SkinName, "", Plain)                  \
    X(Boolean, SSAlt, false, Plain)                 \
    X(Boolean, SSCtrl, false, Plain)                \
    X(String, SSKey, "", Plain)                     \
    X(Boolean, SSShift, false, Plain)               \
    X(String, StartSoundFile, "", Plain)            \
    X(Integer, StatusHotKeyDialogHeight, 0, Plain)  \
    X(Integer, StatusHotKeyDialogLeft, 0, Plain)    \
    X(Integer, StatusHotKeyDialogTop, 0, Plain)     \
    X(Integer, StatusHotKeyDialogWidth, 0, Plain)   \
    X(Boolean, StayOnTop, false, Plain)             \
    X(Boolean, StayOnTopAreaScan, true, Plain)      \
    X(Boolean, StayOnTopButtonWizard, true, Plain)  \
    X(Boolean, StayOnTopColorExpr, true, Plain)     \
    X(Boolean, StayOnTopMouseCoords, true, Plain)   \
    X(String, StopSoundFile, "", Plain)             \
    X(Boolean, UpdateOnStartup, true, Plain)        \
    X(Integer, WizardRectTop, 0, Plain)             \
    X(Integer, WizardRectLeft, 0, Plain)            \
    X(Integer, WizardRectWidth, 0, Plain)           \
    X(Integer, WizardRectHeight, 0, Plain)          \
    X(Integer, WizardX, 0, Plain)                   \
    X(Integer, WizardY, 0, Plain)                   \
    X(Boolean, XPModePrompt, true, Plain)           \
    X(Boolean, StopOnNoSendTo, true, Plain)

#define QUILL_SETTING_TYPE_Integer std::int32_t
#define QUILL_SETTING_TYPE_Boolean bool
#define QUILL_SETTING_TYPE_String std::string
#define QUILL_SETTING_OUT_Integer std::int32_t
#define QUILL_SETTING_OUT_Boolean bool
#define QUILL_SETTING_OUT_String const std::string&
#define QUILL_SETTING_WRITER_Plain(kind, name)        \
    void Set##name(QUILL_SETTING_TYPE_##kind value) { \
        values_.name = std::move(value);              \
    }
#define QUILL_SETTING_WRITER_Own(kind, name) void Set##name(QUILL_SETTING_TYPE_##kind value);

class TSettingsIO_Quillane : public TSharedSettingsIO {
public:
    // The recent files to show in the File menu, most recent first, at most five.
    using RecentFilesListener = std::function<void(const std::vector<std::string>& entries)>;

    TSettingsIO_Quillane() = default;
    // As a settings file makes it: the setters only store (no recent-files update).
    static std::unique_ptr<TSettingsIO_Quillane> CreateForReading();

    static std::span<const PublishedProperty<TSettingsIO_Quillane>> publishedProperties();
    std::string_view StreamClassName() const override;
    void WriteComponent(ByteWriter& out) const override;

    void SetRecentFilesListener(RecentFilesListener listener) { recentFilesListener_ = std::move(listener); }
    // Cuts MRU to five entries and hands them to the listener.
    void UpdateMainFormMenu();

    // A reader and a writer for each setting. The writers of our own: SetInternalDelay stores 0
    // for a negative value; SetSettingsFileName, outside a load, also moves the path to the
    // front of MRU and updates the menu.
#define QUILL_SETTING_ACCESS(kind, name, fallback, writer) \
    QUILL_SETTING_OUT_##kind name() const {                \
        return values_.name;                               \
    }                                                      \
    QUILL_SETTING_WRITER_##writer(kind, name)
    QUILL_APPLICATION_SETTINGS(QUILL_SETTING_ACCESS)
#undef QUILL_SETTING_ACCESS

protected:
    // Copies every published property; the recent files are taken as stored, not updated.
    void AssignSettings(StreamedObject& source) override;
    // The file holds the proxy password, under a pass phrase that every copy of the program knows.
    unsigned NewFileMode() const override {
        return 0600;
    }

private:
    bool reading_ = false;
    RecentFilesListener recentFilesListener_;

    struct Values {
#define QUILL_SETTING_FIELD(kind, name, fallback, writer) QUILL_SETTING_TYPE_##kind name = fallback;
        QUILL_APPLICATION_SETTINGS(QUILL_SETTING_FIELD)
#undef QUILL_SETTING_FIELD
    };
    Values values_;
};

// The settings file: the value of a "face=" switch among params (the parameters after the
// program name) when there is one, else "Quill.face" in the data folder.
std::string ApplicationSettingsFileName(std::string_view dataFolder, const std::vector<std::string>& params);

}  // namespace quill
