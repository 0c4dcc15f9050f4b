#pragma once

#include "common/model/channel_info.h"

namespace tessaro::editor {

/// What the channel dialog does differently for each kind of channel. Channels and terminals that
/// are passed in must be of the helper's kind.
class ChannelInfoParmHelper {
public:
    virtual ~ChannelInfoParmHelper() = default;

    virtual QString DescribeChannel(const ChannelInfo& channel) const = 0;
    virtual QString DescribeTerminal(const NodeInfo& terminal) const = 0;

    // These four ask the user, and give null or false when nothing came of it.
    virtual std::unique_ptr<ChannelInfo> NewChannel(int id) const = 0;
    virtual bool EditChannel(ChannelInfo& channel) const = 0;
    virtual const NodeInfo* NewTerminal(ChannelInfo& channel) const = 0;
    virtual bool EditTerminal(NodeInfo& terminal) const = 0;
};

const ChannelInfoParmHelper& GetChannelInfoParmHelper(ChannelKind kind);

} // namespace tessaro::editor
