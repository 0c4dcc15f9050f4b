#include "runner/comm/terminals/channel_manager.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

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

std::vector<OpenFailure> RnChannelManager::BuildRuntimeChannels(const ChannelInfoManager& channels)
{
    std::vector<OpenFailure> failures;
    for (const auto& info : channels.GetChannels()) {
        // No address could reach a second channel of the same id.
        if (FindById(m_channels, info->id))
            continue;
        if (!m_port)
            m_port.emplace();

        std::unique_ptr<RnChannel> channel = RnChannel::Open(*info, *m_port);
        if (!channel) {
            failures.push_back({info->name});
            continue;
        }
        for (const auto& node : info->GetTerminals()) {
            if (!channel->OpenNode(*node))
                failures.push_back({info->name, node->name});
        }
        m_channels.push_back(std::move(channel));
    }
    return failures;
}

RnTerm* RnChannelManager::FindTerminal(int channelId, int terminalId) const
{
    const RnChannel* channel = FindById(m_channels, channelId);
    return channel ? FindById(channel->GetTerminals(), terminalId) : nullptr;
}

} // namespace tessaro::runner
