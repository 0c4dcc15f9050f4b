#include "editor/dialogs/settings/channel_parm_helper.h"

#include "editor/controls/refusal.h"
#include "editor/dialogs/settings/adapter_dialogs.h"
#include "editor/dialogs/settings/termination_dialogs.h"

namespace tessaro::editor {
namespace {

template <typename Channel, typename Terminal>
class ChannelInfoParmHelper_ : public ChannelInfoParmHelper {
public:
    QString DescribeChannel(const ChannelInfo& channel) const override
    {
        return Describe(static_cast<const Channel&>(channel).adapter);
    }

    QString DescribeTerminal(const NodeInfo& terminal) const override
    {
        return Describe(static_cast<const Terminal&>(terminal));
    }

    std::unique_ptr<ChannelInfo> NewChannel(int id) const override
    {
        auto channel = std::make_unique<Channel>();
        channel->id = id;
        return EditAdapter(*channel) ? std::move(channel) : nullptr;
    }

    bool EditChannel(ChannelInfo& channel) const override
    {
        return EditAdapter(static_cast<Channel&>(channel));
    }

    const NodeInfo* NewTerminal(ChannelInfo& channel) const override
    {
        auto terminal = std::make_unique<Terminal>();
        terminal->id = channel.NextTerminalId();
        if (!EditTermination(*terminal, TerminalAge::New))
            return nullptr;
        return &channel.AddTerminal(std::move(terminal));
    }

    bool EditTerminal(NodeInfo& terminal) const override
    {
        return EditTermination(static_cast<Terminal&>(terminal), TerminalAge::Existing);
    }
};

using ChannelInfoParmHelper_Ethernet =
    ChannelInfoParmHelper_<ChannelInfoEthernet, NodeInfoEthernet>;

class ChannelInfoParmHelper_SerialPort
    : public ChannelInfoParmHelper_<ChannelInfoSerialPort, NodeSerialPort> {
public:
    const NodeInfo* NewTerminal(ChannelInfo& channel) const override
    {
        if (channel.GetTerminals().empty())
            return ChannelInfoParmHelper_::NewTerminal(channel);
        RefuseWithError(u"暂时只支持RS232点对点连接，一个通道只支持一个终端。");
        return nullptr;
    }
};

} // namespace

const ChannelInfoParmHelper& GetChannelInfoParmHelper(ChannelKind kind)
{
    static const ChannelInfoParmHelper_Ethernet ethernet;
    static const ChannelInfoParmHelper_SerialPort serialPort;
    if (kind == ChannelKind::Ethernet)
        return ethernet;
    return serialPort;
}

} // namespace tessaro::editor
