#pragma once

#include "runner/comm/terminals/channel_manager.h"
#include "runner/comm/variables/monitor_scope.h"

namespace tessaro::runner {

/// A polled range, and who polls it.
struct MonitorGroup {
    DataBlock range;
    MonitorScope scope;
    RnTerm* terminal;
    TaskMonitorData* task;
};

/// Which task serves which range. Only the user interface's thread uses it, and it must not outlive
/// the terminals.
class TaskMonitorDataManager {
public:
    void AddMonitorTasks(const DataSet& dataSet, MonitorScope scope,
                         const RnChannelManager& channels);
    void RemoveMonitorTasks(MonitorScope scope);

    /// The scope's first range that holds the address.
    const MonitorGroup* FindCoveringMonitorGroup(const PlcAddress& address,
                                                 MonitorScope scope) const;

private:
    std::vector<MonitorGroup> m_groups;
};

} // namespace tessaro::runner
