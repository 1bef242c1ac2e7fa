#include "config/extended_real.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace quill {
namespace {

ExtendedBytes bytesOf(std::uint64_t significand, std::uint16_t signAndExponent) {
    ExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significand >> (8 * i));
    b[8] = static_cast<std::uint8_t>(signAndExponent);
    b[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
    return b;
}

struct KnownValue {
    double value;
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

TEST(ExtendedReal, KnownEncodings) {
    const KnownValue table[] = {
        {1.0, 0x8000000000000000ull, 0x3FFF},
        {-2.0, 0x8000000000000000ull, 0xC000},
        {0.25, 0x8000000000000000ull, 0x3FFD},
        {12.5, 0xC800000000000000ull, 0x4002},
        {0.1, 0xCCCCCCCCCCCCD000ull, 0x3FFB},
        {std::numeric_limits<double>::denorm_min(), 0x8000000000000000ull, 0x3BCD},
        {std::numeric_limits<double>::max(), 0xFFFFFFFFFFFFF800ull, 0x43FE},
        {std::numeric_limits<double>::infinity(), 0x8000000000000000ull, 0x7FFF},
        {0.0, 0, 0},
        {-0.0, 0, 0x8000},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.value);
        const ExtendedBytes expected = bytesOf(row.significand, row.signAndExponent);
        EXPECT_EQ(DoubleToExtended(row.value), expected);
        auto back = ExtendedToDouble(expected);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(row.value));
    }
}

TEST(ExtendedReal, EveryDoubleSurvivesTheRoundTrip) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const double d = std::bit_cast<double>(random());
        const auto back = ExtendedToDouble(DoubleToExtended(d));
        ASSERT_TRUE(back.has_value());
        if (std::isnan(d)) {
            EXPECT_TRUE(std::isnan(*back));
        } else {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(d)) << d;
        }
    }
}

TEST(ExtendedReal, BeyondTheRangeOfADoubleIsRefused) {
    EXPECT_FALSE(ExtendedToDouble(bytesOf(0x8000000000000000ull, 0x4400)).has_value());  // 2^1025
    EXPECT_FALSE(ExtendedToDouble(bytesOf(0xFFFFFFFFFFFFFFFFull, 0xC3FE)).has_value());  // rounds past max
    EXPECT_FALSE(ExtendedToDouble(bytesOf(0xFFFFFFFFFFFFFFFFull, 0x7FFE)).has_value());
    // Far below the smallest subnormal: zero with its sign.
    auto tiny = ExtendedToDouble(bytesOf(0x8000000000000000ull, 0x8001));
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*tiny), std::bit_cast<std::uint64_t>(-0.0));
}

// On x86 the hardware's long double is this very format: it is the reference for rounding.
TEST(ExtendedReal, RoundsAsTheHardwareDoes) {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 80-bit format here";
    } else {
        std::mt19937_64 random(11);
        // Exponents around the whole double range, its edges and beyond.
        std::uniform_int_distribution<int> exponent(16383 - 1100, 16383 + 1030);
        for (int i = 0; i < 300000; ++i) {
            std::uint64_t significand = random() | 0x8000000000000000ull;
            // Sharpen the tie cases now and then.
            if (i % 4 == 0) significand = (significand & ~0x7FFull) | 0x400;
            const auto se = static_cast<std::uint16_t>(exponent(random) | ((i & 1) << 15));
            const ExtendedBytes bytes = bytesOf(significand, se);
            long double hardware = 0;
            std::memcpy(&hardware, bytes.data(), bytes.size());
            const double expected = static_cast<double>(hardware);
            const auto ours = ExtendedToDouble(bytes);
            if (std::isinf(expected)) {
                ASSERT_FALSE(ours.has_value()) << std::hex << significand << " " << se;
            } else {
                ASSERT_TRUE(ours.has_value());
                ASSERT_EQ(std::bit_cast<std::uint64_t>(*ours), std::bit_cast<std::uint64_t>(expected))
                    << std::hex << significand << " " << se;
            }
            long double widened = static_cast<long double>(expected);
            ExtendedBytes widenedBytes{};
            std::memcpy(widenedBytes.data(), &widened, widenedBytes.size());
            ASSERT_EQ(DoubleToExtended(expected), widenedBytes);
        }
    }
}

}  // namespace
}  // namespace quill
