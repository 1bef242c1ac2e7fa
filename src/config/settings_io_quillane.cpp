#include "config/settings_io_quillane.h"

#include <vector>

#include "common/command_line.h"
#include "config/component_stream.h"
#include "config/property_makers.h"
#include "config/recent_files.h"
#include "config/streamed_object.h"

namespace quill {

std::unique_ptr<TSettingsIO_Quillane> TSettingsIO_Quillane::CreateForReading() {
    auto settings = std::make_unique<TSettingsIO_Quillane>();
    settings->reading_ = true;
    return settings;
}

std::span<const PublishedProperty<TSettingsIO_Quillane>> TSettingsIO_Quillane::publishedProperties() {
    using Q = TSettingsIO_Quillane;
    // The order of the list, which is also the order in the stored file.
    static const std::vector<PublishedProperty<Q>> table{
#define QUILL_SETTING_PROPERTY(kind, name, fallback, writer) \
    kind##Property<Q>(#name, &Q::name, &Q::Set##name),
        QUILL_APPLICATION_SETTINGS(QUILL_SETTING_PROPERTY)
#undef QUILL_SETTING_PROPERTY
    };
    return table;
}

std::string_view TSettingsIO_Quillane::StreamClassName() const {
    return "TSettingsIO_Quillane";
}

void TSettingsIO_Quillane::WriteComponent(ByteWriter& out) const {
    quill::WriteComponent(out, *this, StreamClassName());
}

void TSettingsIO_Quillane::AssignSettings(StreamedObject& from) {
    const TSettingsIO_Quillane* source = from.as<TSettingsIO_Quillane>();
    if (!source) return;
    const bool reading = reading_;
    reading_ = true;
    AssignPublishedProperties(*this, *source);
    reading_ = reading;
}

void TSettingsIO_Quillane::SetSettingsFileName(std::string value) {
    values_.SettingsFileName = std::move(value);
    if (reading_) return;
    values_.MRU = MoveToFrontOfRecentFiles(values_.MRU, values_.SettingsFileName);
    UpdateMainFormMenu();
}

void TSettingsIO_Quillane::SetInternalDelay(std::int32_t value) {
    values_.InternalDelay = value < 0 ? 0 : value;
}

void TSettingsIO_Quillane::UpdateMainFormMenu() {
    values_.MRU = KeepRecentFiles(values_.MRU, kRecentFilesShown);
    if (recentFilesListener_) recentFilesListener_(RecentFileEntries(values_.MRU));
}

std::string ApplicationSettingsFileName(std::string_view dataFolder, const std::vector<std::string>& params) {
    std::string value;
    if (GetCmdLineValue(params, "face=", value)) return value;
    std::string path(dataFolder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(kApplicationSettingsFile);
}

}  // namespace quill
