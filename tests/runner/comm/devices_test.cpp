#include "runner/comm/devices/serial_line.h"
#include "tests/runner/comm/rig.h"
#include "tests/support/peers/modbus_server.h"
#include "tests/support/peers/pseudo_terminal.h"
#include "tests/support/peers/stand_in_plc.h"

#include <QFile>
#include <QNetworkProxy>
#include <QUdpSocket>

#include <termios.h>
#include <unistd.h>

namespace tessaro::runner {
namespace {

NodeInfoEthernet& FirstNode(ChannelInfo& channel)
{
    return static_cast<NodeInfoEthernet&>(*channel.GetTerminals().front());
}

void UseAdapter(ChannelInfo& channel)
{
    static_cast<ChannelInfoEthernet&>(channel).adapter.ip = "127.0.0.10";
}

TEST(SerialLine, SettingsBecomeControlFlags)
{
    using enum ParityFlag;
    const std::pair<SerialPort_Adapter, std::optional<unsigned>> kCases[] = {
        {{}, B9600 | CS7 | PARENB},
        {{1, BaudFlag::Baud115200, None, DataBitsFlag::Eight, StopBitsFlag::Two},
         B115200 | CS8 | CSTOPB},
        {{1, BaudFlag::Baud1200, Mark, DataBitsFlag::Five, StopBitsFlag::OneAndAHalf},
         B1200 | CS5 | PARENB | CMSPAR | PARODD | CSTOPB},
        {{.baud = BaudFlag{0x1000}}, std::nullopt},
        {{.parity = ParityFlag{0x2000}}, std::nullopt},
        {{.dataBits = DataBitsFlag{16}}, std::nullopt},
        {{.stopBits = StopBitsFlag{0}}, std::nullopt},
    };
    for (const auto& [settings, flags] : kCases)
        EXPECT_EQ(SerialControlFlags(settings), flags);
}

TEST(SerialLine, ALinkInTheProgramFolderNamesThePortEvenWhileItsAdapterIsUnplugged)
{
    EXPECT_EQ(SerialPortPath(12), "/dev/ttyS11");
    ASSERT_TRUE(QFile::link("/dev/unplugged", GetProgramDir() + "COM12"));
    EXPECT_EQ(SerialPortPath(12), GetProgramDir() + "COM12");
}

TEST(Channels, WhatCannotBeOpenedIsReportedAndTheRestRuns)
{
    ModbusServer serial(Wire::Serial);
    ModbusServer tcp(Wire::Tcp);
    ModbusServer off(Wire::Tcp);
    off.SwitchOff();

    ChannelInfoManager channels;
    const auto add = [&](Peer& peer) -> ChannelInfo& {
        return peer.AddChannelTo(channels, PlcType::Modbus);
    };
    add(serial);
    add(serial); // the same port again
    add(off);
    FirstNode(add(tcp)).port += 0x10000;
    FirstNode(add(tcp)).ip = "plc";
    FirstNode(add(tcp)).protocol = IpProtocol{1};
    static_cast<ChannelInfoEthernet&>(add(tcp)).adapter.ip = "192.0.2.1";
    FirstNode(add(tcp)).type = PlcType::Delta; // opens, but has no protocol for Ethernet
    add(tcp);

    Communication comm;
    std::vector<OpenFailure> expected = {{u"通道2"_s}};
    for (int id = 3; id <= 7; ++id)
        expected.push_back({u"通道%1"_s.arg(id), u"终端1"_s});
    EXPECT_EQ(comm.BuildRuntimeChannels(channels), expected); // and shows no message box

    for (int id = 1; id <= 10; ++id) {
        const PlcAddress address{id, 1, id == 8 ? "D" : "R", id == 8 ? 0 : 40001};
        comm.AddMonitorTasks({{id, 1, address.area, address.address, 1}}, MonitorScope::Page);
        comm.WriteVariable(address, DataValue::Word(1));
        EXPECT_EQ(comm.CreateVariable(address, BitAccess::No, MonitorScope::Page) != nullptr,
                  id == 1 || id == 9);
    }
    comm.TickChannels(30ms);
    const std::vector<TerminalStatus> statuses = {{1, 1, 1}, {8, 1}, {9, 1, 1}};
    EXPECT_TRUE(WaitUntil([&] { return comm.GetTerminalStatuses() == statuses; }));

    // The port is free again.
    comm.CloseChannels();
    EXPECT_TRUE(comm.GetTerminalStatuses().empty());
    const Rig again(serial, PlcType::Modbus);
}

TEST(Channels, OnlyTheFirstTerminalOfASerialPortHearsReplies)
{
    ModbusServer plc(Wire::Serial);
    Rig rig(plc, PlcType::Modbus, [](ChannelInfo& channel) {
        NodeInfo& second = channel.AddTerminal(std::make_unique<NodeSerialPort>());
        second.id = 2;
        second.type = PlcType::Modbus;
    });
    plc.Set(kRegisters, 0, 1);
    rig.Monitor("R[40001~40001]", 60s);
    rig.comm.AddMonitorTasks({{1, 2, "R", 40002, 1, 60000}}, MonitorScope::Page);
    rig.Exchange();
    EXPECT_EQ(rig.Variable("R40001")->Read16(), 1);

    rig.comm.WriteVariable({1, 2, "R", 40003}, DataValue::Word(3));
    rig.comm.TickChannels(2s);
    rig.Request(1s);
    EXPECT_EQ(plc.Get(kRegisters, 2), 3);
    EXPECT_EQ(plc.RequestCount(), 2);
    EXPECT_EQ(rig.comm.GetTerminalStatuses().at(1), (TerminalStatus{1, 2, 0, 1, 0, 2}));
}

// Reopening a serial port drops what it has not sent yet, such as the first terminal's request.
TEST(Channels, ASecondTerminalThatHasFailedLeavesThePortAlone)
{
    const PseudoTerminal cable; // whose other end nobody reads
    ASSERT_TRUE(QFile::link(cable.Path(), GetProgramDir() + "COM1"));
    ChannelInfoManager channels;
    auto serial = std::make_unique<ChannelInfoSerialPort>();
    serial->id = 1;
    serial->adapter.port = 1;
    for (int id = 1; id <= 2; ++id) {
        NodeInfo& node = serial->AddTerminal(std::make_unique<NodeSerialPort>());
        node.id = id;
        node.type = PlcType::Modbus;
    }
    channels.AddChannel(std::move(serial));
    Communication comm;
    ASSERT_THAT(comm.BuildRuntimeChannels(channels), testing::IsEmpty());

    comm.AddMonitorTasks({{1, 2, "R", 40001, 1, 0}}, MonitorScope::Page);
    for (int turn = 0; turn < 8; ++turn) // four requests, and the timeout of each
        comm.TickChannels(2s);
    ASSERT_TRUE(comm.GetTerminalStatuses().at(1).HasFailed());

    // The first terminal writes on the turn on which the second reconnects.
    comm.WriteVariable({1, 1, "C", 1}, DataValue::Bit(true));
    comm.TickChannels(10s);
    EXPECT_FALSE(comm.GetTerminalStatuses().at(1).HasFailed());
    QByteArray sent(64, '\0');
    sent.truncate(std::max<qsizetype>(0, ::read(cable.PeerEnd(), sent.data(), sent.size())));
    EXPECT_EQ(sent, QByteArray::fromHex("01 05 0000 FF00 8C3A"));
}

TEST(Sockets, AUdpReplyIsTakenOnlyFromTheTerminal)
{
    StandInPlc plc(PlcType::OmronCj, Wire::Udp);
    Rig rig(plc, PlcType::OmronCj, UseAdapter);
    plc.Set('D', 0, 1);
    plc.HoldReplies(true);
    rig.Monitor("D[0~0]");
    const PeerRequest request = rig.Request();
    EXPECT_EQ(request.bytes.at(7), 10) << "The adapter names the local node";

    // One stranger has the PLC's host, the other its port.
    for (const auto& [ip, port] : {std::pair{"127.0.0.1", 0}, {"127.0.0.2", plc.Port()}}) {
        QUdpSocket stranger;
        stranger.setProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(stranger.bind(QHostAddress(ip), port));
        ASSERT_GT(stranger.writeDatagram(request.reply.chopped(1) + 'x',
                                         QHostAddress(request.senderIp), request.senderPort),
                  0);
    }
    plc.Send(request.reply);
    rig.AwaitVerdict();
    EXPECT_EQ(rig.Variable("D0")->Read16(), 1);
}

TEST(Sockets, HalfAReplyDoesNotCountTowardsTheNext)
{
    ModbusServer plc(Wire::Tcp);
    Rig rig(plc, PlcType::Modbus);
    rig.Monitor("R[40001~40001]", 0ms);
    plc.HoldReplies(true);
    plc.Send(rig.Request().reply.first(8));
    std::this_thread::sleep_for(20ms); // fetched by now or not, they must not count
    plc.HoldReplies(false);
    rig.Exchange(2s);
    EXPECT_EQ(rig.Status(), (TerminalStatus{1, 1, 1, 1}));
}

TEST(Sockets, ALinkOnWhichSendingFailsIsConnectedAgainFromItsAdapter)
{
    ModbusServer plc(Wire::Tcp);
    Rig rig(plc, PlcType::Modbus, UseAdapter);
    rig.Monitor("R[40001~40001]");
    EXPECT_EQ(rig.Exchange().senderIp, "127.0.0.10");

    // The first attempts are refused; each needs a socket of its own.
    plc.SwitchOff();
    rig.TimeOutUntilFailed();
    int turns = 0;
    ASSERT_TRUE(rig.RunUntil([&] { return ++turns == 50; }));
    EXPECT_TRUE(rig.Status().HasFailed());

    plc.SwitchOn();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Status().ok > 1; }));
    EXPECT_EQ(plc.Requests().back().senderIp, "127.0.0.10");
}

} // namespace
} // namespace tessaro::runner
