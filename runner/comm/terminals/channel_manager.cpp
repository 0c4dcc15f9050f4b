#include "runner/comm/terminals/channel_manager.h"

#include "platform/message_box.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

constexpr QStringView kCaption = u"错误提示";

template <typename Item>
Item* FindById(const std::vector<std::unique_ptr<Item>>& items, int id)
{
    const auto found = std::ranges::find(items, id, &Item::GetId);
    return found == items.end() ? nullptr : found->get();
}

} // namespace

// Both kinds of thread call the terminals, so they end before any terminal does.
RnChannelManager::~RnChannelManager()
{
    for (const auto& channel : m_channels)
        channel->StopThread();
    if (m_port)
        m_port->ShutDown();
}

void RnChannelManager::BuildRuntimeChannels(const ChannelInfoManager& channels)
{
    for (const auto& info : channels.GetChannels()) {
        // No address could reach a second channel of the same id.
        if (FindById(m_channels, info->id))
            continue;
        if (!m_port)
            m_port.emplace();

        std::unique_ptr<RnChannel> channel = RnChannel::Open(*info, *m_port);
        if (!channel) {
            ShowError(u"打开通道 {%1} 失败，此通道上的所有终端数据都无法采集！"_s.arg(info->name),
                      kCaption);
            continue;
        }
        for (const auto& node : info->GetTerminals()) {
            if (!channel->OpenNode(*node)) {
                ShowError(u"无法打开{ %1 >>>>> %2 }节点，此节点上的数据无法采集！"_s.arg(
                              info->name, node->name),
                          kCaption);
            }
        }
        m_channels.push_back(std::move(channel));
    }
}

RnTerm* RnChannelManager::FindTerminal(int channelId, int terminalId) const
{
    const RnChannel* channel = FindById(m_channels, channelId);
    return channel ? FindById(channel->GetTerminals(), terminalId) : nullptr;
}

} // namespace tessaro::runner
