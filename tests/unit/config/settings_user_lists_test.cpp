#include <gtest/gtest.h>

#include "common/quill_error.h"
#include "config/settings_user.h"

namespace quill {
namespace {

// The Action list as "group:keys" entries, to check order at a glance.
std::vector<std::string> actions(const TSettingsIO_User& user) {
    std::vector<std::string> out;
    for (const auto& a : user.KeySends()) {
        int group = user.IndexOfProfile(a->ID());
        out.push_back(std::to_string(group) + ":" + a->Keys());
    }
    return out;
}

class ConfigurationLists : public testing::Test {
protected:
    // Groups 0 and 1 with interleaved Actions: 0:a 1:x 0:b 1:y
    void SetUp() override {
        user.AddProfile(-1);
        user.AddProfile(-1);
        g0 = user.Profile(0).ID();
        g1 = user.Profile(1).ID();
        user.AddKeySend(g0, -1).SetKeys("a");
        user.AddKeySend(g1, -1).SetKeys("x");
        user.AddKeySend(g0, -1).SetKeys("b");
        user.AddKeySend(g1, -1).SetKeys("y");
    }

    TSettingsIO_User user;
    std::string g0, g1;
};

TEST_F(ConfigurationLists, OccurrencesFollowListOrderPerGroup) {
    EXPECT_EQ(user.IndexOfSendOccurence(g0, 0), 0);
    EXPECT_EQ(user.IndexOfSendOccurence(g0, 1), 2);
    EXPECT_EQ(user.IndexOfSendOccurence(g1, 1), 3);
    EXPECT_EQ(user.IndexOfSendOccurence(g1, 2), -1);
    EXPECT_EQ(user.IndexOfSendOccurence(g1, -1), -1);
    EXPECT_EQ(user.IndexOfSendOccurence("{nope}", 0), -1);
    EXPECT_EQ(user.KeySendCount(g0), 2);
    EXPECT_EQ(user.KeySendCount("{nope}"), 0);
    // IDs match exactly, letter case included.
    EXPECT_EQ(user.IndexOfProfile(g1), 1);
    std::string lower = g1;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(user.IndexOfProfile(lower), -1);
}

TEST_F(ConfigurationLists, InsertingAtAnOccurrencePutsTheActionBeforeIt) {
    user.AddKeySend(g0, 0).SetKeys("new0");
    EXPECT_EQ(actions(user), (std::vector<std::string>{"0:new0", "0:a", "1:x", "0:b", "1:y"}));
    user.AddKeySend(g1, 1).SetKeys("new1");
    EXPECT_EQ(actions(user), (std::vector<std::string>{"0:new0", "0:a", "1:x", "0:b", "1:new1", "1:y"}));
    // Appending goes to the very end of the flat list.
    user.AddKeySend(g0, -1).SetKeys("last");
    EXPECT_EQ(actions(user).back(), "0:last");
    EXPECT_EQ(user.KeySend(user.IndexOfSendOccurence(g0, 3)).Keys(), "last");
}

TEST_F(ConfigurationLists, AddingAtAMissingOccurrenceFailsAndChangesNothing) {
    EXPECT_THROW(user.AddKeySend(g0, 2), QuillError);
    EXPECT_THROW(user.AddKeySend("{nope}", 0), QuillError);
    EXPECT_EQ(user.KeySends().size(), 4u);
    EXPECT_THROW(user.AddProfile(3), QuillError);
    EXPECT_THROW(user.AddProfile(-2), QuillError);
    EXPECT_EQ(user.Profiles().size(), 2u);
}

TEST_F(ConfigurationLists, AddProfileInsertsOrAppends) {
    EXPECT_EQ(user.AddProfile(-1), 2);
    EXPECT_EQ(user.AddProfile(0), 0);
    EXPECT_EQ(user.Profiles().size(), 4u);
    EXPECT_EQ(user.Profile(1).ID(), g0);
    EXPECT_EQ(user.Profile(0).Owner(), &user);
    EXPECT_NE(user.Profile(0).ID(), user.Profile(3).ID());
}

TEST_F(ConfigurationLists, DeletingAGroupRemovesItsActionsWhereverTheyLie) {
    user.DeleteProfile(g0, 0);
    EXPECT_EQ(user.Profiles().size(), 1u);
    EXPECT_EQ(actions(user), (std::vector<std::string>{"0:x", "0:y"}));
}

TEST_F(ConfigurationLists, DeletingAGroupAtAWrongIndexKeepsItsActions) {
    EXPECT_THROW(user.DeleteProfile(g0, 5), QuillError);
    EXPECT_EQ(user.KeySends().size(), 4u);
    EXPECT_EQ(user.Profiles().size(), 2u);
}

TEST_F(ConfigurationLists, DeleteKeySendByOccurrenceOrAll) {
    user.DeleteKeySend(g1, 1);
    EXPECT_EQ(actions(user), (std::vector<std::string>{"0:a", "1:x", "0:b"}));
    EXPECT_THROW(user.DeleteKeySend(g1, 1), QuillError);
    EXPECT_EQ(user.KeySends().size(), 3u);
    user.DeleteKeySend(g0, -1);
    EXPECT_EQ(actions(user), (std::vector<std::string>{"1:x"}));
}

TEST_F(ConfigurationLists, ActionsOfNoGroupStayInTheList) {
    user.AddKeySend("{orphan}", -1).SetKeys("o");
    user.DeleteProfile(g1, 1);
    EXPECT_EQ(user.KeySends().size(), 3u);
    EXPECT_EQ(user.KeySendCount("{orphan}"), 1);
}

TEST_F(ConfigurationLists, MovingRowsReordersTheLists) {
    user.MoveKeySend(user.IndexOfSendOccurence(g0, 1), user.IndexOfSendOccurence(g0, 0));
    EXPECT_EQ(actions(user), (std::vector<std::string>{"0:b", "0:a", "1:x", "1:y"}));
    user.MoveProfile(0, 1);
    EXPECT_EQ(user.Profile(1).ID(), g0);
    EXPECT_THROW(user.MoveProfile(0, 2), QuillError);
    EXPECT_EQ(user.Profile(1).ID(), g0);
}

TEST_F(ConfigurationLists, GroupDescriptionsNumberBlankNamesByPosition) {
    user.AddProfile(-1);
    auto& third = user.Profile(2);
    third.SetDescription("   ");
    EXPECT_EQ(third.GetDescription(false), "3 - Untitled Group");
    EXPECT_EQ(third.GetDescription(true), "Group:3 - Untitled Group");
    user.DeleteProfile(g0, 0);
    EXPECT_EQ(third.GetDescription(false), "2 - Untitled Group");

    third.SetDescription(" Heal ");
    EXPECT_EQ(third.GetDescription(false), " Heal ");
    EXPECT_EQ(third.GetDescription(true), "Group: Heal ");

    TSettingsIO_UserProfile loose;
    EXPECT_EQ(loose.GetDescription(false), "0 - Untitled Group");
}

TEST_F(ConfigurationLists, ValidityAndActivityQueries) {
    auto& a = user.KeySend(user.IndexOfSendOccurence(g0, 0));
    a.SetKeys("");
    EXPECT_FALSE(user.IsValidKeySend(g0, 0));
    for (auto set : {&TSettingsIO_UserKeySend::SetShift, &TSettingsIO_UserKeySend::SetCtrl,
                     &TSettingsIO_UserKeySend::SetAlt}) {
        (a.*set)(true);
        EXPECT_TRUE(user.IsValidKeySend(g0, 0));
        (a.*set)(false);
    }
    EXPECT_TRUE(user.IsValidKeySend(g0, 1));
    EXPECT_THROW((void)user.IsValidKeySend(g0, 2), QuillError);

    a.SetActive(false);
    EXPECT_FALSE(user.IsActiveKeySend(g0, 0));
    EXPECT_TRUE(user.IsActiveKeySend(g0, 1));

    EXPECT_TRUE(user.AnyProfileActive());
    user.Profile(0).SetActive(false);
    EXPECT_TRUE(user.AnyProfileActive());
    EXPECT_FALSE(user.IsActiveProfile(0));
    user.Profile(1).SetActive(false);
    EXPECT_FALSE(user.AnyProfileActive());
    EXPECT_THROW((void)user.IsActiveProfile(2), QuillError);
}

TEST(Configuration, IsValidProfileAsksTheSendToProbe) {
    TSettingsIO_User user;
    EXPECT_FALSE(user.IsValidProfile(0));
    bool found = true;
    user.SetSendToProbe([&] { return found; });
    EXPECT_TRUE(user.IsValidProfile(42));
    found = false;
    EXPECT_FALSE(user.IsValidProfile(0));
}

TEST(Configuration, EveryAssignmentOfModifiedStopsSendingFirst) {
    TSettingsIO_User user;
    std::vector<std::string> events;
    user.SetStopSendingHook(
        [&] { events.push_back(user.Modified() ? "stop while true" : "stop while false"); });
    user.SetModified(true);
    user.SetModified(true);
    user.SetModified(false);
    EXPECT_EQ(events, (std::vector<std::string>{"stop while false", "stop while true", "stop while true"}));
    EXPECT_FALSE(user.Modified());
}

TEST(Configuration, NewClearsTheDocumentButKeepsTheTarget) {
    TSettingsIO_User user;
    user.SetSendToName("Game;2");
    user.SetSendToInstNo(4);
    user.SetAllInstances(true);
    user.SetDelayBetweenGroupsRandom(true);
    user.SetThreadAttach(true);
    user.SetDelayBetweenGroups(true);
    user.SetGroupDelay(5);
    user.SetRandomizeGroups(true);
    user.SetSecondaryHotKeys("x");
    user.AddKeySend(user.Profile(user.AddProfile(-1)).ID(), -1);
    user.SetModified(true);
    int stops = 0;
    user.SetStopSendingHook([&] { ++stops; });

    user.New();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(user.Modified());
    EXPECT_TRUE(user.Profiles().empty());
    EXPECT_TRUE(user.KeySends().empty());
    EXPECT_FALSE(user.DelayBetweenGroups());
    EXPECT_EQ(user.GroupDelay(), 100);
    EXPECT_FALSE(user.RandomizeGroups());
    EXPECT_EQ(user.SecondaryHotKeys(), "");
    EXPECT_EQ(user.SendToName(), "Game;2");
    EXPECT_EQ(user.SendToInstNo(), 4);
    EXPECT_TRUE(user.AllInstances());
    EXPECT_TRUE(user.DelayBetweenGroupsRandom());
    EXPECT_TRUE(user.ThreadAttach());
}

TEST(Configuration, AdoptedGroupsAndActionsJoinTheLists) {
    TSettingsIO_User user;
    auto group = std::make_unique<TSettingsIO_UserProfile>();
    group->SetID("{G}");
    user.AdoptProfile(std::move(group));
    auto action = TSettingsIO_UserKeySend::CreateBlank();
    action->SetID("{G}");
    user.AdoptKeySend(std::move(action));
    EXPECT_EQ(user.Profile(0).Owner(), &user);
    EXPECT_EQ(user.Profile(0).GetDescription(false), "1 - Untitled Group");
    EXPECT_EQ(user.KeySendCount("{G}"), 1);
}

}  // namespace
}  // namespace quill
