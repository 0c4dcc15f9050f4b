#include "runner/comm/terminals/channel.h"

#include "common/base/adapters.h"
#include "runner/comm/devices/serial_line.h"
#include "runner/comm/protocols/protocol_factory.h"

namespace tessaro::runner {
namespace {

constexpr std::chrono::milliseconds kTurn{30};

// FINS numbers a node by the last part of its address.
std::uint8_t LocalNode(const Ethernet_Adapter& adapter)
{
    const QString ip = adapter.ip.isEmpty() ? ListAdapterAddresses().value(0) : adapter.ip;
    return static_cast<std::uint8_t>(ip.section(u'.', -1).toInt());
}

// Each terminal has a socket of its own.
class RnChannelEthernet : public RnChannel {
public:
    RnChannelEthernet(const ChannelInfoEthernet& info, CompletionPort& port)
        : RnChannel(info.id)
        , m_port(port)
        , m_adapter(info.adapter)
        , m_localNode(LocalNode(info.adapter))
    {
    }

    bool OpenNode(const NodeInfo& info) override
    {
        const auto* node = dynamic_cast<const NodeInfoEthernet*>(&info);
        std::shared_ptr<AsyIODevice> device = node ? m_port.OpenSocket(m_adapter, *node) : nullptr;
        if (!device)
            return false;
        // A socket hands a reply over whole, however long it is.
        m_terminals.push_back(std::make_unique<RnTerm>(
            info, CreateEthernetProtocol(info.type, m_localNode), std::move(device),
            HearsReplies::Yes, std::chrono::microseconds::zero(), m_clock,
            [this] { LookAgain(); }));
        return true;
    }

private:
    CompletionPort& m_port;
    Ethernet_Adapter m_adapter;
    std::uint8_t m_localNode;
};

// The terminals share the port, which serves only the first of them in full.
class RnChannelSerialPort : public RnChannel {
public:
    RnChannelSerialPort(int id, std::shared_ptr<AsyIODevice> device,
                        std::chrono::microseconds characterTime)
        : RnChannel(id)
        , m_device(std::move(device))
        , m_characterTime(characterTime)
    {
    }

    bool OpenNode(const NodeInfo& info) override
    {
        m_terminals.push_back(std::make_unique<RnTerm>(
            info, CreateSerialProtocol(info.type), m_device, HearsReplies{m_terminals.empty()},
            m_characterTime, m_clock, [this] { LookAgain(); }));
        return true;
    }

private:
    std::shared_ptr<AsyIODevice> m_device;
    std::chrono::microseconds m_characterTime;
};

} // namespace

std::unique_ptr<RnChannel> RnChannel::Open(const ChannelInfo& info, CompletionPort& port)
{
    if (const auto* ethernet = dynamic_cast<const ChannelInfoEthernet*>(&info))
        return std::make_unique<RnChannelEthernet>(*ethernet, port);
    if (const auto* serial = dynamic_cast<const ChannelInfoSerialPort*>(&info)) {
        // A port that opens has settings that are known.
        if (std::shared_ptr<AsyIODevice> device = port.OpenSerialPort(serial->adapter)) {
            return std::make_unique<RnChannelSerialPort>(info.id, std::move(device),
                                                         CharacterTime(serial->adapter).value());
        }
    }
    return nullptr;
}

RnChannel::RnChannel(int id)
    : m_id(id)
{
}

void RnChannel::Tick(std::chrono::milliseconds elapsed)
{
    m_clock.Pass(elapsed);
    for (const auto& terminal : m_terminals)
        terminal->Tick(elapsed);
}

void RnChannel::StartThread()
{
    m_clock.BecomeSteady();
    m_thread = std::jthread([this](const std::stop_token& stop) { ChannelThreadProc(stop); });
}

void RnChannel::StopThread()
{
    m_thread = {};
}

void RnChannel::LookAgain()
{
    {
        const std::lock_guard lock(m_lookMutex);
        m_looksAgain = true;
    }
    m_look.notify_one();
}

// A terminal whose line falls quiet after the last turn gets a turn of its own then, so that the
// silence after a reply costs no more than it must.
TurnClock::Clock::time_point RnChannel::NextTurn(TurnClock::Clock::time_point beat,
                                                 TurnClock::Clock::time_point lastTurn) const
{
    TurnClock::Clock::time_point next = beat;
    for (const auto& terminal : m_terminals) {
        if (const auto quiet = terminal->QuietFrom(); quiet && *quiet > lastTurn)
            next = std::min(next, *quiet);
    }
    return next;
}

void RnChannel::ChannelThreadProc(const std::stop_token& stop)
{
    using Clock = TurnClock::Clock;

    // The turns keep a beat of 30 ms, which the turns between beats do not move, so that a range
    // is asked for when it is due. What is left of a millisecond counts towards the next turn.
    Clock::time_point counted = Clock::now();
    Clock::time_point beat = counted + kTurn;
    Clock::time_point lastTurn = counted;
    while (!stop.stop_requested()) {
        const Clock::time_point next = NextTurn(beat, lastTurn);
        {
            // The terminals are asked without this lock, so an exchange that ends meanwhile is
            // not missed: it makes the wait end at once.
            std::unique_lock lock(m_lookMutex);
            const bool looksAgain =
                m_look.wait_until(lock, stop, next, [this] { return m_looksAgain; });
            m_looksAgain = false;
            if (looksAgain || stop.stop_requested())
                continue;
        }
        const Clock::time_point now = Clock::now();
        while (beat <= now)
            beat += kTurn;
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(now - counted);
        counted += elapsed;
        lastTurn = now;
        Tick(elapsed);
    }
}

} // namespace tessaro::runner
