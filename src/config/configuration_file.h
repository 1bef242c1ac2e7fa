#pragma once

// Encrypted storage of a configuration: its nine published properties as the component
// stream, then its Groups and Actions as extra data.

#include "config/byte_stream.h"
#include "config/settings_user.h"
#include "config/shared_settings_io.h"

namespace quill {

// G (signed 32-bit), G component streams of TSettingsIO_UserProfile in Profiles order, then A
// and A streams of TSettingsIO_UserKeySend in KeySends order.
void WriteConfigurationExtra(const TSettingsIO_User& configuration, ByteWriter& out);
// Appends the stored Groups and Actions to the lists, each as soon as it is read, so a
// failure keeps those read before it. Throws QuillError.
void ReadConfigurationExtra(TSettingsIO_User& configuration, ByteReader& in);

class ConfigurationFile : public TSharedSettingsIO {
public:
    // The configuration must outlive this object. Loading appends to its lists, so callers
    // clear it first.
    explicit ConfigurationFile(TSettingsIO_User& configuration) : configuration_(configuration) {}

    std::string_view StreamClassName() const override { return "TSettingsIO_User"; }
    void WriteComponent(ByteWriter& out) const override;

protected:
    void AssignSettings(StreamedObject& source) override;
    void ReadExtra(ByteReader& in) override { ReadConfigurationExtra(configuration_, in); }
    void WriteExtra(ByteWriter& out) const override { WriteConfigurationExtra(configuration_, out); }

private:
    TSettingsIO_User& configuration_;
};

}  // namespace quill
