#include <gtest/gtest.h>

#include <cmath>

#include "common/float_text.h"

namespace quill {
namespace {

TEST(FloatToText, FifteenSignificantDigitsInGeneralForm) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {-12.5, "-12.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {33.33, "33.33"},
        {2.0 / 3 * 100, "66.6666666666667"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToText(value), text) << value;
    EXPECT_EQ(FloatToText(12.5, ','), "12,5");
}

TEST(TryStrToFloat, AcceptsPlainNumbersOnly) {
    EXPECT_EQ(TryStrToFloat(" 12.5 "), 12.5);
    EXPECT_EQ(TryStrToFloat("-.5"), -0.5);
    EXPECT_EQ(TryStrToFloat("5."), 5.0);
    EXPECT_EQ(TryStrToFloat("+1e3"), 1000.0);
    EXPECT_EQ(TryStrToFloat("12,5", ','), 12.5);
    EXPECT_EQ(TryStrToFloat("1e-400"), 0.0);
    for (const char* bad : {"", ".", "1e", "1.2.3", "12,5", "inf", "nan", "0x10", "1e400", "1 2", "e5"})
        EXPECT_FALSE(TryStrToFloat(bad).has_value()) << bad;
    EXPECT_FALSE(TryStrToFloat("12.5", ',').has_value());
}

}  // namespace
}  // namespace quill
