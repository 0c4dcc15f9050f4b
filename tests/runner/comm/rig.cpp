#include "tests/runner/comm/rig.h"

#include "tests/support/peers/pymodbus_server.h"
#include "tests/support/peers/stand_in_plc.h"

namespace tessaro::runner {

using std::chrono::milliseconds;

QString Link::Area::Range(int offset, int count) const
{
    return u"%1[%2~%3]"_s.arg(name).arg(first + offset).arg(first + offset + count - 1);
}

std::unique_ptr<Peer> Link::StartPeer() const
{
    if (type == PlcType::Delta)
        return std::make_unique<PymodbusServer>();
    if (type == PlcType::Modbus || type == PlcType::Xinje)
        return std::make_unique<ModbusServer>(wire);
    return std::make_unique<StandInPlc>(type, wire);
}

std::vector<Link> AllLinks()
{
    using enum PlcType;
    using Area = Link::Area;
    const Area registers{'R', 40101, kRegisters, 100};
    const Area coils{'C', 2, kCoils, 1};
    const Area r{'R', 100, 'R', 100};
    const Area d{'D', 100, 'D', 100};
    const Area m{'M', 1, 'M', 1};
    const Area s{'S', 1, 'S', 1};
    return {
        {"ModbusTcp", Modbus, Wire::Tcp, registers, coils},
        {"ModbusRtu", Modbus, Wire::Serial, registers, coils},
        {"Xinje", Xinje, Wire::Serial, {'D', 100, kRegisters, 100}, Area{'S', 1, kCoils, 0x5001}},
        {"Delta", Delta, Wire::Serial, {'D', 100, kRegisters, 0x1064}, Area{'M', 1, kCoils, 0x801}},
        {"FatekSerial", Fatek, Wire::Serial, r, m},
        {"FatekTcp", Fatek, Wire::Tcp, d, s},
        {"FatekUdp", Fatek, Wire::Udp, r, m},
        {"Fx", FxSerial, Wire::Serial, d, s},
        {"Fins", OmronCj, Wire::Udp, d, std::nullopt},
    };
}

std::string LinkName(const testing::TestParamInfo<Link>& info)
{
    return info.param.name;
}

void PrintTo(const Link& link, std::ostream* out)
{
    *out << link.name;
}

void PrintTo(const TerminalStatus& status, std::ostream* out)
{
    *out << status.channel << '.' << status.terminal << ": " << status.ok << " ok, "
         << status.timeouts << " timeouts, " << status.protocolErrors << " errors, "
         << status.unanswered << " unanswered";
}

Rig::Rig(Peer& plc, PlcType type, const std::function<void(ChannelInfo&)>& adjust)
    : peer(plc)
{
    ChannelInfoManager channels;
    ChannelInfo& channel = peer.AddChannelTo(channels, type);
    if (adjust)
        adjust(channel);
    EXPECT_THAT(comm.BuildRuntimeChannels(channels), testing::IsEmpty());
}

void Rig::Monitor(const QString& range, milliseconds period, MonitorScope scope)
{
    DataBlock block = ParseDataBlockRange(QString("1.1." + range)).value();
    block.elapse = static_cast<std::uint16_t>(period.count());
    comm.AddMonitorTasks({block}, scope);
}

std::unique_ptr<CacheVariate> Rig::Variable(const QString& address, BitAccess bitAccess,
                                            MonitorScope scope) const
{
    return comm.CreateVariable(ParseAddress(QString("1.1." + address)).value(), bitAccess, scope);
}

void Rig::Write(const QString& address, const DataValue& value)
{
    comm.WriteVariable(ParseAddress(QString("1.1." + address)).value(), value);
}

PeerRequest Rig::Request(milliseconds elapsed)
{
    const int before = peer.RequestCount();
    comm.TickChannels(elapsed);
    if (!WaitUntil([&] { return peer.RequestCount() > before; }))
        throw std::runtime_error("The turn sent no request");
    return peer.Requests()[before];
}

PeerRequest Rig::Exchange(milliseconds elapsed)
{
    const int before = peer.RequestCount();
    for (int turn = 0; IsQuietFor(turn == 0 ? elapsed : 30ms); ++turn) {
        if (turn == 100)
            throw std::runtime_error("No turn sent a request");
    }
    if (!WaitUntil([&] { return peer.RequestCount() > before; }))
        throw std::runtime_error("The request did not arrive");
    const PeerRequest request = peer.Requests()[before];
    AwaitVerdict();
    return request;
}

void Rig::AwaitVerdict() const
{
    if (!WaitUntil([&] { return Status().unanswered == 0; }))
        throw std::runtime_error("No reply was judged");
}

bool Rig::IsQuietFor(milliseconds elapsed)
{
    const TerminalStatus before = Status();
    comm.TickChannels(elapsed);
    return Status() == before;
}

bool Rig::RunUntil(const std::function<bool()>& condition)
{
    return WaitUntil([&] {
        if (const TerminalStatus status = Status(); status.unanswered == 0 || status.HasFailed())
            comm.TickChannels(500ms);
        return condition();
    });
}

void Rig::TimeOutUntilFailed()
{
    for (int turn = 0; turn < 10 && !Status().HasFailed(); ++turn)
        comm.TickChannels(2s);
    comm.TickChannels(2s);
    EXPECT_TRUE(Status().HasFailed());
}

} // namespace tessaro::runner
