#include <gtest/gtest.h>

#include "common/quill_error.h"
#include "conditions/trigger_clipboard.h"
#include "conditions/trigger_pixel_record.h"

namespace quill {
namespace {

std::string Record(std::initializer_list<const char*> fields) {
    std::string text;
    for (const char* f : fields) {
        if (!text.empty()) text += '\x04';
        text += f;
    }
    return text;
}

TEST(ColorData, FormatsTheThirteenFieldsInOrder) {
    const TColorData single(false, false, false, 120, 45, 0x2BAEF1, 0, 0, 0, Rect{});
    EXPECT_EQ(FormatTriggerPixel(single),
              Record({"0", "0", "0", "120", "45", "2862833", "0", "0", "0", "0", "0", "0", "0"}));

    const TColorData full(true, false, true, -3, 7, clBtnFace, -12, 34, 9, Rect{1, 2, 30, 40});
    EXPECT_EQ(FormatTriggerPixel(full),
              Record({"1", "0", "1", "-3", "7", "-16777201", "1", "2", "30", "40", "-12", "34", "9"}));
}

TEST(ColorData, EncodeAndDecodeRoundTrip) {
    const std::vector<TColorData> list = {
        TColorData(false, false, true, 10, 20, 0x00FF00, -5, 5, 0, Rect{}),
        TColorData(false, true, false, 30, 40, 0xFFFFFFFF, 0, 0, 2, Rect{5, 6, 7, 8}),
        TColorData(true, false, false, 0, 0, clNone, -255, 255, 9, Rect{})};
    const std::string text = EncodeColorData(list);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\x03'), 2);

    std::vector<TColorData> decoded;
    DecodeColorData(text, decoded);
    ASSERT_EQ(decoded.size(), list.size());
    EXPECT_EQ(EncodeColorData(decoded), text);
    EXPECT_EQ(decoded[1].color, 0xFFFFFFFFu);
    EXPECT_EQ(decoded[1].wizardRect, (Rect{5, 6, 7, 8}));
    EXPECT_FALSE(decoded[0].cdRGB1.gotRGB);
}

TEST(ColorData, DecodeAppendsAndReadsNonZeroAsTrue) {
    std::vector<TColorData> list(1);
    DecodeColorData(Record({"5", "0", "-1", "1", "2", "3"}), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[1].isAnd);
    EXPECT_TRUE(list[1].isNot);

    DecodeColorData("", list);
    EXPECT_EQ(list.size(), 2u) << "the empty text holds no pixels";
}

TEST(ColorData, SixFieldRecordsGetNoRectangleNoRangeNoRadius) {
    std::vector<TColorData> list;
    DecodeColorData(Record({"0", "1", "0", "11", "22", "255"}) + '\x03' +
                        Record({"1", "0", "0", "1", "2", "3", "x", "", "9"}),
                    list);
    ASSERT_EQ(list.size(), 2u);
    for (const TColorData& p : list) {
        EXPECT_EQ(p.colorRangeNeg, 0);
        EXPECT_EQ(p.colorRangePos, 0);
        EXPECT_EQ(p.radius, 0);
    }
    EXPECT_EQ(list[0].wizardRect, Rect{});
    EXPECT_EQ(list[1].wizardRect, (Rect{0, 0, 9, 0})) << "a non-numeric later field reads as 0";
}

TEST(ColorData, BadLeadingFieldsFailAndLeaveTheListAlone) {
    const std::string good = Record({"0", "0", "0", "1", "2", "3"});
    const std::string bad[] = {
        Record({"0", "0", "0", "X", "2", "3"}),  // non-numeric X
        Record({"0", "0", "0", "1", "2"}),       // colour missing
        Record({"", "0", "0", "1", "2", "3"}),   // empty Boolean
        Record({"0", "0", "0", "1", "2", "99999999999"}),
        good + '\x03',  // a trailing separator adds an empty record
        std::string("\x03"),
    };
    for (const std::string& text : bad) {
        std::vector<TColorData> list(1);
        EXPECT_THROW(DecodeColorData(good + '\x03' + text, list), QuillError);
        EXPECT_EQ(list.size(), 1u);
    }
}

TEST(ColorData, AGroupReadsItsListOrItsSinglePixelWhenTheListIsEmpty) {
    const SingleTriggerPixel single{0x00FF00, true, 7, 8};
    const std::string stored = Record({"0", "0", "0", "1", "2", "3"});
    struct Case {
        std::string text;
        std::optional<SingleTriggerPixel> single;
        std::string expected;
    };
    const Case cases[] = {
        {stored, single, Record({"0", "0", "0", "1", "2", "3", "0", "0", "0", "0", "0", "0", "0"})},
        {"", single, Record({"0", "0", "1", "7", "8", "65280", "0", "0", "0", "0", "0", "0", "0"})},
        {"", std::nullopt, ""},  // the engine runs only what is stored
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeColorData(ReadTriggerPixels(c.text, c.single)), c.expected) << c.text;
    EXPECT_THROW(ReadTriggerPixels("x\x04y", single), QuillError) << "a damaged list is no empty one";
}

TEST(TriggerClipboardTest, StartsEmptyAndCopiesWithoutCachedBounds) {
    TriggerClipboard clipboard;
    EXPECT_FALSE(clipboard.Filled());
    EXPECT_EQ(clipboard.Pixel().color, clNone);
    EXPECT_EQ(FormatTriggerPixel(clipboard.Pixel()),
              Record({"0", "0", "0", "0", "0", "536870911", "0", "0", "0", "0", "0", "0", "0"}));

    TColorData pixel(false, true, true, 4, 5, 0x123456, -1, 1, 3, Rect{1, 1, 2, 2});
    pixel.cdRGB1 = {true, 1, 2, 3};
    clipboard.Copy(pixel);
    EXPECT_TRUE(clipboard.Filled());
    EXPECT_EQ(FormatTriggerPixel(clipboard.Pixel()), FormatTriggerPixel(pixel));
    EXPECT_FALSE(clipboard.Pixel().cdRGB1.gotRGB);
}

}  // namespace
}  // namespace quill
