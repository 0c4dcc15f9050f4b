#include "runner/comm/terminals/write_list.h"

namespace tessaro::runner {

void WriteList::Add(TaskWriteData write)
{
    std::vector<Writes::iterator>& waiting = m_waitingAt[PlaceOf(write.target)];
    const auto repeatsNewest = [&] {
        return !waiting.empty() && waiting.back()->value == write.value;
    };

    const std::size_t most = write.value.IsBit() ? 3 : 2;
    if (waiting.size() >= most && !repeatsNewest()) {
        m_writes.erase(waiting.back());
        waiting.pop_back();
    }
    if (!repeatsNewest())
        waiting.push_back(m_writes.insert(m_writes.end(), std::move(write)));
}

std::optional<TaskWriteData> WriteList::TakeOldest()
{
    if (m_writes.empty())
        return std::nullopt;

    const auto place = m_waitingAt.find(PlaceOf(m_writes.front().target));
    place->second.erase(place->second.begin());
    if (place->second.empty())
        m_waitingAt.erase(place);

    TaskWriteData oldest = std::move(m_writes.front());
    m_writes.pop_front();
    return oldest;
}

WriteList::Place WriteList::PlaceOf(const TaskTarget& target)
{
    return {target.area, target.start, target.bit};
}

} // namespace tessaro::runner
