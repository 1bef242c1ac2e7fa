#include <gtest/gtest.h>

#include <regex>

#include "common/guid.h"

namespace quill {
namespace {

TEST(NewGuidText, IsAFreshVersion4GuidInBraces) {
    const std::regex shape("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
    std::string first = NewGuidText();
    EXPECT_EQ(first.size(), 38u);
    EXPECT_TRUE(std::regex_match(first, shape)) << first;
    EXPECT_NE(NewGuidText(), first);
}

}  // namespace
}  // namespace quill
