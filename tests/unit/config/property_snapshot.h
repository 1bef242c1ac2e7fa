#pragma once

// Every published property of an object as name and value, for comparing whole objects.

#include <string>
#include <utility>
#include <vector>

#include "common/field_value.h"

namespace quill::testing {

template <class T>
std::vector<std::pair<std::string, FieldValue>> Snapshot(const T& object) {
    std::vector<std::pair<std::string, FieldValue>> out;
    for (const auto& property : T::publishedProperties())
        out.emplace_back(std::string(property.name), property.get(object));
    return out;
}

// Sets every property to a value unlike its default: texts with non-ASCII letters, numbers
// that need each integer tag, Booleans flipped.
template <class T>
void FillWithUnusualValues(T& object, int seed) {
    int n = seed;
    for (const auto& property : T::publishedProperties()) {
        ++n;
        switch (property.kind) {
            case PropertyKind::Boolean:
                property.set(object, FieldValue(!property.get(object).toBoolean()));
                break;
            case PropertyKind::Integer:
                property.set(object, FieldValue((n % 3 == 0) ? 70000 + n : (n % 3 == 1) ? 300 + n : n));
                break;
            case PropertyKind::Real:
                property.set(object, FieldValue(n / 3.0));
                break;
            case PropertyKind::String:
                property.set(object, FieldValue(std::string(property.name) + (n % 2 ? " Grüße" : " Ωμέγα") +
                                                std::to_string(n)));
                break;
            case PropertyKind::Enumeration:
                property.set(object, FieldValue(static_cast<int>(n % property.enumNames.size())));
                break;
            case PropertyKind::Colour:
                property.set(object, FieldValue(n % 2 ? 0x00123456 : 0x0000FF));
                break;
        }
    }
}

}  // namespace quill::testing
