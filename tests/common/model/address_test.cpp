#include "common/model/data_set.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

using enum DataTypeMask;

// Channel 1 with a Fatek as terminal 1, an Omron as 2 and an unknown family as 3.
ChannelInfoManager MakePlant()
{
    ChannelInfoManager channels;
    ChannelInfo& channel = channels.AddChannel(std::make_unique<ChannelInfoEthernet>());
    channel.id = 1;
    for (const PlcType type : {PlcType::Fatek, PlcType::OmronCj, PlcType{6}}) {
        auto terminal = std::make_unique<NodeInfoEthernet>();
        terminal->id = channel.NextTerminalId();
        terminal->type = type;
        channel.AddTerminal(std::move(terminal));
    }
    return channels;
}

TEST(Address, EveryFormRoundTrips)
{
    const std::pair<QString, PlcAddress> kCases[] = {
        {"1.2.D100", {1, 2, "D", 100}},
        {"1.2.d100.3", {1, 2, "d", 100, 3}},
        {"2147483647.0.R2147483647.32767", {2147483647, 0, "R", 2147483647, 32767}},
        {"@D10", {0, 0, "D", 10}},
        {"@D10.15", {0, 0, "D", 10, 15}},
        {"@sec_0.5_on", {0, 0, "sec_0.5_on"}},
    };
    for (const auto& [text, address] : kCases) {
        EXPECT_EQ(ParseAddress(text), address) << qPrintable(text);
        EXPECT_EQ(ParseAddress("  " + text + ' '), address) << qPrintable(text);
        EXPECT_EQ(FormatAddress(address), text);
    }
    EXPECT_EQ(FormatAddress({1, 2, "D", 100, 3}, WithBit::No), "1.2.D100");
    EXPECT_EQ(FormatAddress({1, 2, "", 100}), "");
    EXPECT_EQ(ParseRemoteAddressNoBit(u"1.2.D100"), (PlcAddress{1, 2, "D", 100}));
    EXPECT_FALSE(ParseRemoteAddressNoBit(u"1.2.D100.3"));
    EXPECT_FALSE(ParseRemoteAddressNoBit(u"@D100"));
}

TEST(Address, MalformedAndOversizedTextsDoNotParse)
{
    for (const QString text : {"", "@", "@ year", "@years", "@D", "@D10.", "@D 10", "D10", "1.D10",
                               "1.2.100", "1.2.D100x", "1.2.D-1", "1.2.D1.2.3", "4294967297.1.D1",
                               "1.4294967297.D1", "1.1.D4294967301", "@D1.65536", "@D1.65535"})
        EXPECT_FALSE(ParseAddress(text)) << qPrintable(text);
}

TEST(Address, IsNormalisedByItsTerminal)
{
    const std::pair<QString, QString> kCases[] = {
        {"1.1.d05", "1.1.D5"}, {"@d5.1", "@D5.1"}, {" @YEAR ", "@year"}, {"@X5", "@x5"},
        {"0.1.d5", "@D5"},     {"1.3.D5", ""},     {"1.4.D5", ""},       {"2.1.D5", ""},
    };
    const ChannelInfoManager channels = MakePlant();
    for (const auto& [text, normal] : kCases)
        EXPECT_EQ(FormatAddress(NormalizeAddress(text, channels).value_or(PlcAddress())), normal);
}

TEST(Address, AccessFollowsTheTypeAndTheDataSet)
{
    const struct {
        QString address;
        DataTypeMask type;
        bool accepted;
    } kCases[] = {
        {"1.1.D10", Word, true},        {"1.1.D19", UnsignedWord, true},
        {"1.1.D9", Word, false},        {"1.1.D20", Word, false},
        {"1.1.D15.3", Word, false},     {"1.1.D18", DoubleWord, true},
        {"1.1.D19", DoubleWord, false}, {"1.1.D15.3", Bool, false},
        {"1.2.D15.3", Bool, true},      {"1.2.D15.16", Bool, false},
        {"1.2.D15", Bool, false},       {"1.1.M5", Bool, true},
        {"1.1.M5.0", Bool, false},      {"1.1.M5", Word, false},
        {"1.1.D10.18", Text, true},     {"1.1.D10.19", Text, false},
        {"1.1.D10", Text, false},       {"1.1.D10", AnyButBool, false},
        {"@D1999.15", Bool, true},      {"@D0", Bool, false},
        {"@D0.16", Bool, false},        {"@D1999", Word, true},
        {"@D2000", Word, false},        {"@D1.1", Word, false},
        {"@D1998", DoubleWord, true},   {"@D1999", UnsignedDoubleWord, false},
        {"@D1990.18", Text, true},      {"@D1990.19", Text, false},
        {"@week", Word, true},          {"@week", Bool, false},
        {"@sec_0.5", Bool, true},       {"@sec_0.5", Word, false},
        {"@second5", Word, false},      {"@x5", Word, false},
    };
    const ChannelInfoManager channels = MakePlant();
    const DataSet dataSet{{1, 1, "D", 10, 10}, {1, 1, "M", 0, 8}, {1, 2, "D", 10, 10}};
    for (const auto& [address, type, accepted] : kCases) {
        EXPECT_EQ(CheckAddressAccess(dataSet, ParseAddress(address).value(), channels, type,
                                     SystemVariables::Allowed),
                  accepted)
            << qPrintable(address) << " as " << static_cast<int>(type);
    }
    EXPECT_FALSE(
        CheckAddressAccess(dataSet, {0, 0, "week"}, channels, Word, SystemVariables::Refused));
}

TEST(DataBlock, RangesRoundTripAndNeverWrap)
{
    const std::pair<QString, DataBlock> kCases[] = {
        {"1.2.D[100~109]", {1, 2, "D", 100, 10}},
        {"1.2.M[0~65534]", {1, 2, "M", 0, 65535}},
        {"1.2.D[2147483647~2147483647]", {1, 2, "D", 2147483647, 1}},
    };
    for (const auto& [text, block] : kCases) {
        EXPECT_EQ(ParseDataBlockRange(' ' + text + ' '), block) << qPrintable(text);
        EXPECT_EQ(FormatDataBlockRange(block), text);
    }
    for (const QString text : {"", "1.2.D[100-109]", "1.2.D 100", "1.2.D[1~2]x", "1.2.D[10~9]",
                               "1.2.D[10~5]", "1.2.D[0~65536]", "1.2.D[4294967296~4294967297]"})
        EXPECT_FALSE(ParseDataBlockRange(text)) << qPrintable(text);
}

TEST(DataBlock, OrphansGoAndTheRestKeepsItsOrder)
{
    DataSet dataSet{{1, 9, "D", 0, 1}, {1, 2, "D", 0, 1}, {2, 1, "D", 0, 1}, {1, 1, "D", 0, 1}};
    RemoveOrphanDataBlocks(dataSet, MakePlant());
    EXPECT_EQ(dataSet, (DataSet{{1, 2, "D", 0, 1}, {1, 1, "D", 0, 1}}));
}

} // namespace
} // namespace tessaro
