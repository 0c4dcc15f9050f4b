#pragma once

#include "common/model/plc_type.h"
#include "platform/strings.h"

#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// A terminal: one PLC station on a channel.
struct NodeInfo {
    virtual ~NodeInfo() = default;

    QString name;
    int id = 0; ///< unique within its channel
    PlcType type = PlcType::Fatek;
    std::uint16_t station = 1;
};

struct NodeInfoEthernet : NodeInfo {
    QString ip = u"255.255.255.255"_s;
    std::uint32_t port = 0;
    IpProtocol protocol = IpProtocol::Tcp;
};

struct NodeSerialPort : NodeInfo {};

/// A way to reach terminals. Addresses and data blocks refer to both by id alone.
class ChannelInfo {
public:
    virtual ~ChannelInfo() = default;

    virtual ChannelKind GetKind() const = 0;

    /// In the order added; of the class that goes with the channel's kind.
    const std::vector<std::unique_ptr<NodeInfo>>& GetTerminals() const { return m_terminals; }
    NodeInfo* GetTerminalById(int terminalId) const;
    NodeInfo& AddTerminal(std::unique_ptr<NodeInfo> terminal);
    void RemoveTerminal(int terminalId);

    /// One more than the largest id in use.
    int NextTerminalId() const;

    QString name;
    int id = 0;

private:
    std::vector<std::unique_ptr<NodeInfo>> m_terminals;
};

template <typename Adapter, ChannelKind Kind>
struct ChannelInfo_ : ChannelInfo {
    ChannelKind GetKind() const override { return Kind; }

    Adapter adapter;
};

struct Ethernet_Adapter {
    QString ip; ///< empty for the system's default adapter
};

// The project file stores the line settings as these flags, not as numbers.
enum class BaudFlag : std::uint32_t {
    Baud1200 = 0x40,
    Baud2400 = 0x100,
    Baud4800 = 0x200,
    Baud9600 = 0x800,
    Baud19200 = 0x2000,
    Baud38400 = 0x4000,
    Baud115200 = 0x20000,
};
enum class ParityFlag : std::uint32_t {
    None = 0x100,
    Odd = 0x200,
    Even = 0x400,
    Mark = 0x800,
    Space = 0x1000,
};
enum class DataBitsFlag : std::uint32_t { Five = 1, Six = 2, Seven = 4, Eight = 8 };
enum class StopBitsFlag : std::uint32_t { One = 1, OneAndAHalf = 2, Two = 4 };

struct SerialPort_Adapter {
    int port = 1; ///< 1 is COM1
    BaudFlag baud = BaudFlag::Baud9600;
    ParityFlag parity = ParityFlag::Even;
    DataBitsFlag dataBits = DataBitsFlag::Seven;
    StopBitsFlag stopBits = StopBitsFlag::One;

    bool operator==(const SerialPort_Adapter&) const = default;
};

using ChannelInfoEthernet = ChannelInfo_<Ethernet_Adapter, ChannelKind::Ethernet>;
using ChannelInfoSerialPort = ChannelInfo_<SerialPort_Adapter, ChannelKind::SerialPort>;

/// The channels of a project, in the order added. Ids are not checked; look-ups find the first.
class ChannelInfoManager {
public:
    const std::vector<std::unique_ptr<ChannelInfo>>& GetChannels() const { return m_channels; }
    ChannelInfo* FindChannel(int channelId) const;
    NodeInfo* FindNodeInfo(int channelId, int terminalId) const;
    ChannelInfo& AddChannel(std::unique_ptr<ChannelInfo> channel);
    void RemoveChannel(int channelId);

    /// One more than the largest id in use.
    int NextChannelId() const;

private:
    std::vector<std::unique_ptr<ChannelInfo>> m_channels;
};

/// The channels of the open project.
ChannelInfoManager& GetChannelInfoManager();

std::optional<int> BaudFlagToRate(BaudFlag flag);
QString ChannelKindName(ChannelKind kind);

} // namespace tessaro
