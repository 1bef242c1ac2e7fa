#include <gtest/gtest.h>

#include "common/text_fields.h"

namespace quill {
namespace {

TEST(ExtractField, EmptyFieldsCountAndMissingFieldsAreEmpty) {
    struct Case {
        int index;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {0, "a;;c", "a"},  {1, "a;;c", ""}, {2, "a;;c", "c"}, {3, "a;;c", ""},
        {0, "abc", "abc"}, {1, "abc", ""},  {0, "", ""},      {0, ";x", ""},
        {1, "x;", ""},     {2, "x;", ""},   {-1, "a;b", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractField(c.index, c.text, ';'), c.expected) << c.index << " " << c.text;
    EXPECT_EQ(ExtractField(1, "one\x01two\x01three", '\x01'), "two");
}

}  // namespace
}  // namespace quill
