#pragma once

#include "runner/comm/protocols/protocol.h"

#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace tessaro::runner {

struct TaskWriteData {
    TaskTarget target;
    DataValue value;
    int sends = 0;
};

/// The writes that wait for a terminal, oldest first.
///
/// A ladder coil writes on every scan, faster than a line can follow, so the list is bounded for
/// each address and bit: a value equal to the newest one waiting there is not queued again, and of
/// two that wait the newer gives way to a third. Only a bit may keep three, when the middle one is
/// a press that would otherwise never be seen. The last value written always remains.
class WriteList {
public:
    void Add(TaskWriteData write);
    std::optional<TaskWriteData> TakeOldest();
    bool IsEmpty() const { return m_writes.empty(); }

private:
    using Place = std::tuple<QString, int, int>;
    using Writes = std::list<TaskWriteData>;

    static Place PlaceOf(const TaskTarget& target);

    Writes m_writes;
    std::map<Place, std::vector<Writes::iterator>> m_waitingAt;
};

} // namespace tessaro::runner
