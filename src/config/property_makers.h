#pragma once

// Short ways to list a published property from its reader and writer member functions. The
// writer converts the value first, so a value that does not convert changes nothing.

#include <cstdint>
#include <string>

#include "config/published_property.h"

namespace quill {

template <class T>
PublishedProperty<T> BooleanProperty(std::string_view AName, bool (T::*AGet)() const, void (T::*ASet)(bool)) {
    return {AName,
            PropertyKind::Boolean,
            {},
            [AGet](const T& o) { return FieldValue((o.*AGet)()); },
            [ASet](T& o, const FieldValue& v) { (o.*ASet)(v.toBoolean()); }};
}

template <class T>
PublishedProperty<T> IntegerProperty(std::string_view AName, std::int32_t (T::*AGet)() const,
                                     void (T::*ASet)(std::int32_t),
                                     PropertyKind AKind = PropertyKind::Integer) {
    return {AName,
            AKind,
            {},
            [AGet](const T& o) { return FieldValue((o.*AGet)()); },
            [ASet](T& o, const FieldValue& v) { (o.*ASet)(v.toInteger()); }};
}

template <class T>
PublishedProperty<T> RealProperty(std::string_view AName, double (T::*AGet)() const,
                                  void (T::*ASet)(double)) {
    return {AName,
            PropertyKind::Real,
            {},
            [AGet](const T& o) { return FieldValue((o.*AGet)()); },
            [ASet](T& o, const FieldValue& v) { (o.*ASet)(v.toReal()); }};
}

template <class T>
PublishedProperty<T> StringProperty(std::string_view AName, const std::string& (T::*AGet)() const,
                                    void (T::*ASet)(std::string)) {
    return {AName,
            PropertyKind::String,
            {},
            [AGet](const T& o) { return FieldValue((o.*AGet)()); },
            [ASet](T& o, const FieldValue& v) { (o.*ASet)(v.toString()); }};
}

}  // namespace quill
