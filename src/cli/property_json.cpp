#include "cli/property_json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "common/quill_error.h"

namespace quill::cli {
namespace {

constexpr std::string_view kProfilesKey = "Profiles";
constexpr std::string_view kKeySendsKey = "KeySends";

[[noreturn]] void fail(const std::string& APlace, const std::string& AProblem) {
    throw QuillError("Invalid JSON: " + APlace + " " + AProblem);
}

Json valueToJson(PropertyKind AKind, std::span<const std::string_view> AEnumNames, const FieldValue& AValue) {
    switch (AKind) {
        case PropertyKind::Boolean:
            return AValue.toBoolean();
        case PropertyKind::Integer:
        case PropertyKind::Colour:
            return AValue.toInteger();
        case PropertyKind::Real:
            return AValue.toReal();
        case PropertyKind::String:
            return AValue.toString();
        case PropertyKind::Enumeration: {
            const int ordinal = AValue.toInteger();
            if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < AEnumNames.size())
                return std::string(AEnumNames[static_cast<std::size_t>(ordinal)]);
            return ordinal;
        }
    }
    return nullptr;
}

// The JSON integer when it lies within [ALow, AHigh].
std::optional<std::int64_t> integerIn(const Json& AValue, std::int64_t ALow, std::int64_t AHigh) {
    if (AValue.is_number_unsigned()) {
        const auto u = AValue.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(AHigh)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (!AValue.is_number_integer()) return std::nullopt;
    const auto s = AValue.get<std::int64_t>();
    if (s < ALow || s > AHigh) return std::nullopt;
    return s;
}

FieldValue valueFromJson(PropertyKind AKind, std::span<const std::string_view> AEnumNames, const Json& AValue,
                         const std::string& APlace) {
    constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
    switch (AKind) {
        case PropertyKind::Boolean:
            if (!AValue.is_boolean()) fail(APlace, "must be true or false.");
            return AValue.get<bool>();
        case PropertyKind::Integer: {
            const auto value = integerIn(AValue, kIntMin, kIntMax);
            if (!value) fail(APlace, "must be a whole number from -2147483648 to 2147483647.");
            return static_cast<std::int32_t>(*value);
        }
        case PropertyKind::Colour: {
            // 0xFF0000xx system colours may be written unsigned as well.
            const auto value = integerIn(AValue, kIntMin, std::numeric_limits<std::uint32_t>::max());
            if (!value) fail(APlace, "must be a colour as a whole number from -2147483648 to 4294967295.");
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
        }
        case PropertyKind::Real:
            if (!AValue.is_number()) fail(APlace, "must be a number.");
            return AValue.get<double>();
        case PropertyKind::String:
            if (!AValue.is_string()) fail(APlace, "must be a text.");
            return AValue.get<std::string>();
        case PropertyKind::Enumeration: {
            if (AValue.is_string()) {
                const auto text = AValue.get<std::string>();
                for (std::size_t i = 0; i < AEnumNames.size(); ++i) {
                    if (AEnumNames[i] == text) return static_cast<int>(i);
                }
            }
            std::string names;
            for (auto name : AEnumNames) names += (names.empty() ? "" : ", ") + std::string(name);
            fail(APlace, "must be one of " + names + ".");
        }
    }
    fail(APlace, "has a kind of value this program does not know.");
}

template <class T>
Json propertiesToJson(const T& AObject) {
    Json out = Json::object();
    for (const auto& property : T::publishedProperties())
        out[std::string(property.name)] =
            valueToJson(property.kind, property.enumNames, property.get(AObject));
    return out;
}

// AObjectName names the object in messages, APrefix its keys ("Profiles[0]."). AListKeys are
// keys of AJson that the caller reads itself.
template <class T>
void propertiesFromJson(const Json& AJson, T& AObject, const std::string& AObjectName,
                        const std::string& APrefix, std::initializer_list<std::string_view> AListKeys = {}) {
    if (!AJson.is_object()) fail(AObjectName, "must be an object.");
    const auto properties = T::publishedProperties();
    for (const auto& [key, value] : AJson.items()) {
        if (std::find(AListKeys.begin(), AListKeys.end(), key) != AListKeys.end()) continue;
        const std::string place = APrefix + key;
        const auto property =
            std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.name == key; });
        if (property == properties.end()) fail(AObjectName, "has no property \"" + key + "\".");
        const FieldValue converted = valueFromJson(property->kind, property->enumNames, value, place);
        try {
            property->set(AObject, converted);
        } catch (const QuillError& e) {
            fail(place, std::string("cannot be set: ") + e.what());
        }
    }
}

const Json* listOf(const Json& AJson, std::string_view AKey) {
    const auto found = AJson.find(AKey);
    if (found == AJson.end()) return nullptr;
    if (!found->is_array()) fail(std::string(AKey), "must be an array of objects.");
    return &*found;
}

}  // namespace

Json ConfigurationToJson(const TSettingsIO_User& AConfiguration) {
    Json out = propertiesToJson(AConfiguration);
    Json& profiles = out[std::string(kProfilesKey)] = Json::array();
    for (const auto& profile : AConfiguration.Profiles()) profiles.push_back(propertiesToJson(*profile));
    Json& keySends = out[std::string(kKeySendsKey)] = Json::array();
    for (const auto& keySend : AConfiguration.KeySends()) keySends.push_back(propertiesToJson(*keySend));
    return out;
}

Json SettingsToJson(const TSettingsIO_Quillane& ASettings) {
    return propertiesToJson(ASettings);
}

void ConfigurationFromJson(const Json& AJson, TSettingsIO_User& AConfiguration) {
    if (!AJson.is_object()) fail("the top level", "must be an object.");
    propertiesFromJson(AJson, AConfiguration, "the configuration", "", {kProfilesKey, kKeySendsKey});

    std::set<std::string> ids;
    if (const Json* profiles = listOf(AJson, kProfilesKey)) {
        for (std::size_t i = 0; i < profiles->size(); ++i) {
            const std::string place = std::string(kProfilesKey) + "[" + std::to_string(i) + "]";
            auto profile = std::make_unique<TSettingsIO_UserProfile>(&AConfiguration);
            propertiesFromJson((*profiles)[i], *profile, place, place + ".");
            if (!ids.insert(profile->ID()).second) fail(place + ".ID", "repeats the ID of an earlier Group.");
            AConfiguration.AdoptProfile(std::move(profile));
        }
    }
    if (const Json* keySends = listOf(AJson, kKeySendsKey)) {
        for (std::size_t i = 0; i < keySends->size(); ++i) {
            const std::string place = std::string(kKeySendsKey) + "[" + std::to_string(i) + "]";
            auto keySend = std::make_unique<TSettingsIO_UserKeySend>(std::string());
            propertiesFromJson((*keySends)[i], *keySend, place, place + ".");
            AConfiguration.AdoptKeySend(std::move(keySend));
        }
    }
}

void SettingsFromJson(const Json& AJson, TSettingsIO_Quillane& ASettings) {
    if (!AJson.is_object()) fail("the top level", "must be an object.");
    propertiesFromJson(AJson, ASettings, "the application settings object", "");
}

}  // namespace quill::cli
