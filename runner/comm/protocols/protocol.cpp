#include "runner/comm/protocols/protocol.h"

#include <algorithm>

namespace tessaro::runner {
namespace {

constexpr int kLastStation = 0xFF;

} // namespace

int WriteCount(const DataValue& value)
{
    if (value.IsText())
        return (value.length + 1) / 2;
    return value.IsDoubleWord() ? 2 : 1;
}

Protocol::Protocol(PlcType type, const Traits& traits)
    : m_family(CreateTerminationHelper(type).value())
    , m_traits(traits)
{
}

std::vector<TaskTarget> Protocol::SplitRead(const TaskTarget& range) const
{
    if (!CanAddress(range))
        return {};
    const int most = IsBitArea(range) ? m_traits.mostBitsRead : m_traits.mostWordsRead;
    if (range.count <= most)
        return {range};
    if (!m_traits.splitsLongReads)
        return {};

    // Cuts fall between whole bytes of bits, and between the double words of an evenly laid range.
    const int step = most - most % (IsBitArea(range) ? 8 : 2);
    std::vector<TaskTarget> parts;
    for (int done = 0; done < range.count; done += step) {
        parts.push_back(
            {range.station, range.area, range.start + done, std::min(step, range.count - done)});
    }
    return parts;
}

bool Protocol::CanWrite(const TaskTarget& target, const DataValue& value) const
{
    if (!CanAddress(target) || !Intersects(m_family.AreaTypeMask(target.area), value.type))
        return false;
    if (value.IsBit())
        return IsBitArea(target) || (target.bit >= 0 && target.bit < 16);
    return (value.IsWord() || value.IsDoubleWord() || value.IsText())
        && target.count <= m_traits.mostWordsWritten;
}

std::shared_ptr<CacheVariateBlock> Protocol::NewBlock(const TaskTarget& range) const
{
    return std::make_shared<CacheVariateBlock>(DataSize(range), ByteOrder::HighFirst);
}

int Protocol::DataSize(const TaskTarget& target) const
{
    return IsBitArea(target) ? (target.count + 7) / 8 : 2 * target.count;
}

bool Protocol::IsBitArea(const TaskTarget& target) const
{
    return m_family.AreaTypeMask(target.area) == DataTypeMask::Bool;
}

// Beyond its area an address would wrap in the frame, or land in a neighbouring area of the PLC.
bool Protocol::CanAddress(const TaskTarget& target) const
{
    if (target.count <= 0 || (m_traits.sendsStation && target.station > kLastStation))
        return false;
    return std::ranges::any_of(m_family.GetAreaTable(), [&](const MemoryArea& area) {
        return area.name == target.area && target.start >= area.first
            && target.start <= area.end - target.count;
    });
}

} // namespace tessaro::runner
