#include "hotkeys/hot_key_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/quill_error.h"

namespace quill {
namespace {

const std::string R(1, kHotKeyRecordSeparator);
const std::string F(1, kHotKeyFieldSeparator);
const std::string G(1, kGroupIdSeparator);

std::unique_ptr<THotKeyData> hotKey(const THotKeyDataList& list, std::string description, bool shift = false,
                                    bool ctrl = false, bool alt = false, std::string key = "",
                                    std::string off = "", std::string exec = "", std::string on = "",
                                    std::string sound = "", std::string toggleSound = "",
                                    bool toggle = false) {
    return std::make_unique<THotKeyData>(&list, std::move(description), shift, ctrl, alt, std::move(key),
                                         std::move(off), std::move(exec), std::move(on), std::move(sound),
                                         std::move(toggleSound), toggle);
}

std::string reencoded(const std::string& text) {
    THotKeyDataList list;
    DecodeHotKeyData(text, list);
    return EncodeHotKeyData(list);
}

TEST(HotKeyText, EncodesRecordsInFieldOrder) {
    THotKeyDataList list;
    EXPECT_EQ(EncodeHotKeyData(list), "");

    list.push_back(hotKey(list, "", false, false, false));
    EXPECT_EQ(EncodeHotKeyData(list), "0" + F + "0" + F + "0" + F + F + F + F + F + "0" + F + F + F);
    EXPECT_EQ(EncodeHotKeyData(list).size(), 14u);

    list.clear();
    list.push_back(hotKey(list, "Switch", false, true, false, "F5", "{A}", "", "{B}" + G + "{C}"));
    list.push_back(hotKey(list, "Ω", true, false, true, "x", "", "{A}", "", "/s/on.wav", "/s/off.wav", true));
    EXPECT_EQ(EncodeHotKeyData(list), "0" + F + "1" + F + "0" + F + "F5" + F + "{A}" + F + F + "{B}" + G +
                                          "{C}" + F + "0" + F + F + F + "Switch" + R + "1" + F + "0" + F +
                                          "1" + F + "x" + F + F + "{A}" + F + F + "1" + F + "/s/on.wav" + F +
                                          "/s/off.wav" + F + "Ω");
}

TEST(HotKeyText, DecodingIsTheInverseApartFromEmptyRecords) {
    const std::string one = "0" + F + "1" + F + "0" + F + "F5" + F + "{A}" + F + F + "{B}" + G + "{C}" + F +
                            "0" + F + F + F + "Switch";
    const std::string blank = "0" + F + "0" + F + "0" + F + F + F + F + F + "0" + F + F + F;
    const struct {
        std::string text;
        std::string expected;
        std::size_t count;
    } table[] = {
        {"", "", 0},
        {R + R, "", 0},
        {one, one, 1},
        {blank, blank, 1},
        {one + R + R + blank + R, one + R + blank, 2},
        {R + one, one, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        THotKeyDataList list;
        DecodeHotKeyData(row.text, list);
        EXPECT_EQ(list.size(), row.count);
        EXPECT_EQ(EncodeHotKeyData(list), row.expected);
        for (const auto& item : list) EXPECT_EQ(item->list_, &list);
    }
}

TEST(HotKeyText, RandomListsSurviveTheRoundTrip) {
    std::mt19937 random(3);
    const std::vector<std::string> words = {"",       " ",   "F5",    "Grüße",   "Ωμέγα",
                                            "{0A1B}", "a:b", "%s %d", "\x01\x02"};
    auto word = [&] { return words[random() % words.size()]; };
    for (int round = 0; round < 200; ++round) {
        THotKeyDataList list;
        const int n = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < n; ++i) {
            list.push_back(hotKey(list, word(), random() & 1, random() & 1, random() & 1, word(),
                                  word() + G + word(), word(), word(), "", "", random() & 1));
        }
        const std::string text = EncodeHotKeyData(list);
        ASSERT_EQ(reencoded(text), text);
    }
}

TEST(HotKeyText, BooleanFieldsTakeNumbersAndWords) {
    const struct {
        std::string field;
        bool value;
    } table[] = {{"0", false},   {"1", true},      {"-1", true},  {"2", true},
                 {"TRUE", true}, {"false", false}, {"0.0", false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.field);
        THotKeyDataList list;
        DecodeHotKeyData(row.field + F + "0" + F + "0" + F + "k" + F + F + F + F + row.field, list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->isShift_, row.value);
        EXPECT_EQ(list[0]->toggle_, row.value);
        // The record ended after field 7: no sounds, no description.
        EXPECT_EQ(list[0]->playSound_, "");
        EXPECT_EQ(list[0]->description_, "");
    }
}

TEST(HotKeyText, MalformedRecordAddsNothingAndIsNamedInOneLine) {
    const std::string good = "0" + F + "0" + F + "0" + F + F + F + F + F + "0";
    const struct {
        std::string text;
        std::string message;
    } table[] = {
        {F + "0" + F + "0", "hot key 2, field 0 \"\""},
        {"0" + F + "0" + F + "yes", "hot key 2, field 2 \"yes\""},
        {"0" + F + "0" + F + "0" + F + "k", "hot key 2, field 7 \"\""},
    };
    for (const auto& bad : table) {
        THotKeyDataList list;
        list.push_back(hotKey(list, "kept"));
        try {
            DecodeHotKeyData(good + R + bad.text, list);
            ADD_FAILURE() << "no error for " << bad.message;
        } catch (const QuillError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Invalid status hot key data: " + bad.message + " is not a Boolean value.");
        }
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->description_, "kept");
    }
}

TEST(HotKeyDescription, BlankDescriptionsAreNumberedByPosition) {
    THotKeyDataList list;
    list.push_back(hotKey(list, "Switch"));
    list.push_back(hotKey(list, ""));
    list.push_back(hotKey(list, "   "));
    list.push_back(hotKey(list, "  padded  "));
    const struct {
        std::size_t index;
        std::string plain;
        std::string forActions;
    } table[] = {
        {0, "Switch", "Hot Key:Switch"},
        {1, "2 - Untitled Hot Key", "Hot Key:2 - Untitled Hot Key"},
        {2, "3 - Untitled Hot Key", "Hot Key:3 - Untitled Hot Key"},
        {3, "  padded  ", "Hot Key:  padded  "},
    };
    for (const auto& row : table) {
        EXPECT_EQ(list[row.index]->GetDescription(true), row.plain);
        EXPECT_EQ(list[row.index]->GetDescription(false), row.forActions);
    }
    // Deleting a hot key renumbers the ones behind it.
    list.erase(list.begin());
    EXPECT_EQ(list[0]->GetDescription(false), "Hot Key:1 - Untitled Hot Key");
}

TEST(HotKeyData, SoundFilesAreCachedAtCreation) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quill-hotkeys-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string on = (folder / "on.wav").string();
    std::ofstream(on, std::ios::binary) << "RIFF1234";
    const std::string empty = (folder / "empty.wav").string();
    std::ofstream(empty, std::ios::binary).flush();

