#include "config/settings_user_profile.h"

#include <array>

#include "common/guid.h"
#include "common/quill_error.h"
#include "common/unicode_text.h"
#include "config/property_makers.h"
#include "config/settings_user.h"

namespace quill {

TSettingsIO_UserProfile::TSettingsIO_UserProfile(TSettingsIO_User* owner)
    : owner_(owner), id_(NewGuidText()) {}

void TSettingsIO_UserProfile::SetActivateOnOrdinal(int ordinal) {
    if (ordinal < aoInterval || ordinal > aoAreaScan)
        throw QuillError("Invalid property value (ActivateOn = " + std::to_string(ordinal) + ")");
    activateOn_ = static_cast<TSettingsIO_UserProfile_ActivateOn>(ordinal);
}

std::string TSettingsIO_UserProfile::GetDescription(bool full) const {
    std::string name = description_;
    if (TrimBlanks(name).empty()) {
        // Position from 1; 0 when the Group stands in no list.
        int index = owner_ ? owner_->IndexOf(this) : -1;
        name = std::to_string(index + 1) + " - Untitled Group";
    }
    return full ? "Group:" + name : name;
}

std::span<const PublishedProperty<TSettingsIO_UserProfile>> TSettingsIO_UserProfile::publishedProperties() {
    using P = TSettingsIO_UserProfile;
    static const std::array<PublishedProperty<P>, 19> table = {
        PublishedProperty<P>{
            "ActivateOn", PropertyKind::Enumeration, ActivateOnIdents,
            [](const P& profile) { return FieldValue(static_cast<int>(profile.ActivateOn())); },
            [](P& profile, const FieldValue& value) { profile.SetActivateOnOrdinal(value.toInteger()); }},
        BooleanProperty<P>("Active", &P::Active, &P::SetActive),
        StringProperty<P>("AreaScanData", &P::AreaScanData, &P::SetAreaScanData),
        StringProperty<P>("ColorExpression", &P::ColorExpression, &P::SetColorExpression),
        StringProperty<P>("ColorExpressionManual", &P::ColorExpressionManual, &P::SetColorExpressionManual),
        BooleanProperty<P>("ColorExpressionManualUse", &P::ColorExpressionManualUse,
                           &P::SetColorExpressionManualUse),
        StringProperty<P>("Description", &P::Description, &P::SetDescription),
        IntegerProperty<P>("Frequency", &P::Frequency, &P::SetFrequency),
        StringProperty<P>("ID", &P::ID, &P::SetID),
        IntegerProperty<P>("Idle", &P::Idle, &P::SetIdle),
        BooleanProperty<P>("Instant", &P::Instant, &P::SetInstant),
        BooleanProperty<P>("Interrupt", &P::Interrupt, &P::SetInterrupt),
        IntegerProperty<P>("PelColor", &P::PelColor, &P::SetPelColor, PropertyKind::Colour),
        BooleanProperty<P>("PelColorNOT", &P::PelColorNOT, &P::SetPelColorNOT),
        RealProperty<P>("PelXClient", &P::PelXClient, &P::SetPelXClient),
        IntegerProperty<P>("PelXScreen", &P::PelXScreen, &P::SetPelXScreen),
        RealProperty<P>("PelYClient", &P::PelYClient, &P::SetPelYClient),
        IntegerProperty<P>("PelYScreen", &P::PelYScreen, &P::SetPelYScreen),
        IntegerProperty<P>("StatusOffOn", &P::StatusOffOn, &P::SetStatusOffOn),
    };
    return table;
}

}  // namespace quill
