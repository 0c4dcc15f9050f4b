#pragma once

#include "common/model/data_set.h"
#include "runner/comm/terminals/open_failure.h"
#include "runner/comm/terminals/terminal_status.h"
#include "runner/comm/variables/cache_variate.h"
#include "runner/comm/variables/data_value.h"
#include "runner/comm/variables/monitor_scope.h"

#include <chrono>
#include <memory>
#include <vector>

namespace tessaro::runner {

class InternalMemory;
class RnChannelManager;
class SystemVariableStore;
class TaskMonitorDataManager;

/// Every value that Runner reads or writes: those of the PLCs, the internal memory and the system
/// variables. Call it from one thread; only opening the channels and AwaitWrites wait for the
/// network.
class Communication {
public:
    Communication();
    ~Communication();

    /// Opens the channels and their terminals, and returns those that it could not open, which are
    /// left out for good. The records are not needed afterwards. Close earlier ones first.
    [[nodiscard]] std::vector<OpenFailure> BuildRuntimeChannels(const ChannelInfoManager& channels);

    /// Gives each channel its thread. Nothing is sent before this.
    void StartChannelThreads();

    /// One turn of every channel, for a caller that keeps the time in place of the threads.
    void TickChannels(std::chrono::milliseconds elapsed);

    /// Stops all threads, closes the channels and forgets what was monitored. The internal memory
    /// and the system variables stay, and channels can be built again.
    void CloseChannels();

    /// Polls the blocks whose terminal is open, each at once and then with its period.
    void AddMonitorTasks(const DataSet& dataSet, MonitorScope scope);

    /// Ends the polling of a scope. Its variables stay safe to read and keep their last values.
    void RemoveMonitorTasks(MonitorScope scope);

    /// Null for a PLC address that the scope does not monitor, and for an unknown system variable.
    /// A variable must not be read once this object is gone.
    std::unique_ptr<CacheVariate> CreateVariable(const PlcAddress& address, BitAccess bitAccess,
                                                 MonitorScope scope) const;

    /// Writes the internal memory at once. A PLC write is queued, and the page's block that holds
    /// the address is read back after it. What cannot be written is dropped silently.
    void WriteVariable(const PlcAddress& address, const DataValue& value);

    /// Blocks until the PLCs have taken all that was written, or the time is up.
    void AwaitWrites(std::chrono::milliseconds patience) const;

    /// To be called every 100 ms.
    void TickSystemVariables();

    /// Every open terminal, in the project's order.
    std::vector<TerminalStatus> GetTerminalStatuses() const;

private:
    std::unique_ptr<InternalMemory> m_memory;
    std::unique_ptr<SystemVariableStore> m_systemVariables;
    std::unique_ptr<RnChannelManager> m_channels;
    std::unique_ptr<TaskMonitorDataManager> m_monitors;
};

/// Runner's own.
Communication& GetCommunication();

} // namespace tessaro::runner