    THotKeyDataList list;
    DecodeHotKeyData("0" + F + "0" + F + "0" + F + "k" + F + F + F + F + "1" + F + on + F + folder.string() +
                         F + "d" + R + "0" + F + "0" + F + "0" + F + "k" + F + F + F + F + "1" + F + empty +
                         F + (folder / "missing.wav").string(),
                     list);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_NE(list[0]->playSoundCache_, nullptr);
    EXPECT_EQ(std::string(list[0]->playSoundCache_->begin(), list[0]->playSoundCache_->end()), "RIFF1234");
    EXPECT_EQ(list[0]->togglePlaySoundCache_, nullptr);  // a folder is no sound
    ASSERT_NE(list[1]->playSoundCache_, nullptr);
    EXPECT_TRUE(list[1]->playSoundCache_->empty());
    EXPECT_EQ(list[1]->togglePlaySoundCache_, nullptr);
    std::filesystem::remove_all(folder);
}

TEST(GroupIdList, SplitAndJoin) {
    const struct {
        std::string text;
        std::vector<std::string> ids;
    } table[] = {{"", {}}, {"{A}", {"{A}"}}, {"{A}" + G + "{B}", {"{A}", "{B}"}}, {G, {"", ""}}};
    for (const auto& row : table) {
        EXPECT_EQ(SplitGroupIds(row.text), row.ids);
        EXPECT_EQ(JoinGroupIds(row.ids), row.text);
    }
}

}  // namespace
}  // namespace quill
