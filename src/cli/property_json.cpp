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

[[noreturn]] void fail(const std::string& place, const std::string& problem) {
    throw QuillError("Invalid JSON: " + place + " " + problem);
}

Json valueToJson(PropertyKind kind, std::span<const std::string_view> enumNames, const FieldValue& stored) {
    switch (kind) {
        case PropertyKind::Boolean:
            return stored.toBoolean();
        case PropertyKind::Integer:
        case PropertyKind::Colour:
            return stored.toInteger();
        case PropertyKind::Real:
            return stored.toReal();
        case PropertyKind::String:
            return stored.toString();
        case PropertyKind::Enumeration: {
            const int ordinal = stored.toInteger();
            if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < enumNames.size())
                return std::string(enumNames[static_cast<std::size_t>(ordinal)]);
            return ordinal;
        }
    }
    return nullptr;
}

// The JSON integer when it lies within [low, high].
std::optional<std::int64_t> integerIn(const Json& stored, std::int64_t low, std::int64_t high) {
    if (stored.is_number_unsigned()) {
        const auto u = stored.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (!stored.is_number_integer()) return std::nullopt;
    const auto s = stored.get<std::int64_t>();
    if (s < low || s > high) return std::nullopt;
    return s;
}

FieldValue valueFromJson(PropertyKind kind, std::span<const std::string_view> enumNames, const Json& stored,
                         const std::string& place) {
    constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
    switch (kind) {
        case PropertyKind::Boolean:
            if (!stored.is_boolean()) fail(place, "must be true or false.");
            return stored.get<bool>();
        case PropertyKind::Integer: {
            const auto value = integerIn(stored, kIntMin, kIntMax);
            if (!value) fail(place, "must be a whole number from -2147483648 to 2147483647.");
            return static_cast<std::int32_t>(*value);
        }
        case PropertyKind::Colour: {
            // 0xFF0000xx system colours may be written unsigned as well.
            const auto value = integerIn(stored, kIntMin, std::numeric_limits<std::uint32_t>::max());
            if (!value) fail(place, "must be a colour as a whole number from -2147483648 to 4294967295.");
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
        }
        case PropertyKind::Real:
            if (!stored.is_number()) fail(place, "must be a number.");
            return stored.get<double>();
        case PropertyKind::String:
            if (!stored.is_string()) fail(place, "must be a text.");
            return stored.get<std::string>();
        case PropertyKind::Enumeration: {
            if (stored.is_string()) {
                const auto text = stored.get<std::string>();
                for (std::size_t i = 0; i < enumNames.size(); ++i) {
                    if (enumNames[i] == text) return static_cast<int>(i);
                }
            }
            std::string names;
            for (auto name : enumNames) names += (names.empty() ? "" : ", ") + std::string(name);
            fail(place, "must be one of " + names + ".");
        }
    }
    fail(place, "has a kind of value this program does not know.");
}

template <class T>
Json propertiesToJson(const T& object) {
    Json out = Json::object();
    for (const auto& property : T::publishedProperties())
        out[std::string(property.name)] =
            valueToJson(property.kind, property.enumNames, property.get(object));
    return out;
}

// objectName names the object in messages, prefix its keys ("Profiles[0]."). listKeys are
// keys of json that the caller reads itself.
template <class T>
void propertiesFromJson(const Json& json, T& object, const std::string& objectName, const std::string& prefix,
                        std::initializer_list<std::string_view> listKeys = {}) {
    if (!json.is_object()) fail(objectName, "must be an object.");
    const auto properties = T::publishedProperties();
    for (const auto& [key, value] : json.items()) {
        if (std::find(listKeys.begin(), listKeys.end(), key) != listKeys.end()) continue;
        const std::string place = prefix + key;
        const auto property =
            std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.name == key; });
        if (property == properties.end()) fail(objectName, "has no property \"" + key + "\".");
        const FieldValue converted = valueFromJson(property->kind, property->enumNames, value, place);
        try {
            property->set(object, converted);
        } catch (const QuillError& e) {
            fail(place, std::string("cannot be set: ") + e.what());
        }
    }
}

const Json* listOf(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    if (found == json.end()) return nullptr;
    if (!found->is_array()) fail(std::string(key), "must be an array of objects.");
    return &*found;
}

}  // namespace

Json ConfigurationToJson(const TSettingsIO_User& configuration) {
    Json out = propertiesToJson(configuration);
    Json& profiles = out[std::string(kProfilesKey)] = Json::array();
    for (const auto& profile : configuration.Profiles()) profiles.push_back(propertiesToJson(*profile));
    Json& keySends = out[std::string(kKeySendsKey)] = Json::array();
    for (const auto& keySend : configuration.KeySends()) keySends.push_back(propertiesToJson(*keySend));
    return out;
}

Json SettingsToJson(const TSettingsIO_Quillane& settings) {
    return propertiesToJson(settings);
}

void ConfigurationFromJson(const Json& json, TSettingsIO_User& configuration) {
    if (!json.is_object()) fail("the top level", "must be an object.");
    propertiesFromJson(json, configuration, "the configuration", "", {kProfilesKey, kKeySendsKey});

    std::set<std::string> ids;
    if (const Json* profiles = listOf(json, kProfilesKey)) {
        for (std::size_t i = 0; i < profiles->size(); ++i) {
            const std::string place = std::string(kProfilesKey) + "[" + std::to_string(i) + "]";
            auto profile = std::make_unique<TSettingsIO_UserProfile>(&configuration);
            propertiesFromJson((*profiles)[i], *profile, place, place + ".");
            if (!ids.insert(profile->ID()).second) fail(place + ".ID", "repeats the ID of an earlier Group.");
            configuration.AdoptProfile(std::move(profile));
        }
    }
    if (const Json* keySends = listOf(json, kKeySendsKey)) {
        for (std::size_t i = 0; i < keySends->size(); ++i) {
            const std::string place = std::string(kKeySendsKey) + "[" + std::to_string(i) + "]";
            auto keySend = std::make_unique<TSettingsIO_UserKeySend>(std::string());
            propertiesFromJson((*keySends)[i], *keySend, place, place + ".");
            configuration.AdoptKeySend(std::move(keySend));
        }
    }
}

void SettingsFromJson(const Json& json, TSettingsIO_Quillane& settings) {
    if (!json.is_object()) fail("the top level", "must be an object.");
    propertiesFromJson(json, settings, "the application settings object", "");
}

}  // namespace quill::cli
