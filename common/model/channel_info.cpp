#include "common/model/channel_info.h"

#include <algorithm>

namespace tessaro {
namespace {

template <typename Record>
using Records = std::vector<std::unique_ptr<Record>>;

template <typename Record>
auto PositionOf(const Records<Record>& records, int id)
{
    return std::find_if(records.begin(), records.end(),
                        [id](const auto& record) { return record->id == id; });
}

template <typename Record>
Record* Find(const Records<Record>& records, int id)
{
    const auto position = PositionOf(records, id);
    return position == records.end() ? nullptr : position->get();
}

template <typename Record>
void Remove(Records<Record>& records, int id)
{
    if (const auto position = PositionOf(records, id); position != records.end())
        records.erase(position);
}

template <typename Record>
int NextId(const Records<Record>& records)
{
    std::uint32_t largest = 0;
    for (const auto& record : records)
        largest = std::max(largest, static_cast<std::uint32_t>(record->id));
    return static_cast<int>(largest + 1);
}

} // namespace

NodeInfo* ChannelInfo::GetTerminalById(int terminalId) const
{
    return Find(m_terminals, terminalId);
}

NodeInfo& ChannelInfo::AddTerminal(std::unique_ptr<NodeInfo> terminal)
{
    return *m_terminals.emplace_back(std::move(terminal));
}

void ChannelInfo::RemoveTerminal(int terminalId)
{
    Remove(m_terminals, terminalId);
}

int ChannelInfo::NextTerminalId() const
{
    return NextId(m_terminals);
}

ChannelInfo* ChannelInfoManager::FindChannel(int channelId) const
{
    return Find(m_channels, channelId);
}

NodeInfo* ChannelInfoManager::FindNodeInfo(int channelId, int terminalId) const
{
    const ChannelInfo* channel = FindChannel(channelId);
    return channel ? channel->GetTerminalById(terminalId) : nullptr;
}

ChannelInfo& ChannelInfoManager::AddChannel(std::unique_ptr<ChannelInfo> channel)
{
    return *m_channels.emplace_back(std::move(channel));
}

void ChannelInfoManager::RemoveChannel(int channelId)
{
    Remove(m_channels, channelId);
}

int ChannelInfoManager::NextChannelId() const
{
    return NextId(m_channels);
}

ChannelInfoManager& GetChannelInfoManager()
{
    static ChannelInfoManager manager;
    return manager;
}

std::optional<int> BaudFlagToRate(BaudFlag flag)
{
    switch (flag) {
    case BaudFlag::Baud1200:
        return 1200;
    case BaudFlag::Baud2400:
        return 2400;
    case BaudFlag::Baud4800:
        return 4800;
    case BaudFlag::Baud9600:
        return 9600;
    case BaudFlag::Baud19200:
        return 19200;
    case BaudFlag::Baud38400:
        return 38400;
    case BaudFlag::Baud115200:
        return 115200;
    }
    return std::nullopt;
}

QString ChannelKindName(ChannelKind kind)
{
    switch (kind) {
    case ChannelKind::Ethernet:
        return u"以太网"_s;
    case ChannelKind::SerialPort:
        return u"串口"_s;
    }
    return u"未知"_s;
}

} // namespace tessaro
