#include "config/configuration_file.h"

#include "common/quill_error.h"
#include "config/component_stream.h"
#include "config/stored_classes.h"
#include "config/streamed_object.h"

namespace quill {
namespace {

constexpr std::string_view kProfileClass = "TSettingsIO_UserProfile";
constexpr std::string_view kKeySendClass = "TSettingsIO_UserKeySend";

template <class T>
std::unique_ptr<T> readStored(ByteReader& in) {
    std::unique_ptr<T> object = ReadStoredComponent(in)->releaseAs<T>();
    if (!object) throw QuillError("Content not recognised.");
    return object;
}

}  // namespace

void WriteConfigurationExtra(const TSettingsIO_User& configuration, ByteWriter& out) {
    out.writeInt32(static_cast<std::int32_t>(configuration.Profiles().size()));
    for (const auto& profile : configuration.Profiles()) WriteComponent(out, *profile, kProfileClass);
    out.writeInt32(static_cast<std::int32_t>(configuration.KeySends().size()));
    for (const auto& keySend : configuration.KeySends()) WriteComponent(out, *keySend, kKeySendClass);
}

void ReadConfigurationExtra(TSettingsIO_User& configuration, ByteReader& in) {
    const std::int32_t groups = in.readInt32();
    for (std::int32_t i = 0; i < groups; ++i)
        configuration.AdoptProfile(readStored<TSettingsIO_UserProfile>(in));
    const std::int32_t actions = in.readInt32();
    for (std::int32_t i = 0; i < actions; ++i)
        configuration.AdoptKeySend(readStored<TSettingsIO_UserKeySend>(in));
}

void ConfigurationFile::WriteComponent(ByteWriter& out) const {
    quill::WriteComponent(out, configuration_, StreamClassName());
}

void ConfigurationFile::AssignSettings(StreamedObject& from) {
    if (const TSettingsIO_User* source = from.as<TSettingsIO_User>()) configuration_.AssignSettings(*source);
}

}  // namespace quill
