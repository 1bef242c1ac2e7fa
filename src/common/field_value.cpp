#include "common/field_value.h"

#include <cmath>
#include <limits>

#include "common/float_text.h"
#include "common/int_parse.h"
#include "common/quill_error.h"
#include "common/unicode_text.h"

namespace quill {

namespace {

const char* typeName(FieldValue::Type type) {
    switch (type) {
        case FieldValue::Type::Null:
            return "Null";
        case FieldValue::Type::Boolean:
            return "Boolean";
        case FieldValue::Type::Integer:
            return "Integer";
        case FieldValue::Type::Real:
            return "Double";
        case FieldValue::Type::String:
            return "String";
    }
    return "Unknown";
}

[[noreturn]] void conversionError(const char* from, const char* to) {
    throw QuillError(std::string("Could not convert variant of type (") + from + ") into type (" + to + ")");
}

[[noreturn]] void conversionError(FieldValue::Type from, FieldValue::Type to) {
    conversionError(typeName(from), typeName(to));
}

// Rounds half to even, as a variant rounds a real into an integer; nullopt outside 32 bits.
std::optional<std::int32_t> roundToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

}  // namespace

bool FieldValue::toBoolean() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(v_);
        case Type::Integer:
            return std::get<std::int64_t>(v_) != 0;
        case Type::Real:
            return std::get<double>(v_) != 0;
        case Type::String: {
            const std::string& s = std::get<std::string>(v_);
            if (SameTextIgnoringCase(s, "True")) return true;
            if (SameTextIgnoringCase(s, "False")) return false;
            if (auto i = TryStrToInt(s)) return *i != 0;
            if (auto d = TryStrToFloat(s)) return *d != 0;
            break;
        }
        case Type::Null:
            break;
    }
    conversionError(type(), Type::Boolean);
}

std::int32_t FieldValue::toInteger() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(v_) ? -1 : 0;
        case Type::Integer: {
            std::int64_t v = std::get<std::int64_t>(v_);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                conversionError("Int64", "Integer");
            return static_cast<std::int32_t>(v);
        }
        case Type::Real:
            if (auto r = roundToInt32(std::get<double>(v_))) return *r;
            break;
        case Type::String:
            if (auto i = TryStrToInt(std::get<std::string>(v_))) return *i;
            break;
        case Type::Null:
            break;
    }
    conversionError(type(), Type::Integer);
}

double FieldValue::toReal() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(v_) ? -1.0 : 0.0;
        case Type::Integer:
            return static_cast<double>(std::get<std::int64_t>(v_));
        case Type::Real:
            return std::get<double>(v_);
        case Type::String:
            if (auto d = TryStrToFloat(std::get<std::string>(v_))) return *d;
            break;
        case Type::Null:
            break;
    }
    conversionError(type(), Type::Real);
}

std::string FieldValue::toString() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(v_) ? "True" : "False";
        case Type::Integer:
            return std::to_string(std::get<std::int64_t>(v_));
        case Type::Real:
            return FloatToText(std::get<double>(v_));
        case Type::String:
            return std::get<std::string>(v_);
        case Type::Null:
            break;
    }
    conversionError(type(), Type::String);
}

}  // namespace quill
