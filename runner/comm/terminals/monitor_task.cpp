#include "runner/comm/terminals/monitor_task.h"

#include <algorithm>

namespace tessaro::runner {

TaskMonitorData::TaskMonitorData(std::vector<TaskTarget> parts,
                                 std::shared_ptr<CacheVariateBlock> block,
                                 std::chrono::milliseconds period)
    : m_parts(std::move(parts))
    , m_block(std::move(block))
    , m_period(period)
    , m_elapsed(period)
{
}

// A task that is late stays as late, or constant writing would keep it from ever being overdue.
void TaskMonitorData::MakeDue()
{
    m_elapsed = std::max(m_elapsed, m_period);
}

void TaskMonitorData::ReadBack()
{
    m_readsBack = true;
    MakeDue();
}

void TaskMonitorData::OnRequest(bool aheadOfWrites)
{
    if (IsUnderWay())
        return;
    m_data.clear();
    m_readsBack = m_readsBack && aheadOfWrites;
    m_elapsed = m_readsBack ? m_period : std::chrono::milliseconds{};
}

void TaskMonitorData::OnData(const QByteArray& data)
{
    m_data += data;
    m_nextPart = (m_nextPart + 1) % m_parts.size();
    if (!IsUnderWay())
        m_block->StoreBlockData(m_data);
}

void TaskMonitorData::OnError()
{
    m_nextPart = 0;
}

void TaskMonitorData::OnTimeout()
{
    OnError();
    m_elapsed = {};
}

} // namespace tessaro::runner
