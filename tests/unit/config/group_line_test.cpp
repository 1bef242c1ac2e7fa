#include "config/group_line.h"

#include <gtest/gtest.h>

#include "common/quill_error.h"
#include "config/export_real_text.h"

namespace quill {
namespace {

const char S = kExportFieldSeparator;

std::string fields(std::initializer_list<std::string_view> list) {
    std::string out;
    bool first = true;
    for (auto f : list) {
        if (!first) out += S;
        first = false;
        out += f;
    }
    return out;
}

int fieldCount(const std::string& line) {
    return static_cast<int>(std::count(line.begin(), line.end(), S)) + 1;
}

TEST(ExportRealText, FixedPointWithEightDecimals) {
    const struct {
        double value;
        char separator;
        std::string text;
    } table[] = {
        {0.0, '.', "0.00000000"},
        {0.25, '.', "0.25000000"},
        {12.5, ',', "12,50000000"},
        {-1.5, '.', "-1.50000000"},
        {100.0 / 3.0, '.', "33.33333333"},
        {0.001953125, '.', "0.00195313"},  // an exact tie rounds away from zero
        {99.999999996, '.', "100.00000000"},
        {5e-9, '.', "0.00000001"},
        {4e-9, '.', "0.00000000"},
        {-4e-9, '.', "0.00000000"},
        {123456789.123456789, '.', "123456789.12345700"},  // 15 significant digits
        {99999999999999.9, '.', "99999999999999.90000000"},
        {1e15, '.', "1E+15"},
        {-2.5e20, ',', "-2,5E+20"},
        {1.7976931348623157e308, '.', "1.7976931348623157E+308"},  // 15 digits would overflow
    };
    for (const auto& row : table)
        EXPECT_EQ(FormatExportReal(row.value, row.separator), row.text) << row.value;
}

TEST(GroupLine, WritesTheGroupRecordThenEachActionRecord) {
    TSettingsIO_User configuration;
    auto& g = configuration.Profile(configuration.AddProfile(-1));
    g.SetID("{G1}");
    g.SetDescription("Heal");
    g.SetInterrupt(true);
    g.SetActivateOn(aoAreaScan);
    g.SetFrequency(250);
    g.SetIdle(70000);
    g.SetPelColor(0x0040FF80);
    g.SetPelXClient(0.25);
    g.SetPelYScreen(-3);
    g.SetColorExpression("e");
    g.SetAreaScanData("a;b");
    g.SetColorExpressionManual("m");
    g.SetColorExpressionManualUse(true);
    auto& other = configuration.Profile(configuration.AddProfile(-1));
    auto& a1 = configuration.AddKeySend("{G1}", -1);
    configuration.AddKeySend(other.ID(), -1);
    auto& a2 = configuration.AddKeySend("{G1}", -1);
    a1.SetKeys("F1");
    a1.SetShift(true);
    a1.SetComment("first");
    a2.SetKeys("Group:x");
    a2.SetRaw(false);
    a2.SetXCoordClient(50.5);
    a2.SetXCoordScreen(10);
    a2.SetPreDelay(5);
    a2.SetDelay(7);
    a2.SetActive(false);

    const std::string expected =
        fields({"Heal", "1", "4", "250", "70000", "$0040FF80", "0", "0.25000000", "0", "0.00000000", "-3",
                "1", "1", "1", "e", "a;b", "{G1}", "m", "1"}) +
        S +
        fields({"1", "0", "0", "F1", "1", "0.00000000", "-1", "0.00000000", "-1", "100", "0", "0", "1",
                "first"}) +
        S +
        fields({"0", "0", "0", "Group:x", "0", "50.50000000", "10", "0.00000000", "-1", "100", "5", "7", "0",
                ""});
    EXPECT_EQ(AsString(configuration, "{G1}", '.'), expected);
    EXPECT_EQ(fieldCount(AsString(configuration, other.ID(), '.')), 19 + 14);
    EXPECT_THROW(AsString(configuration, "{none}", '.'), QuillError);
}

TEST(GroupLine, ImportAddsAGroupWithANewIdAndTheActionDefaults) {
    TSettingsIO_User source;
    auto& g = source.Profile(source.AddProfile(-1));
    g.SetDescription("Σ group");
    g.SetPelColor(static_cast<std::int32_t>(0xFF00000F));
    g.SetPelYClient(12.125);
    g.SetStatusOffOn(0);
    auto& a = source.AddKeySend(g.ID(), -1);
    a.SetSendMethod(1);
    a.SetKeys("Hot Key:Switch");
    a.SetYCoordClient(99.5);
    a.SetDuration(0);
    auto& lone = source.Profile(source.AddProfile(-1));

    TSettingsIO_User target;
    const int first = ImportGroupLine(target, AsString(source, g.ID(), ','), 8, ',');
    const int second = ImportGroupLine(target, AsString(source, lone.ID(), '.'), 8, '.');
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(target.Modified());
    const auto& copy = target.Profile(0);
    EXPECT_NE(copy.ID(), g.ID());
    EXPECT_EQ(copy.Description(), "Σ group");
    EXPECT_EQ(copy.PelColor(), g.PelColor());
    EXPECT_EQ(copy.PelYClient(), 12.125);
    EXPECT_EQ(copy.StatusOffOn(), 0);
    ASSERT_EQ(target.KeySendCount(copy.ID()), 1);
    const auto& action = target.KeySend(target.IndexOfSendOccurence(copy.ID(), 0));
    EXPECT_EQ(action.Keys(), "Hot Key:Switch");
    EXPECT_EQ(action.YCoordClient(), 99.5);
    EXPECT_EQ(action.Duration(), 0);
    EXPECT_EQ(action.SendMethod(), 3);  // never imported
    EXPECT_EQ(target.KeySendCount(target.Profile(1).ID()), 0);
}

TEST(GroupLine, OlderVersionsFillWhatTheyCarry) {
    const std::string v0 = fields({"Old", "500", "0", "1"}) + S +
                           fields({"1", "0", "1", "F2", "10.5", "7", "20.25", "8", "-9", "40", "0", "c"});
    const std::string v1 = fields({"One", "0", "1500", "clRed", "1", "1.5", "2", "3.5", "4", "1", "0"});
    const std::string v4 =
        fields({"Four", "1", "2", "9", "255", "0", "0", "0", "0", "0", "0", "0", "1", "x"}) + S +
        fields({"0", "1", "0", "k", "0", "0", "-1", "0", "-1", "30", "60", "1", "n"});
    const std::string v5 =
        fields({"Five", "0", "3", "9", "-4", "$00FF0000", "0", "0", "0", "0", "0", "1", "7", "1", ""}) + S +
        fields({"0", "0", "0", "k", "1", "0", "-1", "0", "-1", "30", "-2", "60", "1", "n"});

    TSettingsIO_User c;
    ImportGroupLine(c, v0, 0, '.');
    ImportGroupLine(c, v1, 1, '.');
    ImportGroupLine(c, v4, 4, '.');
    ImportGroupLine(c, v5, 5, '.');
    ASSERT_EQ(c.Profiles().size(), 4u);

    const auto& g0 = c.Profile(0);
    EXPECT_EQ(g0.Description(), "Old");
    EXPECT_EQ(g0.Frequency(), 500);
    EXPECT_FALSE(g0.Instant());
    EXPECT_EQ(g0.ActivateOn(), aoPelColor);  // not carried: the default
    EXPECT_EQ(g0.StatusOffOn(), 1);
    const auto& a0 = c.KeySend(c.IndexOfSendOccurence(g0.ID(), 0));
    EXPECT_TRUE(a0.Shift());
    EXPECT_TRUE(a0.Alt());
    EXPECT_EQ(a0.Keys(), "F2");
    EXPECT_TRUE(a0.Raw());  // layout A has no Raw
    EXPECT_EQ(a0.XCoordClient(), 10.5);
    EXPECT_EQ(a0.YCoordScreen(), 8);
    EXPECT_EQ(a0.Duration(), 0);  // -9 through the setter
    EXPECT_EQ(a0.Delay(), 40);
    EXPECT_FALSE(a0.Active());
    EXPECT_EQ(a0.Comment(), "c");

    const auto& g1 = c.Profile(1);
    EXPECT_EQ(g1.ActivateOn(), aoInterval);
    EXPECT_EQ(g1.PelColor(), 0x0000FF);
    EXPECT_TRUE(g1.PelColorNOT());
    EXPECT_EQ(g1.PelXClient(), 1.5);
    EXPECT_EQ(g1.PelYScreen(), 4);
    EXPECT_FALSE(g1.Interrupt());
    EXPECT_FALSE(g1.Active());

    const auto& g4 = c.Profile(2);
    EXPECT_TRUE(g4.Interrupt());
    EXPECT_EQ(g4.PelColor(), 255);
    EXPECT_EQ(g4.StatusOffOn(), 0);
    EXPECT_EQ(g4.ColorExpression(), "x");
    const auto& a4 = c.KeySend(c.IndexOfSendOccurence(g4.ID(), 0));
    EXPECT_FALSE(a4.Raw());
    EXPECT_EQ(a4.Duration(), 30);
    EXPECT_EQ(a4.PreDelay(), 0);
    EXPECT_EQ(a4.Delay(), 60);

    const auto& g5 = c.Profile(3);
    EXPECT_EQ(g5.ActivateOn(), aoIdle);
    EXPECT_EQ(g5.Idle(), 0);
    EXPECT_EQ(g5.PelColor(), 0xFF0000);
    const auto& a5 = c.KeySend(c.IndexOfSendOccurence(g5.ID(), 0));
    EXPECT_EQ(a5.PreDelay(), 0);
    EXPECT_EQ(a5.Delay(), 60);
}

TEST(GroupLine, BrokenLineAddsNothing) {
    const std::string good = fields({"G", "0", "1", "1000", "0", "clBlack", "0", "0", "0", "0", "0", "1", "1",
                                     "1", "", "", "{old}", "", "0"});
    const std::string action =
        fields({"0", "0", "0", "k", "1", "0.5", "-1", "0", "-1", "100", "0", "0", "1", "c"});
    const struct {
        const char* what;
        std::string line;
        std::string message;
    } table[] = {
        {"Boolean missing", good + S + fields({"0", "0"}), "'' is not a valid boolean value"},
        {"number", fields({"G", "0", "1", "often"}), "'often' is not a valid integer value"},
        {"colour", fields({"G", "0", "1", "1", "0", "clPink"}), "'clPink' is not a valid colour value"},
        {"ordinal", fields({"G", "0", "9"}), "Invalid property value (ActivateOn = 9)"},
        {"separator", good + S + action, "'0.5' is not a valid floating point value"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        TSettingsIO_User c;
        try {
            ImportGroupLine(c, row.line, 8, ',');
            ADD_FAILURE() << "imported";
        } catch (const QuillError& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
        EXPECT_TRUE(c.Profiles().empty());
        EXPECT_TRUE(c.KeySends().empty());
        EXPECT_FALSE(c.Modified());
    }
}

TEST(GroupLine, OldIdInTheHotKeysNamesTheNewGroup) {
    TSettingsIO_User c;
    c.SetSecondaryHotKeys(
        "0\x06"
        "1\x06"
        "0\x06"
        "F5\x06{old}\x07{other}\x06\x06{old}\x06"
        "0\x06\x06\x06");
    const std::string line = fields({"G", "0", "1", "1000", "0", "clBlack", "0", "0.00000000", "0",
                                     "0.00000000", "0", "1", "1", "1", "", "", "{old}", "", "0"});
    ImportGroupLine(c, line, 8, '.');
    const std::string id = c.Profile(0).ID();
    EXPECT_EQ(c.SecondaryHotKeys(),
              "0\x06"
              "1\x06"
              "0\x06"
              "F5\x06" +
                  id + "\x07{other}\x06\x06" + id +
                  "\x06"
                  "0\x06\x06\x06");
}

}  // namespace
}  // namespace quill
