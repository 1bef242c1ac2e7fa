#pragma once

// A Group: its activation condition and settings. Its Actions live in the configuration's
// flat Action list and carry the Group's ID.

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

#include "config/published_property.h"
#include "config/settings_user_types.h"

namespace quill {

class TSettingsIO_User;

class TSettingsIO_UserProfile {
public:
    // Constructor defaults: aoPelColor, Active, Frequency 1000, a fresh GUID as ID, Instant,
    // StatusOffOn 1. AOwner is the configuration whose list the Group stands in (may be null
    // until it is adopted).
    explicit TSettingsIO_UserProfile(TSettingsIO_User* AOwner = nullptr);
    TSettingsIO_UserProfile(const TSettingsIO_UserProfile&) = delete;
    TSettingsIO_UserProfile& operator=(const TSettingsIO_UserProfile&) = delete;

    static std::span<const PublishedProperty<TSettingsIO_UserProfile>> publishedProperties();

    TSettingsIO_User* Owner() const { return FOwner; }
    void SetOwner(TSettingsIO_User* AOwner) { FOwner = AOwner; }

    // The Description, or "<position> - Untitled Group" when it is blank; AFull wraps it as
    // "Group:<name>", the name by which Actions refer to the Group.
    std::string GetDescription(bool AFull) const;

    TSettingsIO_UserProfile_ActivateOn ActivateOn() const { return FActivateOn; }
    void SetActivateOn(TSettingsIO_UserProfile_ActivateOn AValue) { FActivateOn = AValue; }
    // Throws QuillError for an ordinal outside the enumeration.
    void SetActivateOnOrdinal(int AOrdinal);
    bool Active() const { return FActive; }
    void SetActive(bool AValue) { FActive = AValue; }
    const std::string& AreaScanData() const { return FAreaScanData; }
    void SetAreaScanData(std::string AValue) { FAreaScanData = std::move(AValue); }
    const std::string& ColorExpression() const { return FColorExpression; }
    void SetColorExpression(std::string AValue) { FColorExpression = std::move(AValue); }
    const std::string& ColorExpressionManual() const { return FColorExpressionManual; }
    void SetColorExpressionManual(std::string AValue) { FColorExpressionManual = std::move(AValue); }
    bool ColorExpressionManualUse() const { return FColorExpressionManualUse; }
    void SetColorExpressionManualUse(bool AValue) { FColorExpressionManualUse = AValue; }
    const std::string& Description() const { return FDescription; }
    void SetDescription(std::string AValue) { FDescription = std::move(AValue); }
    std::int32_t Frequency() const { return FFrequency; }
    void SetFrequency(std::int32_t AValue) { FFrequency = AValue < 0 ? 0 : AValue; }
    const std::string& ID() const { return FID; }
    void SetID(std::string AValue) { FID = std::move(AValue); }
    std::int32_t Idle() const { return FIdle; }
    void SetIdle(std::int32_t AValue) { FIdle = AValue < 0 ? 0 : AValue; }
    bool Instant() const { return FInstant; }
    void SetInstant(bool AValue) { FInstant = AValue; }
    bool Interrupt() const { return FInterrupt; }
    void SetInterrupt(bool AValue) { FInterrupt = AValue; }
    // A colour value 0x00BBGGRR, or 0xFF0000xx for a system colour (negative as a 32-bit integer).
    std::int32_t PelColor() const { return FPelColor; }
    void SetPelColor(std::int32_t AValue) { FPelColor = AValue; }
    bool PelColorNOT() const { return FPelColorNOT; }
    void SetPelColorNOT(bool AValue) { FPelColorNOT = AValue; }
    double PelXClient() const { return FPelXClient; }
    void SetPelXClient(double AValue) { FPelXClient = AValue; }
    std::int32_t PelXScreen() const { return FPelXScreen; }
    void SetPelXScreen(std::int32_t AValue) { FPelXScreen = AValue; }
    double PelYClient() const { return FPelYClient; }
    void SetPelYClient(double AValue) { FPelYClient = AValue; }
    std::int32_t PelYScreen() const { return FPelYScreen; }
    void SetPelYScreen(std::int32_t AValue) { FPelYScreen = AValue; }
    std::int32_t StatusOffOn() const { return FStatusOffOn; }
    void SetStatusOffOn(std::int32_t AValue) { FStatusOffOn = AValue; }

    // Runtime only: set while the Group's Actions run, so that a Group never runs twice at
    // once; take it with exchange(true).
    std::atomic<bool>& ReentryFlag() { return FReentry; }

private:
    TSettingsIO_User* FOwner;
    TSettingsIO_UserProfile_ActivateOn FActivateOn = aoPelColor;
    bool FActive = true;
    std::string FAreaScanData;
    std::string FColorExpression;
    std::string FColorExpressionManual;
    bool FColorExpressionManualUse = false;
    std::string FDescription;
    std::int32_t FFrequency = 1000;
    std::string FID;
    std::int32_t FIdle = 0;
    bool FInstant = true;
    bool FInterrupt = false;
    std::int32_t FPelColor = 0;
    bool FPelColorNOT = false;
    double FPelXClient = 0.0;
    std::int32_t FPelXScreen = 0;
    double FPelYClient = 0.0;
    std::int32_t FPelYScreen = 0;
    std::int32_t FStatusOffOn = 1;
    std::atomic<bool> FReentry{false};
};

}  // namespace quill
