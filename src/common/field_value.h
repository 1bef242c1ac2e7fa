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
    FieldValue(bool v) : v_(v) {}
    FieldValue(int v) : v_(static_cast<std::int64_t>(v)) {}
    FieldValue(std::int64_t v) : v_(v) {}
    FieldValue(double v) : v_(v) {}
    FieldValue(std::string v) : v_(std::move(v)) {}
    FieldValue(const char* v) : v_(std::string(v)) {}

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
