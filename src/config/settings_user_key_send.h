#pragma once

// An Action: one thing a Group does when it fires. It belongs to the Group whose ID it carries.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/published_property.h"

namespace quill {

class TSettingsIO_UserKeySend {
public:
    // Constructor defaults: Active, Duration 100, ID = id, an empty sound cache, SendMethod 3,
    // no mouse position (-1, -1), Raw.
    explicit TSettingsIO_UserKeySend(std::string id);
    TSettingsIO_UserKeySend(const TSettingsIO_UserKeySend&) = delete;
    TSettingsIO_UserKeySend& operator=(const TSettingsIO_UserKeySend&) = delete;

    // An Action as a stored configuration makes it before setting the stored properties:
    // every field zero, False or empty, and no sound cache until PlaySound is written.
    static std::unique_ptr<TSettingsIO_UserKeySend> CreateBlank();

    static std::span<const PublishedProperty<TSettingsIO_UserKeySend>> publishedProperties();

    // SendMethod when it is set; otherwise Raw decides between 2 (True) and 1 (False).
    int GetSendMethod() const;

    bool Active() const { return active_; }
    void SetActive(bool value) { active_ = value; }
    bool Alt() const { return alt_; }
    void SetAlt(bool value) { alt_ = value; }
    const std::string& Comment() const { return comment_; }
    void SetComment(std::string value) { comment_ = std::move(value); }
    bool Ctrl() const { return ctrl_; }
    void SetCtrl(bool value) { ctrl_ = value; }
    std::int32_t Delay() const { return delay_; }
    void SetDelay(std::int32_t value) { delay_ = value < 0 ? 0 : value; }
    std::int32_t Duration() const { return duration_; }
    void SetDuration(std::int32_t value) { duration_ = value < 0 ? 0 : value; }
    const std::string& ID() const { return id_; }
    void SetID(std::string value) { id_ = std::move(value); }
    const std::string& Keys() const { return keys_; }
    void SetKeys(std::string value) { keys_ = std::move(value); }
    const std::string& PlaySound() const { return playSound_; }
    // Stores the path and makes sure a sound cache exists; when a file exists at the path its
    // whole content replaces the cache, otherwise the cache keeps what it held. A file that
    // exists but cannot be read throws QuillError and changes nothing.
    void SetPlaySound(std::string value);
    std::int32_t PreDelay() const { return preDelay_; }
    void SetPreDelay(std::int32_t value) { preDelay_ = value < 0 ? 0 : value; }
    bool Raw() const { return raw_; }
    void SetRaw(bool value) { raw_ = value; }
    std::int32_t SendMethod() const { return sendMethod_; }
    void SetSendMethod(std::int32_t value) { sendMethod_ = value; }
    bool Shift() const { return shift_; }
    void SetShift(bool value) { shift_ = value; }
    double XCoordClient() const { return xCoordClient_; }
    void SetXCoordClient(double value) { xCoordClient_ = value; }
    std::int32_t XCoordScreen() const { return xCoordScreen_; }
    void SetXCoordScreen(std::int32_t value) { xCoordScreen_ = value; }
    double YCoordClient() const { return yCoordClient_; }
    void SetYCoordClient(double value) { yCoordClient_ = value; }
    std::int32_t YCoordScreen() const { return yCoordScreen_; }
    void SetYCoordScreen(std::int32_t value) { yCoordScreen_ = value; }

    // The bytes of the PlaySound file. Null when the Action has no cache at all (read from a
    // file with no sound), which plays the default beep; an empty cache plays nothing. A
    // reload replaces the buffer, so a player holding the old one can finish it.
    std::shared_ptr<const std::vector<std::uint8_t>> PlaySoundCache() const { return playSoundCache_; }

private:
    struct Blank {};
    explicit TSettingsIO_UserKeySend(Blank) {}

    bool active_ = false;
    bool alt_ = false;
    std::string comment_;
    bool ctrl_ = false;
    std::int32_t delay_ = 0;
    std::int32_t duration_ = 0;
    std::string id_;
    std::string keys_;
    std::string playSound_;
    std::int32_t preDelay_ = 0;
    bool raw_ = false;
    std::int32_t sendMethod_ = 0;
    bool shift_ = false;
    double xCoordClient_ = 0.0;
    std::int32_t xCoordScreen_ = 0;
    double yCoordClient_ = 0.0;
    std::int32_t yCoordScreen_ = 0;
    std::shared_ptr<std::vector<std::uint8_t>> playSoundCache_;
};

}  // namespace quill
