#pragma once

#include "runner/comm/protocols/protocol.h"

#include <chrono>

namespace tessaro::runner {

/// Reads one range into its block, at once and then every period. A range that takes several
/// requests is stored when the last is answered. Its terminal's lock guards all but the block.
class TaskMonitorData {
public:
    TaskMonitorData(std::vector<TaskTarget> parts, std::shared_ptr<CacheVariateBlock> block,
                    std::chrono::milliseconds period);

    std::shared_ptr<const CacheVariateBlock> GetBlock() const { return m_block; }

    void Elapse(std::chrono::milliseconds elapsed) { m_elapsed += elapsed; }
    void MakeDue();

    /// A write to the range has been queued: it is due, and stays so until it is read after that.
    void ReadBack();

    bool IsDue() const { return IsUnderWay() || m_elapsed >= m_period; }

    /// A whole period late, or half read.
    bool IsOverdue() const { return IsUnderWay() || m_elapsed >= 2 * m_period; }

    const TaskTarget& GetNextPart() const { return m_parts[m_nextPart]; }

    /// The next part is being asked for. The period counts from the first.
    void OnRequest(bool aheadOfWrites);
    void OnData(const QByteArray& data);

    /// Forgets the parts read so far.
    void OnError();

    /// The same, and waits a whole period from now.
    void OnTimeout();

private:
    bool IsUnderWay() const { return m_nextPart != 0; }

    const std::vector<TaskTarget> m_parts;
    const std::shared_ptr<CacheVariateBlock> m_block;
    const std::chrono::milliseconds m_period;
    std::chrono::milliseconds m_elapsed;
    std::size_t m_nextPart = 0;
    QByteArray m_data;
    bool m_readsBack = false;
};

} // namespace tessaro::runner
