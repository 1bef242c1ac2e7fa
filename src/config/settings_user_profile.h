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
    // StatusOffOn 1. owner is the configuration whose list the Group stands in (may be null
    // until it is adopted).
    explicit TSettingsIO_UserProfile(TSettingsIO_User* owner = nullptr);
    TSettingsIO_UserProfile(const TSettingsIO_UserProfile&) = delete;
    TSettingsIO_UserProfile& operator=(const TSettingsIO_UserProfile&) = delete;

    static std::span<const PublishedProperty<TSettingsIO_UserProfile>> publishedProperties();

    TSettingsIO_User* Owner() const { return owner_; }
    void SetOwner(TSettingsIO_User* owner) { owner_ = owner; }

    // The Description, or "<position> - Untitled Group" when it is blank; full wraps it as
    // "Group:<name>", the name by which Actions refer to the Group.
    std::string GetDescription(bool full) const;

    TSettingsIO_UserProfile_ActivateOn ActivateOn() const { return activateOn_; }
    void SetActivateOn(TSettingsIO_UserProfile_ActivateOn value) { activateOn_ = value; }
    // Throws QuillError for an ordinal outside the enumeration.
    void SetActivateOnOrdinal(int ordinal);
    bool Active() const { return active_; }
    void SetActive(bool value) { active_ = value; }
    const std::string& AreaScanData() const { return areaScanData_; }
    void SetAreaScanData(std::string value) { areaScanData_ = std::move(value); }
    const std::string& ColorExpression() const { return colorExpression_; }
    void SetColorExpression(std::string value) { colorExpression_ = std::move(value); }
    const std::string& ColorExpressionManual() const { return colorExpressionManual_; }
    void SetColorExpressionManual(std::string value) { colorExpressionManual_ = std::move(value); }
    bool ColorExpressionManualUse() const { return colorExpressionManualUse_; }
    void SetColorExpressionManualUse(bool value) { colorExpressionManualUse_ = value; }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    std::int32_t Frequency() const { return frequency_; }
    void SetFrequency(std::int32_t value) { frequency_ = value < 0 ? 0 : value; }
    const std::string& ID() const { return id_; }
    void SetID(std::string value) { id_ = std::move(value); }
    std::int32_t Idle() const { return idle_; }
    void SetIdle(std::int32_t value) { idle_ = value < 0 ? 0 : value; }
    bool Instant() const { return instant_; }
    void SetInstant(bool value) { instant_ = value; }
    bool Interrupt() const { return interrupt_; }
    void SetInterrupt(bool value) { interrupt_ = value; }
    // A colour value 0x00BBGGRR, or 0xFF0000xx for a system colour (negative as a 32-bit integer).
    std::int32_t PelColor() const { return pelColor_; }
    void SetPelColor(std::int32_t value) { pelColor_ = value; }
    bool PelColorNOT() const { return pelColorNOT_; }
    void SetPelColorNOT(bool value) { pelColorNOT_ = value; }
    double PelXClient() const { return pelXClient_; }
    void SetPelXClient(double value) { pelXClient_ = value; }
    std::int32_t PelXScreen() const { return pelXScreen_; }
    void SetPelXScreen(std::int32_t value) { pelXScreen_ = value; }
    double PelYClient() const { return pelYClient_; }
    void SetPelYClient(double value) { pelYClient_ = value; }
    std::int32_t PelYScreen() const { return pelYScreen_; }
    void SetPelYScreen(std::int32_t value) { pelYScreen_ = value; }
    std::int32_t StatusOffOn() const { return statusOffOn_; }
    void SetStatusOffOn(std::int32_t value) { statusOffOn_ = value; }

    // Runtime only: set while the Group's Actions run, so that a Group never runs twice at
    // once; take it with exchange(true).
    std::atomic<bool>& ReentryFlag() { return reentry_; }

private:
    TSettingsIO_User* owner_;
    TSettingsIO_UserProfile_ActivateOn activateOn_ = aoPelColor;
    bool active_ = true;
    std::string areaScanData_;
    std::string colorExpression_;
    std::string colorExpressionManual_;
    bool colorExpressionManualUse_ = false;
    std::string description_;
    std::int32_t frequency_ = 1000;
    std::string id_;
    std::int32_t idle_ = 0;
    bool instant_ = true;
    bool interrupt_ = false;
    std::int32_t pelColor_ = 0;
    bool pelColorNOT_ = false;
    double pelXClient_ = 0.0;
    std::int32_t pelXScreen_ = 0;
    double pelYClient_ = 0.0;
    std::int32_t pelYScreen_ = 0;
    std::int32_t statusOffOn_ = 1;
    std::atomic<bool> reentry_{false};
};

}  // namespace quill
