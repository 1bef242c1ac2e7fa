#pragma once

// One tagged value: null, Boolean, integer, real or string. The grids, the file reader and the
// import read and write every editable field through it.

#include <cstdint>
#include <string>
#include <variant>

namespace quill {

class FieldValue {
public:
    enum class Type { Null, Boolean, Integer, Real, String };

    FieldValue() = default;
    FieldValue(bool value) : v_(value) {}
    FieldValue(int value) : v_(static_cast<std::int64_t>(value)) {}
    FieldValue(std::int64_t value) : v_(value) {}
    FieldValue(double value) : v_(value) {}
    FieldValue(std::string value) : v_(std::move(value)) {}
    FieldValue(const char* value) : v_(std::string(value)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Conversions as a variant type converts; a value that cannot be converted throws
    // QuillError and changes nothing. Integers are 32-bit.
    bool toBoolean() const;
    std::int32_t toInteger() const;
    double toReal() const;
    std::string toString() const;

    friend bool operator==(const FieldValue&, const FieldValue&) = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> v_;
};

}  // namespace quill
