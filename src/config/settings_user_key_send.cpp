#include "config/settings_user_key_send.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "common/quill_error.h"
#include "config/property_makers.h"

namespace quill {

namespace {

// The whole file, or nullopt when no file exists at the path. Throws when it exists but
// cannot be read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::string reason = std::error_code(errno, std::generic_category()).message();
        throw QuillError("Cannot open file \"" + path + "\". " + reason);
    }
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    return bytes;
}

}  // namespace

TSettingsIO_UserKeySend::TSettingsIO_UserKeySend(std::string id)
    : active_(true),
      duration_(100),
      id_(std::move(id)),
      raw_(true),
      sendMethod_(3),
      xCoordScreen_(-1),
      yCoordScreen_(-1),
      playSoundCache_(std::make_shared<std::vector<std::uint8_t>>()) {}

std::unique_ptr<TSettingsIO_UserKeySend> TSettingsIO_UserKeySend::CreateBlank() {
    return std::unique_ptr<TSettingsIO_UserKeySend>(new TSettingsIO_UserKeySend(Blank{}));
}

int TSettingsIO_UserKeySend::GetSendMethod() const {
    if (sendMethod_ != 0) return sendMethod_;
    return raw_ ? 2 : 1;
}

void TSettingsIO_UserKeySend::SetPlaySound(std::string value) {
    auto bytes = readWholeFile(value);
    playSound_ = std::move(value);
    if (bytes)
        playSoundCache_ = std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes));
    else if (!playSoundCache_)
        playSoundCache_ = std::make_shared<std::vector<std::uint8_t>>();
}

std::span<const PublishedProperty<TSettingsIO_UserKeySend>> TSettingsIO_UserKeySend::publishedProperties() {
    using A = TSettingsIO_UserKeySend;
    static const std::array<PublishedProperty<A>, 17> table = {
        BooleanProperty<A>("Active", &A::Active, &A::SetActive),
        BooleanProperty<A>("Alt", &A::Alt, &A::SetAlt),
        StringProperty<A>("Comment", &A::Comment, &A::SetComment),
        BooleanProperty<A>("Ctrl", &A::Ctrl, &A::SetCtrl),
        IntegerProperty<A>("Delay", &A::Delay, &A::SetDelay),
        IntegerProperty<A>("Duration", &A::Duration, &A::SetDuration),
        StringProperty<A>("ID", &A::ID, &A::SetID),
        StringProperty<A>("Keys", &A::Keys, &A::SetKeys),
        StringProperty<A>("PlaySound", &A::PlaySound, &A::SetPlaySound),
        IntegerProperty<A>("PreDelay", &A::PreDelay, &A::SetPreDelay),
        BooleanProperty<A>("Raw", &A::Raw, &A::SetRaw),
        IntegerProperty<A>("SendMethod", &A::SendMethod, &A::SetSendMethod),
        BooleanProperty<A>("Shift", &A::Shift, &A::SetShift),
        RealProperty<A>("XCoordClient", &A::XCoordClient, &A::SetXCoordClient),
        IntegerProperty<A>("XCoordScreen", &A::XCoordScreen, &A::SetXCoordScreen),
        RealProperty<A>("YCoordClient", &A::YCoordClient, &A::SetYCoordClient),
        IntegerProperty<A>("YCoordScreen", &A::YCoordScreen, &A::SetYCoordScreen),
    };
    return table;
}

}  // namespace quill
