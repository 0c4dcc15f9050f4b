#include "common/model/channel_info.h"
#include "common/model/plc_family.h"
#include "common/model/users.h"
#include "tests/support/testing.h"

namespace tessaro {
namespace {

TEST(PlcFamily, RangesAreCheckedAgainstTheAreas)
{
    const struct {
        PlcType type;
        QString area;
        int start;
        int count;
        QString message;
    } kCases[] = {
        {PlcType::Fatek, "R", 3830, 10, "验证成功。"},
        {PlcType::Fatek, "R", 3830, 11, "最后一个数据地址超界。"},
        {PlcType::Fatek, "R", 3840, 1, "起始地址无效。"},
        {PlcType::Fatek, "d", 0, 1, "地址类型错误。"},
        {PlcType::Xinje, "D", 0, 5, "每笔数据长度超界，每笔数据最大长度：4。"},
        {PlcType::Modbus, "R", 40000, 1, "起始地址无效。"},
        {PlcType::Modbus, "R", 40001, 200, "验证成功。"},
    };
    for (const auto& [type, area, start, count, message] : kCases) {
        const RangeCheck check = CreateTerminationHelper(type)->ValidateRange(area, start, count);
        EXPECT_EQ(RangeCheckMessage(check), message) << qPrintable(area) << start;
    }
    EXPECT_FALSE(CreateTerminationHelper(PlcType{6}));
}

TEST(PlcFamily, AnEthernetTerminalStartsFromItsFamilysDefaults)
{
    const struct {
        PlcType type;
        QString ip;
        std::uint32_t port;
        IpProtocol protocol;
    } kCases[] = {
        {PlcType::FxSerial, "192.168.1.1", 500, IpProtocol::Tcp},
        {PlcType::Delta, "192.168.250.1", 9600, IpProtocol::Udp},
        {PlcType::Modbus, "192.168.1.1", 502, IpProtocol::Tcp},
        {PlcType::Xinje, "255.255.255.255", 0, IpProtocol::Tcp},
    };
    for (const auto& [type, ip, port, protocol] : kCases) {
        NodeInfoEthernet terminal;
        terminal.station = 7;
        CreateTerminationHelper(type)->SetEthernetDefaults(terminal);
        EXPECT_EQ(terminal.ip, ip) << qPrintable(PlcTypeName(type));
        EXPECT_EQ(terminal.port, port);
        EXPECT_EQ(terminal.protocol, protocol);
        EXPECT_EQ(terminal.station, type == PlcType::Xinje ? 7 : 1);
    }
    // Omron is reached only through a project file.
    EXPECT_EQ(PlcTypesForChannelKind(ChannelKind::Ethernet),
              (std::vector{PlcType::Fatek, PlcType::Modbus}));
    EXPECT_EQ(PlcTypesForChannelKind(ChannelKind::SerialPort),
              (std::vector{PlcType::Fatek, PlcType::FxSerial, PlcType::Delta, PlcType::Xinje,
                           PlcType::Modbus}));
    EXPECT_EQ(PlcTypeName(PlcType{6}), "?");
}

TEST(Channel, ANewTerminalGetsAnIdAboveAllOthers)
{
    ChannelInfoSerialPort channel;
    EXPECT_EQ(channel.NextTerminalId(), 1);
    for (const int id : {1, 5, 3})
        channel.AddTerminal(std::make_unique<NodeSerialPort>()).id = id;
    EXPECT_EQ(channel.NextTerminalId(), 6);

    channel.RemoveTerminal(5);
    channel.RemoveTerminal(7);
    EXPECT_EQ(channel.GetTerminalById(5), nullptr);
    EXPECT_EQ(channel.NextTerminalId(), 4);
}

TEST(Users, NamesAreUniqueToTheLetter)
{
    UserManager manager;
    EXPECT_TRUE(manager.AddUserUnique({1, "li"}));
    EXPECT_FALSE(manager.AddUserUnique({2, "li"}));
    EXPECT_TRUE(manager.AddUserUnique({3, "Li"}));
    EXPECT_EQ(manager.users.size(), 2U);
}

TEST(Users, PasswordsKeepTheirStoredForm)
{
    EXPECT_EQ(UnscramblePassword(u"0061FF9dzz63"), "abc");
    EXPECT_EQ(UnscramblePassword(u"006100"), "");

    const QString password = "3,pässwörd ÿ";
    const QString scrambled = ScramblePassword(password);
    EXPECT_THAT(scrambled.toStdString(), testing::MatchesRegex("[0-9a-f]{48}"));
    EXPECT_NE(ScramblePassword(password), scrambled);
    EXPECT_EQ(UnscramblePassword(scrambled), password);
    EXPECT_TRUE(CanScramblePassword(password));
    EXPECT_FALSE(CanScramblePassword(u"密码"));
}

} // namespace
} // namespace tessaro
