#pragma once

// Encrypted storage of a configuration: its nine published properties as the component
// stream, then its Groups and Actions as extra data.

#include "config/byte_stream.h"
#include "config/settings_user.h"
#include "config/shared_settings_io.h"

namespace quill {

// G (signed 32-bit), G component streams of TSettingsIO_UserProfile in Profiles order, then A
// and A streams of TSettingsIO_UserKeySend in KeySends order.
void WriteConfigurationExtra(const TSettingsIO_User& AConfiguration, ByteWriter& AOut);
// Appends the stored Groups and Actions to the lists, each as soon as it is read, so a
// failure keeps those read before it. Throws QuillError.
void ReadConfigurationExtra(TSettingsIO_User& AConfiguration, ByteReader& AIn);

class ConfigurationFile : public TSharedSettingsIO {
public:
    // The configuration must outlive this object. Loading appends to its lists, so callers
    // clear it first.
    explicit ConfigurationFile(TSettingsIO_User& AConfiguration) : FConfiguration(AConfiguration) {}

    std::string_view StreamClassName() const override { return "TSettingsIO_User"; }
    void WriteComponent(ByteWriter& AOut) const override;

protected:
    void AssignSettings(StreamedObject& ASource) override;
    void ReadExtra(ByteReader& AIn) override { ReadConfigurationExtra(FConfiguration, AIn); }
    void WriteExtra(ByteWriter& AOut) const override { WriteConfigurationExtra(FConfiguration, AOut); }

private:
    TSettingsIO_User& FConfiguration;
};

}  // namespace quill
