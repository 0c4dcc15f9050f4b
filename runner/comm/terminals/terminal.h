#pragma once

#include "common/model/data_set.h"
#include "runner/comm/devices/io_device.h"
#include "runner/comm/terminals/monitor_task.h"
#include "runner/comm/terminals/quiet_line.h"
#include "runner/comm/terminals/statistics.h"
#include "runner/comm/terminals/write_list.h"

#include <mutex>

namespace tessaro::runner {

/// A device has one listener. On a serial port that is the first terminal; the others never hear a
/// reply, so their writes go out and time out.
enum class HearsReplies : bool { No, Yes };

/// The scheduler of one PLC station. It keeps at most one request outstanding: writes first, then
/// the due reads in turn. After four requests without a reply it stops, and tries to reconnect
/// every ten seconds.
///
/// The user interface adds tasks, the channel's thread ticks, and completion threads bring the
/// replies. One lock serves them all, and nothing blocks while holding it.
class RnTerm {
public:
    /// Without a protocol, the terminal sends nothing. `characterTime` is what a byte takes on the
    /// device's line, none on a socket; the clock tells how long the line has been silent.
    /// `onExchangeEnded` is called on a completion thread, under the terminal's lock, when a reply
    /// ends an exchange: the terminal may then send before the channel's next turn.
    RnTerm(const NodeInfo& info, std::unique_ptr<Protocol> protocol,
           std::shared_ptr<AsyIODevice> device, HearsReplies hearsReplies,
           std::chrono::microseconds characterTime, const TurnClock& clock,
           std::function<void()> onExchangeEnded);

    int GetId() const { return m_id; }
    TerminalStatus GetStatus() const;

    /// From when the terminal could send, if it waits for nothing but its line to fall quiet.
    std::optional<TurnClock::Clock::time_point> QuietFrom() const;

    /// The task stays the terminal's. Null for a range that the protocol cannot read.
    TaskMonitorData* AddMonitorTask(const DataBlock& range);
    void RemoveMonitorTask(const TaskMonitorData& task);
    void ReadBack(TaskMonitorData& task);

    /// The value is sent up to three times, or not at all when the protocol cannot carry it.
    void AddWriteTask(const PlcAddress& address, const DataValue& value);
    bool HasWritesLeft() const;

    void Tick(std::chrono::milliseconds elapsed);

private:
    struct Exchange {
        TaskTarget target;
        bool isWrite = false;
        TaskMonitorData* reader = nullptr; ///< null as well once the task has been removed
        std::chrono::milliseconds busy{};
        QByteArray received;
        std::vector<QByteArray> early; ///< whole frames that came too soon to answer it
    };

    struct TaskReconnect {
        std::chrono::milliseconds elapsed{};
        std::future<bool> attempt;
    };

    void TickReconnect(std::chrono::milliseconds elapsed);
    void TerminalTimeout();

    void StartNextExchange();
    bool HasWriteTask();
    TaskMonitorData* NextMonitorTask(bool (TaskMonitorData::*isReady)() const);
    void StartRead(TaskMonitorData& task, bool aheadOfWrites);
    void StartWrite();
    void Send(const QByteArray& frame, Exchange exchange);

    void TerminalReceive();
    bool AnswersTheRequest(const QByteArray& frame);
    void Finish(const Reply& reply);

    const int m_id;
    const int m_station;
    const std::unique_ptr<Protocol> m_protocol;
    const std::shared_ptr<AsyIODevice> m_device;
    const HearsReplies m_hearsReplies;
    const std::function<void()> m_onExchangeEnded;

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<TaskMonitorData>> m_monitorTasks;
    std::size_t m_nextMonitorTask = 0;
    WriteList m_waitingWrites;
    std::optional<TaskWriteData> m_write; // taken from the list, and not yet acknowledged
    std::optional<Exchange> m_exchange;
    std::optional<TaskReconnect> m_reconnect;
    QuietLine m_quiet;
    TermCommStats m_stats;
    bool m_lastWasRead = false;
    bool m_errorCounted = false; // since the last request
};

} // namespace tessaro::runner
