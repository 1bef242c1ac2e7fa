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

void WriteConfigurationExtra(const TSettingsIO_User& AConfiguration, ByteWriter& AOut) {
    AOut.writeInt32(static_cast<std::int32_t>(AConfiguration.Profiles().size()));
    for (const auto& profile : AConfiguration.Profiles()) WriteComponent(AOut, *profile, kProfileClass);
    AOut.writeInt32(static_cast<std::int32_t>(AConfiguration.KeySends().size()));
    for (const auto& keySend : AConfiguration.KeySends()) WriteComponent(AOut, *keySend, kKeySendClass);
}

void ReadConfigurationExtra(TSettingsIO_User& AConfiguration, ByteReader& AIn) {
    const std::int32_t groups = AIn.readInt32();
    for (std::int32_t i = 0; i < groups; ++i)
        AConfiguration.AdoptProfile(readStored<TSettingsIO_UserProfile>(AIn));
    const std::int32_t actions = AIn.readInt32();
    for (std::int32_t i = 0; i < actions; ++i)
        AConfiguration.AdoptKeySend(readStored<TSettingsIO_UserKeySend>(AIn));
}

void ConfigurationFile::WriteComponent(ByteWriter& AOut) const {
    quill::WriteComponent(AOut, FConfiguration, StreamClassName());
}

void ConfigurationFile::AssignSettings(StreamedObject& ASource) {
    if (const TSettingsIO_User* source = ASource.as<TSettingsIO_User>())
        FConfiguration.AssignSettings(*source);
}

}  // namespace quill
