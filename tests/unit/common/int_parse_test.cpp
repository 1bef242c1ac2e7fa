#include <gtest/gtest.h>

#include "common/int_parse.h"

namespace quill {
namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

class TryStrToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntTest, ParsesAsStrToInt) {
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TryStrToIntTest,
    testing::Values(IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"  -17", -17}, IntCase{"+5", 5},
                    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                    IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                    IntCase{"$1F", 31}, IntCase{"0x1f", 31}, IntCase{"-$10", -16}, IntCase{"$FFFFFFFF", -1},
                    IntCase{"$100000000", std::nullopt}, IntCase{"", std::nullopt},
                    IntCase{"   ", std::nullopt}, IntCase{"-", std::nullopt}, IntCase{"$", std::nullopt},
                    IntCase{"0x", std::nullopt}, IntCase{"12 ", std::nullopt}, IntCase{"1.5", std::nullopt},
                    IntCase{"12a", std::nullopt}, IntCase{"--1", std::nullopt},
                    IntCase{"99999999999999999999", std::nullopt}));

TEST(StrToIntDefault, FallsBackOnlyForInvalidText) {
    EXPECT_EQ(StrToIntDefault("123", 7), 123);
    EXPECT_EQ(StrToIntDefault("-0", 7), 0);
    EXPECT_EQ(StrToIntDefault("abc", 7), 7);
    EXPECT_EQ(StrToIntDefault("", -1), -1);
}

}  // namespace
}  // namespace quill
