#include <gtest/gtest.h>

#include "common/quill_error.h"
#include "config/settings_user.h"

namespace quill {
namespace {

template <class T>
std::vector<std::string> describe(std::span<const PublishedProperty<T>> table) {
    static const char* kinds[] = {"Boolean", "Integer", "Real", "String", "Enumeration", "Colour"};
    std::vector<std::string> out;
    for (const auto& p : table) out.push_back(std::string(p.name) + ":" + kinds[static_cast<int>(p.kind)]);
    return out;
}

TEST(PublishedProperties, NamesKindsAndOrder) {
    EXPECT_EQ(describe(TSettingsIO_User::publishedProperties()),
              (std::vector<std::string>{
                  "AllInstances:Boolean", "DelayBetweenGroups:Boolean", "DelayBetweenGroupsRandom:Boolean",
                  "GroupDelay:Integer", "RandomizeGroups:Boolean", "SecondaryHotKeys:String",
                  "SendToInstNo:Integer", "SendToName:String", "ThreadAttach:Boolean"}));
    EXPECT_EQ(describe(TSettingsIO_UserProfile::publishedProperties()),
              (std::vector<std::string>{
                  "ActivateOn:Enumeration", "Active:Boolean", "AreaScanData:String", "ColorExpression:String",
                  "ColorExpressionManual:String", "ColorExpressionManualUse:Boolean", "Description:String",
                  "Frequency:Integer", "ID:String", "Idle:Integer", "Instant:Boolean", "Interrupt:Boolean",
                  "PelColor:Colour", "PelColorNOT:Boolean", "PelXClient:Real", "PelXScreen:Integer",
                  "PelYClient:Real", "PelYScreen:Integer", "StatusOffOn:Integer"}));
    EXPECT_EQ(describe(TSettingsIO_UserKeySend::publishedProperties()),
              (std::vector<std::string>{
                  "Active:Boolean", "Alt:Boolean", "Comment:String", "Ctrl:Boolean", "Delay:Integer",
                  "Duration:Integer", "ID:String", "Keys:String", "PlaySound:String", "PreDelay:Integer",
                  "Raw:Boolean", "SendMethod:Integer", "Shift:Boolean", "XCoordClient:Real",
                  "XCoordScreen:Integer", "YCoordClient:Real", "YCoordScreen:Integer"}));

    auto activateOn = TSettingsIO_UserProfile::publishedProperties()[0].enumNames;
    EXPECT_EQ(
        std::vector<std::string_view>(activateOn.begin(), activateOn.end()),
        (std::vector<std::string_view>{"aoInterval", "aoPelColor", "aoAlways", "aoIdle", "aoAreaScan"}));
    EXPECT_EQ(ActivateOnNames[aoIdle], "Loop Idle (milliseconds)");
}

template <class T>
const PublishedProperty<T>& property(std::string_view name) {
    for (const auto& p : T::publishedProperties())
        if (p.name == name) return p;
    throw std::logic_error("no property");
}

TEST(PublishedProperties, SettersGoThroughTheWriters) {
    TSettingsIO_UserProfile group;
    property<TSettingsIO_UserProfile>("Frequency").set(group, FieldValue(-5));
    EXPECT_EQ(group.Frequency(), 0);
    property<TSettingsIO_UserProfile>("ActivateOn").set(group, FieldValue(aoAreaScan));
    EXPECT_EQ(group.ActivateOn(), aoAreaScan);
    EXPECT_THROW(property<TSettingsIO_UserProfile>("ActivateOn").set(group, FieldValue(9)), QuillError);
    EXPECT_EQ(group.ActivateOn(), aoAreaScan);
    property<TSettingsIO_UserProfile>("PelColor").set(group, FieldValue(static_cast<int>(0xFF00000Fu)));
    EXPECT_EQ(property<TSettingsIO_UserProfile>("PelColor").get(group),
              FieldValue(static_cast<int>(0xFF00000Fu)));

    auto action = TSettingsIO_UserKeySend::CreateBlank();
    property<TSettingsIO_UserKeySend>("PreDelay").set(*action, FieldValue(-1));
    EXPECT_EQ(action->PreDelay(), 0);
    property<TSettingsIO_UserKeySend>("PlaySound").set(*action, FieldValue(""));
    EXPECT_TRUE(action->PlaySoundCache());
}

TEST(PublishedProperties, AssignSettingsCopiesTheNinePropertiesNotTheLists) {
    TSettingsIO_User loaded;
    loaded.SetAllInstances(true);
    loaded.SetDelayBetweenGroups(true);
    loaded.SetDelayBetweenGroupsRandom(true);
    loaded.SetGroupDelay(7);
    loaded.SetRandomizeGroups(true);
    loaded.SetSecondaryHotKeys("hk");
    loaded.SetSendToInstNo(3);
    loaded.SetSendToName("Target");
    loaded.SetThreadAttach(true);
    loaded.AddProfile(-1);

    TSettingsIO_User user;
    user.AssignSettings(loaded);
    for (const auto& p : TSettingsIO_User::publishedProperties())
        EXPECT_EQ(p.get(user), p.get(loaded)) << p.name;
    EXPECT_TRUE(user.Profiles().empty());
}

}  // namespace
}  // namespace quill
