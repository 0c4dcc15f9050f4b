#pragma once

#include "runner/comm/terminals/channel.h"
#include "runner/comm/terminals/open_failure.h"

namespace tessaro::runner {

/// The open channels with all their threads. The list does not change while these run.
class RnChannelManager {
public:
    ~RnChannelManager();

    /// Opens what it can, and says what it could not, in the order of the records.
    std::vector<OpenFailure> BuildRuntimeChannels(const ChannelInfoManager& channels);

    const std::vector<std::unique_ptr<RnChannel>>& GetChannels() const { return m_channels; }
    RnTerm* FindTerminal(int channelId, int terminalId) const;

private:
    std::optional<CompletionPort> m_port; // made for the first channel
    std::vector<std::unique_ptr<RnChannel>> m_channels;
};

} // namespace tessaro::runner
