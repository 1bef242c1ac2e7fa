#include <gtest/gtest.h>

#include "common/quill_error.h"
#include "config/settings_user.h"

namespace quill {
namespace {

class FieldAccess : public testing::Test {
protected:
    void SetUp() override {
        user.AddProfile(-1);
        user.AddProfile(-1);
        id = user.Profile(1).ID();
        user.AddKeySend(user.Profile(0).ID(), -1);
        user.AddKeySend(id, -1);
        user.AddKeySend(id, -1);
        user.SetStopSendingHook([this] { ++stops; });
    }

    // Fields of Groups use the Group at index 1, fields of Actions occurrence 1 of its Group.
    FieldValue read(TSettingsIO_User_Field f) { return user.GetFieldValue(f, 1, id); }
    void write(TSettingsIO_User_Field f, FieldValue v) { user.SetFieldValue(f, 1, id, std::move(v)); }

    TSettingsIO_User user;
    std::string id;
    int stops = 0;
};

struct WriteCase {
    TSettingsIO_User_Field field;
    FieldValue written;
    FieldValue readBack;
};

TEST_F(FieldAccess, EveryFieldConvertsStoresAndReadsBackTyped) {
    const WriteCase cases[] = {
        {ufProfileDescription, FieldValue(12), FieldValue("12")},
        {ufProfileInterrupt, FieldValue("true"), FieldValue(true)},
        {ufProfileActivateOn, FieldValue("4"), FieldValue(4)},
        {ufProfileFrequency, FieldValue(250.5), FieldValue(250)},
        {ufProfileFrequency, FieldValue(-5), FieldValue(0)},
        {ufProfileIdle, FieldValue("-1"), FieldValue(0)},
        {ufProfileIdle, FieldValue(77), FieldValue(77)},
        {ufProfilePelColor, FieldValue("$FF000005"), FieldValue(static_cast<int>(0xFF000005u))},
        {ufProfilePelColorNOT, FieldValue(1), FieldValue(true)},
        {ufProfilePelXClient, FieldValue("33.5"), FieldValue(33.5)},
        {ufProfilePelXScreen, FieldValue(-3), FieldValue(-3)},
        {ufProfilePelYClient, FieldValue(2), FieldValue(2.0)},
        {ufProfilePelYScreen, FieldValue(true), FieldValue(-1)},
        {ufProfileInstant, FieldValue(false), FieldValue(false)},
        {ufProfileStatusOffOn, FieldValue(0), FieldValue(0)},
        {ufProfileActive, FieldValue("False"), FieldValue(false)},
        {ufSendShift, FieldValue(true), FieldValue(true)},
        {ufSendCtrl, FieldValue("TRUE"), FieldValue(true)},
        {ufSendAlt, FieldValue(-1), FieldValue(true)},
        {ufSendSend, FieldValue("Group:Heal"), FieldValue("Group:Heal")},
        {ufSendRaw, FieldValue(false), FieldValue(false)},
        {ufXCoordClient, FieldValue(50), FieldValue(50.0)},
        {ufXCoordScreen, FieldValue(-5), FieldValue(-5)},  // positions are not clamped
        {ufYCoordClient, FieldValue("12.25"), FieldValue(12.25)},
        {ufYCoordScreen, FieldValue(640), FieldValue(640)},
        {ufSendDuration, FieldValue(-5), FieldValue(0)},
        {ufSendPreDelay, FieldValue(-5), FieldValue(0)},
        {ufSendDelay, FieldValue(-5), FieldValue(0)},
        {ufSendDelay, FieldValue(30), FieldValue(30)},
        {ufSendActive, FieldValue(0), FieldValue(false)},
        {ufSendComment, FieldValue(true), FieldValue("True")},
        {ufSendMethod, FieldValue(7), FieldValue(7)},  // unchecked
        {ufSendPlaySound, FieldValue("/no/such/file.wav"), FieldValue("/no/such/file.wav")},
    };
    for (const auto& c : cases) {
        write(c.field, c.written);
        EXPECT_EQ(read(c.field), c.readBack) << c.field;
    }
    // Only the addressed entries changed.
    EXPECT_EQ(user.Profile(0).Frequency(), 1000);
    EXPECT_EQ(user.KeySend(user.IndexOfSendOccurence(id, 0)).Delay(), 0);
    EXPECT_EQ(user.KeySend(user.IndexOfSendOccurence(id, 1)).Delay(), 30);
}

TEST_F(FieldAccess, WritesMarkModifiedAndStopFirstReadsDoNot) {
    (void)read(ufProfileFrequency);
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(user.Modified());
    write(ufProfileFrequency, FieldValue(1000));  // unchanged value still counts
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(user.Modified());
}

TEST_F(FieldAccess, UnconvertibleValuesStoreNothing) {
    struct Case {
        TSettingsIO_User_Field field;
        FieldValue bad;
    };
    const Case cases[] = {
        {ufProfileFrequency, FieldValue("fast")}, {ufProfileInterrupt, FieldValue("yes")},
        {ufProfilePelXClient, FieldValue("1,5")}, {ufProfileActivateOn, FieldValue(5)},
        {ufProfileActivateOn, FieldValue(-1)},    {ufSendDuration, FieldValue(1e12)},
        {ufSendMethod, FieldValue("two")},        {ufXCoordScreen, FieldValue(std::int64_t{1} << 33)},
    };
    for (const auto& c : cases) {
        FieldValue before = read(c.field);
        EXPECT_THROW(write(c.field, c.bad), QuillError) << c.field;
        EXPECT_EQ(read(c.field), before) << c.field;
    }
    EXPECT_TRUE(user.Modified());
}

TEST_F(FieldAccess, SendMethodReadsTheEffectiveMethod) {
    write(ufSendMethod, FieldValue(0));
    write(ufSendRaw, FieldValue(false));
    EXPECT_EQ(read(ufSendMethod), FieldValue(1));
    write(ufSendRaw, FieldValue(true));
    EXPECT_EQ(read(ufSendMethod), FieldValue(2));
    EXPECT_EQ(user.KeySend(user.IndexOfSendOccurence(id, 1)).SendMethod(), 0);
}

TEST_F(FieldAccess, MissingEntriesFailWithTheListError) {
    EXPECT_THROW(user.GetFieldValue(ufProfileActive, 2, ""), QuillError);
    EXPECT_THROW(user.GetFieldValue(ufSendActive, 2, id), QuillError);
    try {
        (void)user.SetFieldValue(ufSendActive, 0, "{nope}", FieldValue(true));
        FAIL();
    } catch (const QuillError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
}

TEST_F(FieldAccess, NullValueWritesNothingAndStopsNothing) {
    const FieldValue before = read(ufProfileFrequency);
    const int stopsBefore = stops;
    write(ufProfileFrequency, FieldValue());
    EXPECT_EQ(read(ufProfileFrequency), before);
    EXPECT_EQ(stops, stopsBefore);
}

TEST_F(FieldAccess, NoneAddressesNothing) {
    EXPECT_EQ(user.GetFieldValue(ufNone, 99, ""), FieldValue(std::string()));
    user.SetFieldValue(ufNone, 99, "", FieldValue(1));
    EXPECT_TRUE(user.Modified());
}

}  // namespace
}  // namespace quill
