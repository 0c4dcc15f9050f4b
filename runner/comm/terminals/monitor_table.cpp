#include "runner/comm/terminals/monitor_table.h"

#include <algorithm>

namespace tessaro::runner {

void TaskMonitorDataManager::AddMonitorTasks(const DataSet& dataSet, MonitorScope scope,
                                             const RnChannelManager& channels)
{
    for (const DataBlock& range : dataSet) {
        RnTerm* terminal = channels.FindTerminal(range.channel, range.terminal);
        if (TaskMonitorData* task = terminal ? terminal->AddMonitorTask(range) : nullptr)
            m_groups.push_back({range, scope, terminal, task});
    }
}

void TaskMonitorDataManager::RemoveMonitorTasks(MonitorScope scope)
{
    const auto inScope = [scope](const MonitorGroup& group) { return group.scope == scope; };
    for (const MonitorGroup& group : m_groups) {
        if (inScope(group))
            group.terminal->RemoveMonitorTask(*group.task);
    }
    std::erase_if(m_groups, inScope);
}

const MonitorGroup* TaskMonitorDataManager::FindCoveringMonitorGroup(const PlcAddress& address,
                                                                     MonitorScope scope) const
{
    const auto found = std::ranges::find_if(m_groups, [&](const MonitorGroup& group) {
        return group.scope == scope && group.range.Contains(address);
    });
    return found == m_groups.end() ? nullptr : &*found;
}

} // namespace tessaro::runner
