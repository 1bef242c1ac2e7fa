#include <gtest/gtest.h>

#include "common/field_value.h"
#include "common/quill_error.h"

namespace quill {
namespace {

TEST(FieldValue, ToIntegerConvertsAsAVariant) {
    EXPECT_EQ(FieldValue(true).toInteger(), -1);
    EXPECT_EQ(FieldValue(false).toInteger(), 0);
    EXPECT_EQ(FieldValue(" 12").toInteger(), 12);
    EXPECT_EQ(FieldValue("$10").toInteger(), 16);
    // Reals round half to even.
    EXPECT_EQ(FieldValue(2.5).toInteger(), 2);
    EXPECT_EQ(FieldValue(3.5).toInteger(), 4);
    EXPECT_EQ(FieldValue(-2.5).toInteger(), -2);
    EXPECT_EQ(FieldValue(-2.6).toInteger(), -3);
    EXPECT_EQ(FieldValue(2.4999).toInteger(), 2);
}

TEST(FieldValue, ToBooleanConvertsAsAVariant) {
    EXPECT_TRUE(FieldValue("TRUE").toBoolean());
    EXPECT_FALSE(FieldValue("false").toBoolean());
    EXPECT_TRUE(FieldValue("-1").toBoolean());
    EXPECT_FALSE(FieldValue("0").toBoolean());
    EXPECT_TRUE(FieldValue("0.5").toBoolean());
    EXPECT_TRUE(FieldValue(7).toBoolean());
    EXPECT_FALSE(FieldValue(0.0).toBoolean());
}

TEST(FieldValue, ToRealAndToString) {
    EXPECT_DOUBLE_EQ(FieldValue("12.5").toReal(), 12.5);
    EXPECT_DOUBLE_EQ(FieldValue(true).toReal(), -1.0);
    EXPECT_DOUBLE_EQ(FieldValue(3).toReal(), 3.0);
    EXPECT_EQ(FieldValue(true).toString(), "True");
    EXPECT_EQ(FieldValue(false).toString(), "False");
    EXPECT_EQ(FieldValue(-42).toString(), "-42");
    EXPECT_EQ(FieldValue(12.5).toString(), "12.5");
    EXPECT_EQ(FieldValue("text").toString(), "text");
}

struct FailCase {
    FieldValue value;
    int target;  // 0 Boolean, 1 Integer, 2 Real, 3 String
    const char* message;
};

TEST(FieldValue, UnconvertibleValuesThrowTheConversionError) {
    const FailCase cases[] = {
        {FieldValue(), 0, "Could not convert variant of type (Null) into type (Boolean)"},
        {FieldValue(), 1, "Could not convert variant of type (Null) into type (Integer)"},
        {FieldValue(), 2, "Could not convert variant of type (Null) into type (Double)"},
        {FieldValue(), 3, "Could not convert variant of type (Null) into type (String)"},
        {FieldValue("abc"), 0, "Could not convert variant of type (String) into type (Boolean)"},
        {FieldValue("abc"), 1, "Could not convert variant of type (String) into type (Integer)"},
        {FieldValue("1.5"), 1, "Could not convert variant of type (String) into type (Integer)"},
        {FieldValue("1,5"), 2, "Could not convert variant of type (String) into type (Double)"},
        {FieldValue("inf"), 2, "Could not convert variant of type (String) into type (Double)"},
        {FieldValue(3e10), 1, "Could not convert variant of type (Double) into type (Integer)"},
        {FieldValue(std::int64_t{1} << 40), 1,
         "Could not convert variant of type (Int64) into type (Integer)"},
    };
    for (const auto& c : cases) {
        try {
            switch (c.target) {
                case 0:
                    (void)c.value.toBoolean();
                    break;
                case 1:
                    (void)c.value.toInteger();
                    break;
                case 2:
                    (void)c.value.toReal();
                    break;
                default:
                    (void)c.value.toString();
                    break;
            }
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const QuillError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace quill
