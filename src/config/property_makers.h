#pragma once

// Short ways to list a published property from its reader and writer member functions. The
// writer converts the value first, so a value that does not convert changes nothing.

#include <cstdint>
#include <string>

#include "config/published_property.h"

namespace quill {

template <class T>
PublishedProperty<T> BooleanProperty(std::string_view name, bool (T::*get)() const, void (T::*set)(bool)) {
    return {name,
            PropertyKind::Boolean,
            {},
            [get](const T& object) { return FieldValue((object.*get)()); },
            [set](T& object, const FieldValue& value) { (object.*set)(value.toBoolean()); }};
}

template <class T>
PublishedProperty<T> IntegerProperty(std::string_view name, std::int32_t (T::*get)() const,
                                     void (T::*set)(std::int32_t),
                                     PropertyKind kind = PropertyKind::Integer) {
    return {name,
            kind,
            {},
            [get](const T& object) { return FieldValue((object.*get)()); },
            [set](T& object, const FieldValue& value) { (object.*set)(value.toInteger()); }};
}

template <class T>
PublishedProperty<T> RealProperty(std::string_view name, double (T::*get)() const, void (T::*set)(double)) {
    return {name,
            PropertyKind::Real,
            {},
            [get](const T& object) { return FieldValue((object.*get)()); },
            [set](T& object, const FieldValue& value) { (object.*set)(value.toReal()); }};
}

template <class T>
PublishedProperty<T> StringProperty(std::string_view name, const std::string& (T::*get)() const,
                                    void (T::*set)(std::string)) {
    return {name,
            PropertyKind::String,
            {},
            [get](const T& object) { return FieldValue((object.*get)()); },
            [set](T& object, const FieldValue& value) { (object.*set)(value.toString()); }};
}

}  // namespace quill
