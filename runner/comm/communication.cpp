#include "runner/comm/communication.h"

#include "runner/comm/terminals/monitor_table.h"
#include "runner/comm/variables/internal_memory.h"
#include "runner/comm/variables/system_variables.h"

namespace tessaro::runner {

Communication::Communication()
    : m_memory(std::make_unique<InternalMemory>())
    , m_systemVariables(std::make_unique<SystemVariableStore>())
    , m_channels(std::make_unique<RnChannelManager>())
    , m_monitors(std::make_unique<TaskMonitorDataManager>())
{
}

Communication::~Communication() = default;

std::vector<OpenFailure> Communication::BuildRuntimeChannels(const ChannelInfoManager& channels)
{
    CloseChannels();
    return m_channels->BuildRuntimeChannels(channels);
}

void Communication::StartChannelThreads()
{
    for (const auto& channel : m_channels->GetChannels())
        channel->StartThread();
}

void Communication::TickChannels(std::chrono::milliseconds elapsed)
{
    for (const auto& channel : m_channels->GetChannels())
        channel->Tick(elapsed);
}

void Communication::CloseChannels()
{
    m_monitors = std::make_unique<TaskMonitorDataManager>();
    m_channels = std::make_unique<RnChannelManager>();
}

void Communication::AddMonitorTasks(const DataSet& dataSet, MonitorScope scope)
{
    m_monitors->AddMonitorTasks(dataSet, scope, *m_channels);
}

void Communication::RemoveMonitorTasks(MonitorScope scope)
{
    m_monitors->RemoveMonitorTasks(scope);
}

std::unique_ptr<CacheVariate> Communication::CreateVariable(const PlcAddress& address,
                                                            BitAccess bitAccess,
                                                            MonitorScope scope) const
{
    if (address.IsLocal()) {
        return address.address == PlcAddress::kNone
            ? m_systemVariables->CreateSystemVariable(address.area)
            : m_memory->CreateVariable(address, bitAccess);
    }
    const MonitorGroup* group = m_monitors->FindCoveringMonitorGroup(address, scope);
    if (!group)
        return nullptr;
    return CreateCacheVariateRef(group->task->GetBlock(), address.address - group->range.start,
                                 address.bit, bitAccess);
}

void Communication::WriteVariable(const PlcAddress& address, const DataValue& value)
{
    if (address.IsLocal()) {
        m_memory->Write(address, value);
        return;
    }
    RnTerm* terminal = m_channels->FindTerminal(address.channel, address.terminal);
    if (!terminal)
        return;
    terminal->AddWriteTask(address, value);
    if (const auto* group = m_monitors->FindCoveringMonitorGroup(address, MonitorScope::Page))
        terminal->ReadBack(*group->task);
}

void Communication::AwaitWrites(std::chrono::milliseconds patience) const
{
    constexpr std::chrono::milliseconds kGlance{5};

    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (const auto& channel : m_channels->GetChannels()) {
        for (const auto& terminal : channel->GetTerminals()) {
            while (terminal->HasWritesLeft() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(kGlance);
        }
    }
}

void Communication::TickSystemVariables()
{
    m_systemVariables->Tick(QDateTime::currentDateTime());
}

std::vector<TerminalStatus> Communication::GetTerminalStatuses() const
{
    std::vector<TerminalStatus> statuses;
    for (const auto& channel : m_channels->GetChannels()) {
        for (const auto& terminal : channel->GetTerminals()) {
            statuses.push_back(terminal->GetStatus());
            statuses.back().channel = channel->GetId();
        }
    }
    return statuses;
}

Communication& GetCommunication()
{
    static Communication communication;
    return communication;
}

} // namespace tessaro::runner
