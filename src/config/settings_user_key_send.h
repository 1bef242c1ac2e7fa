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
    // Constructor defaults: Active, Duration 100, ID = AID, an empty sound cache, SendMethod 3,
    // no mouse position (-1, -1), Raw.
    explicit TSettingsIO_UserKeySend(std::string AID);
    TSettingsIO_UserKeySend(const TSettingsIO_UserKeySend&) = delete;
    TSettingsIO_UserKeySend& operator=(const TSettingsIO_UserKeySend&) = delete;

    // An Action as a stored configuration makes it before setting the stored properties:
    // every field zero, False or empty, and no sound cache until PlaySound is written.
    static std::unique_ptr<TSettingsIO_UserKeySend> CreateBlank();

    static std::span<const PublishedProperty<TSettingsIO_UserKeySend>> publishedProperties();

    // SendMethod when it is set; otherwise Raw decides between 2 (True) and 1 (False).
    int GetSendMethod() const;

    bool Active() const { return FActive; }
    void SetActive(bool AValue) { FActive = AValue; }
    bool Alt() const { return FAlt; }
    void SetAlt(bool AValue) { FAlt = AValue; }
    const std::string& Comment() const { return FComment; }
    void SetComment(std::string AValue) { FComment = std::move(AValue); }
    bool Ctrl() const { return FCtrl; }
    void SetCtrl(bool AValue) { FCtrl = AValue; }
    std::int32_t Delay() const { return FDelay; }
    void SetDelay(std::int32_t AValue) { FDelay = AValue < 0 ? 0 : AValue; }
    std::int32_t Duration() const { return FDuration; }
    void SetDuration(std::int32_t AValue) { FDuration = AValue < 0 ? 0 : AValue; }
    const std::string& ID() const { return FID; }
    void SetID(std::string AValue) { FID = std::move(AValue); }
    const std::string& Keys() const { return FKeys; }
    void SetKeys(std::string AValue) { FKeys = std::move(AValue); }
    const std::string& PlaySound() const { return FPlaySound; }
    // Stores the path and makes sure a sound cache exists; when a file exists at the path its
    // whole content replaces the cache, otherwise the cache keeps what it held. A file that
    // exists but cannot be read throws QuillError and changes nothing.
    void SetPlaySound(std::string AValue);
    std::int32_t PreDelay() const { return FPreDelay; }
    void SetPreDelay(std::int32_t AValue) { FPreDelay = AValue < 0 ? 0 : AValue; }
    bool Raw() const { return FRaw; }
    void SetRaw(bool AValue) { FRaw = AValue; }
    std::int32_t SendMethod() const { return FSendMethod; }
    void SetSendMethod(std::int32_t AValue) { FSendMethod = AValue; }
    bool Shift() const { return FShift; }
    void SetShift(bool AValue) { FShift = AValue; }
    double XCoordClient() const { return FXCoordClient; }
    void SetXCoordClient(double AValue) { FXCoordClient = AValue; }
    std::int32_t XCoordScreen() const { return FXCoordScreen; }
    void SetXCoordScreen(std::int32_t AValue) { FXCoordScreen = AValue; }
    double YCoordClient() const { return FYCoordClient; }
    void SetYCoordClient(double AValue) { FYCoordClient = AValue; }
    std::int32_t YCoordScreen() const { return FYCoordScreen; }
    void SetYCoordScreen(std::int32_t AValue) { FYCoordScreen = AValue; }

    // The bytes of the PlaySound file. Null when the Action has no cache at all (read from a
    // file with no sound), which plays the default beep; an empty cache plays nothing. A
    // reload replaces the buffer, so a player holding the old one can finish it.
    std::shared_ptr<const std::vector<std::uint8_t>> PlaySoundCache() const { return FPlaySoundCache; }

private:
    struct Blank {};
    explicit TSettingsIO_UserKeySend(Blank) {}

    bool FActive = false;
    bool FAlt = false;
    std::string FComment;
    bool FCtrl = false;
    std::int32_t FDelay = 0;
    std::int32_t FDuration = 0;
    std::string FID;
    std::string FKeys;
    std::string FPlaySound;
    std::int32_t FPreDelay = 0;
    bool FRaw = false;
    std::int32_t FSendMethod = 0;
    bool FShift = false;
    double FXCoordClient = 0.0;
    std::int32_t FXCoordScreen = 0;
    double FYCoordClient = 0.0;
    std::int32_t FYCoordScreen = 0;
    std::shared_ptr<std::vector<std::uint8_t>> FPlaySoundCache;
};

}  // namespace quill
