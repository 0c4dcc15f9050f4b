#include "common/storage/channel_xml.h"

#include "common/base/numbers.h"
#include "common/base/split.h"
#include "common/base/xml_writer.h"

namespace tessaro {
namespace {

constexpr QStringView kChannelTag = u"Channel";
constexpr QStringView kTerminalTag = u"Termination";
constexpr QStringView kId = u"id";
constexpr QStringView kType = u"type";
constexpr QStringView kName = u"name";
constexpr QStringView kIp = u"ip";
constexpr QStringView kSerialPort = u"serial_port";
constexpr QStringView kStation = u"station";
constexpr QStringView kSocketPort = u"socket_port";
constexpr QStringView kIpProtocol = u"ip_proto";

QString FormatId(int id)
{
    return QString::number(static_cast<std::uint32_t>(id));
}

template <typename Enum>
QString FormatCode(Enum code)
{
    return QString::number(static_cast<int>(code));
}

QString FormatSerialPort(const SerialPort_Adapter& line)
{
    return QStringList{QString::number(line.port), FormatCode(line.baud), FormatCode(line.parity),
                       FormatCode(line.dataBits), FormatCode(line.stopBits)}
        .join(u',');
}

// The defaults unless all five settings are there.
SerialPort_Adapter ParseSerialPort(const QString& text)
{
    const QStringList parts = SplitByComma(text);
    if (parts.size() < 5)
        return {};
    return {LeadingNumber(parts[0]), LeadingNumber<BaudFlag>(parts[1]),
            LeadingNumber<ParityFlag>(parts[2]), LeadingNumber<DataBitsFlag>(parts[3]),
            LeadingNumber<StopBitsFlag>(parts[4])};
}

std::pair<QStringView, QString> AdapterAttribute(const ChannelInfo& channel)
{
    if (channel.GetKind() == ChannelKind::Ethernet)
        return {kIp, static_cast<const ChannelInfoEthernet&>(channel).adapter.ip};
    return {kSerialPort,
            FormatSerialPort(static_cast<const ChannelInfoSerialPort&>(channel).adapter)};
}

void WriteTerminal(QString& file, const NodeInfo& terminal)
{
    const auto* ethernet = dynamic_cast<const NodeInfoEthernet*>(&terminal);
    file += FormatElementWithAttributes(
        kTerminalTag,
        {{kType, FormatCode(terminal.type)}, {kId, FormatId(terminal.id)}, {kName, terminal.name}});
    if (ethernet)
        file += FormatTextElement(kIp, ethernet->ip);
    file += FormatUIntElement(kStation, terminal.station);
    if (ethernet) {
        file += FormatUIntElement(kSocketPort, ethernet->port);
        file += FormatUIntElement(kIpProtocol, static_cast<std::uint32_t>(ethernet->protocol));
    }
    file += FormatEndTag(kTerminalTag);
}

void ReadSetting(const XmlElement& setting, NodeInfo& terminal)
{
    if (setting.name == kStation)
        terminal.station = LeadingNumber<std::uint16_t>(setting.text);
}

void ReadSetting(const XmlElement& setting, NodeInfoEthernet& terminal)
{
    if (setting.name == kIp)
        terminal.ip = setting.text;
    else if (setting.name == kSocketPort)
        terminal.port = LeadingNumber<std::uint32_t>(setting.text);
    else if (setting.name == kIpProtocol)
        terminal.protocol = LeadingNumber<IpProtocol>(setting.text);
    else
        ReadSetting(setting, static_cast<NodeInfo&>(terminal));
}

template <typename Channel, typename Terminal>
std::unique_ptr<ChannelInfo> ReadChannel(const XmlElement& element,
                                         const decltype(Channel::adapter)& adapter)
{
    auto channel = std::make_unique<Channel>();
    channel->id = LeadingNumber(element.Attribute(kId));
    channel->name = element.Attribute(kName);
    channel->adapter = adapter;
    for (const XmlElement& child : element.children) {
        if (child.name != kTerminalTag)
            continue;
        auto terminal = std::make_unique<Terminal>();
        terminal->type = LeadingNumber<PlcType>(child.Attribute(kType));
        terminal->id = LeadingNumber(child.Attribute(kId));
        terminal->name = child.Attribute(kName);
        for (const XmlElement& setting : child.children)
            ReadSetting(setting, *terminal);
        channel->AddTerminal(std::move(terminal));
    }
    return channel;
}

} // namespace

void WriteChannels(QString& file, const ChannelInfoManager& channels)
{
    for (const auto& channel : channels.GetChannels()) {
        file += FormatElementWithAttributes(kChannelTag,
                                            {{kId, FormatId(channel->id)},
                                             {kType, FormatCode(channel->GetKind())},
                                             {kName, channel->name},
                                             AdapterAttribute(*channel)});
        file += kXmlLineEnd;
        for (const auto& terminal : channel->GetTerminals())
            WriteTerminal(file, *terminal);
        file += FormatEndTag(kChannelTag);
    }
}

void ReadChannels(const XmlElement& section, ChannelInfoManager& channels)
{
    for (const XmlElement& element : section.children) {
        if (element.name != kChannelTag)
            continue;
        const auto kind = LeadingNumber<ChannelKind>(element.Attribute(kType));
        if (kind == ChannelKind::Ethernet) {
            channels.AddChannel(ReadChannel<ChannelInfoEthernet, NodeInfoEthernet>(
                element, {element.Attribute(kIp)}));
        } else if (kind == ChannelKind::SerialPort) {
            channels.AddChannel(ReadChannel<ChannelInfoSerialPort, NodeSerialPort>(
                element, ParseSerialPort(element.Attribute(kSerialPort))));
        }
    }
}

} // namespace tessaro
